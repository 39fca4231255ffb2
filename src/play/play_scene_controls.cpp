/*
 * Places four round buttons under one panel object in front of the panel camera and hands them,
 * with their state pictures, to ButtonGame. BuildPlayControls calls this while the ButtonGame's
 * object is still inactive, so the fields are filled before it wakes. The object names matter as
 * well: BuildFastForwardMark later finds "ButtonFaster" by its name.
 */
#include "play/play_scene_controls.h"

#include "content/art/hud_art.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "play/hud_layout.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_ui.h"

namespace tf {

namespace {

using art::HudButton;

std::shared_ptr<const Picture> PictureOf(HudButton button) {
    return PictureLibrary::Shared().Get(HudButtonPictureName(button));
}

Handle<GameObject> ControlButton(World& w, GameObject* panel, const char* name, HudButton shown, Vec2 at,
                                 float diameter) {
    GameObject* o =
        UiSprite(w, name, panel, HudButtonPictureName(shown), {at.x, at.y, 0}, art::ui::kOrderPlate);
    o->AddComponent<CircleCollider2D>()->radius = diameter * 0.5f;
    return o;
}

}  // namespace

void BuildControlButtons(World& w, ButtonGame& game) {
    // The camera's z of -10 plus 10 puts the panel at z 0, so the hud positions are offsets from
    // the centre of the camera's view.
    GameObject* panel = UiObject(w, "ControlButtons", nullptr, kPanelCameraPosition + Vec3{0, 0, 10});
    const float d = kHudButtonDiameter, wave = kHudWaveButtonDiameter;
    game.buttonPause = ControlButton(w, panel, "ButtonPause", HudButton::pause, hud::kPauseAt, d);
    game.buttonSetting = ControlButton(w, panel, "ButtonSetting", HudButton::settingOn, hud::kSettingAt, d);
    game.buttonFaster = ControlButton(w, panel, "ButtonFaster", HudButton::faster1x, hud::kFasterAt, d);
    game.buttonWave = ControlButton(w, panel, "ButtonWave", HudButton::waveOn, hud::kWaveAt, wave);

    // Both lists run wave, pause, speed, settings, unlike the build order above. A position must
    // mean the same button in both: index 2 is faster1x here and faster2x there.
    TextureUIButton& pictures = game.textureUIButton;
    pictures.textureUIButtonDefault = {PictureOf(HudButton::waveOn), PictureOf(HudButton::pause),
                                       PictureOf(HudButton::faster1x), PictureOf(HudButton::settingOn)};
    pictures.textureUIButtonClicked = {PictureOf(HudButton::waveOff), PictureOf(HudButton::resume),
                                       PictureOf(HudButton::faster2x), PictureOf(HudButton::settingOff)};
}

}  // namespace tf
