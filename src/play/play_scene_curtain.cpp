#include "play/play_scene_curtain.h"

#include <algorithm>
#include <memory>

#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "play/play_scene_ui.h"
#include "sound/welcome_sounds.h"

namespace tf {

namespace {

constexpr int kCurtainCameraDepth = 10;  // above every interface camera
constexpr float kClosedX = 2.18f;        // door centres when shut: they meet at the middle
constexpr float kOpenX = 6.6f;           // door centres when open: both off screen

// Door offsets from shut (0) to open (1) against time: eased, so the doors slam and glide.
struct Key {
    float time, open;
};
constexpr Key kClosing[] = {{0, 1}, {0.2f, 0.25f}, {0.32f, 0.03f}, {0.38f, 0}};
constexpr Key kOpening[] = {{0, 0}, {0.25f, 0}, {0.45f, 0.18f}, {0.62f, 0.6f}, {0.75f, 1}};

GameObject* Doors(World& w, const char* name, GameObject* parent) {
    GameObject* root = UiObject(w, name, parent, {});
    for (float side : {-1.0f, 1.0f}) {
        GameObject* door = UiSprite(w, side < 0 ? "DoorLeft" : "DoorRight", root, "hud.curtain",
                                    {side * kClosedX, 0, 0}, art::ui::kOrderCurtain);
        door->GetComponent<SpriteRenderer>()->flipX = side > 0;
    }
    return root;
}

// The doors sound as they start to move: `sound` is the animation event that plays it, bound
// by the welcome sounds on the doors.
void Animate(GameObject& doors, std::span<const Key> keys, bool hideAtEnd, const char* sound) {
    AnimationClip clip;
    clip.name = doors.name();
    clip.loop = false;
    const auto still =
        std::find_if(keys.begin() + 1, keys.end(), [&](const Key& k) { return k.open != keys.front().open; });
    clip.Event(still == keys.end() ? 0 : (still - 1)->time, sound);
    for (const Key& k : keys) {
        const float x = kClosedX + (kOpenX - kClosedX) * k.open;
        clip.Key("DoorLeft", AnimProperty::PositionX, k.time, -x)
            .Key("DoorRight", AnimProperty::PositionX, k.time, x);
    }
    if (hideAtEnd)
        clip.Key("", AnimProperty::Active, 0, 1).Key("", AnimProperty::Active, keys.back().time, 0);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Play", {}, std::move(clip));
    auto* animator = doors.AddComponent<Animator>();
    animator->controller = controller;
    animator->unscaledTime = true;
}

}  // namespace

void BuildCurtain(World& w, ButtonGame& game) {
    UiCamera(w, "cameraCurtain", kCurtainCameraPosition, kCurtainCameraDepth);
    GameObject* root = UiObject(w, "Curtain", nullptr, kCurtainCameraPosition + Vec3{0, 0, 10});
    GameObject* opening = Doors(w, "wellcomOpen", root);
    AddPlayWelcomeSounds(*opening);
    Animate(*opening, kOpening, true, "SoundOpenWellCome");
    GameObject* closing = Doors(w, "wellcomClose", root);
    AddPlayWelcomeSounds(*closing);
    Animate(*closing, kClosing, false, "SoundCloseWellCome");
    closing->SetActive(false);
    game.welcomeClose = closing;
}

}  // namespace tf
