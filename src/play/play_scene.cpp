#include "play/play_scene.h"

#include "camera/camera_rig.h"
#include "content/art/game_art.h"
#include "content/art/hud_art.h"
#include "items/item_events.h"
#include "level/game_controller.h"
#include "level/level_design.h"
#include "level/tutorial_state.h"
#include "platform/core/log.h"
#include "play/end_panel_scene.h"
#include "play/load_map.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_status.h"
#include "play/play_scene_ui.h"
#include "presentation/ui_game.h"
#include "progress/settings_access.h"
#include "sound/sound_builders.h"

namespace tf {

namespace {

// Registers every map's template once per process; a map whose data is invalid stays out,
// and choosing it says why instead of starting.
struct MapSet {
    std::vector<std::string> templates;
    std::vector<int> startMoney{0};  // by map number
};

MapSet LoadMaps(World& w, const PlaySceneOptions& o) {
    MapSet set;
    for (int n = 1; n <= o.maps; ++n) {
        MapLoadResult r = LoadMap(o.dataDir, n, w);
        set.templates.push_back(r.ok ? r.templateName : std::string());
        set.startMoney.push_back(r.ok ? r.setMoney : 0);
    }
    return set;
}

void ShowRefusal(World& w, int map) {
    UiLabel(w, "Refusal", nullptr, {0, 0, 0}, art::ui::kFontHud, TextAlign::Center)->text =
        "Map " + std::to_string(map) + " cannot be played: its data is invalid (see the log)";
}

void Build(World& w, const PlaySceneOptions& options) {
    RegisterGameArt();
    RegisterHudArt();
    w.time().SetTimeScale(1);
    TutorialState::Reset();
    items::ResetUsedCounts();
    BuildCameraRig(w);
    BuildSoundManager(w);

    MapSet maps = LoadMaps(w, options);
    const int map = ReadSetting(keys::Map());
    const int placed = std::min(map, options.maps);
    if (placed < 1 || maps.templates[static_cast<size_t>(placed - 1)].empty()) {
        ShowRefusal(w, map);
        return;
    }

    // The pulses and count-ups of the HUD, the end panel and the action menu run on it.
    w.CreateObject("UiGame")->AddComponent<UiGame>();
    GameObject* holder = w.CreateObject("GameController");
    holder->SetActive(false);  // configured before it wakes
    auto* gc = holder->AddComponent<GameController>();
    LoadLevelDesign().ApplyTo(*gc);
    gc->objectMap = maps.templates;
    gc->setMoney = maps.startMoney;
    BuildStatusHud(w, *gc);
    BuildPlayControls(w, *gc);
    BuildEndPanel(w, *gc);
    gc->seams.resetCamera = [] {
        if (CameraController* camera = CameraController::instance.Get()) camera->SetDefaultCamera();
    };
    holder->SetActive(true);
    BuildCameraControl(w, LoadCameraDesign(CameraDesignPath(options.dataDir)),
                       w.Find("Button_BuyFireCreacker1"));
}

}  // namespace

void RegisterPlayScene(World& world, PlaySceneOptions options) {
    world.RegisterScene(kPlayScene, [options](World& w) { Build(w, options); });
}

}  // namespace tf
