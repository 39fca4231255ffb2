/*
 * Builds the clips that move the Menu's board frame and its target marker, and hangs them on
 * animator controllers with the bools that choose between them. Clips reach child objects by name
 * and fire their events by name, so the scene builders have to use the same names. Each controller
 * lists its conditional states first and ends with one that has no condition.
 */
#include "menu/menu_animations.h"

#include <cmath>

namespace tf::menu_animations {

namespace {

constexpr float kOpenSeconds = 0.55f;
constexpr float kIntroSeconds = 0.35f;
constexpr int kEaseKeys = 8;
constexpr float kArrowY = 0.62f;

// The view's rise, easing out so the board settles rather than stops.
void AddRise(AnimationClip& clip) {
    // Nine keys sample a cubic ease-out: halfway, at 0.275 s, the view has already risen 4.8 * (1
    // - 0.125) = 4.2 units. The last key lands on kViewRise itself, which brings the board to
    // height 0.
    for (int i = 0; i <= kEaseKeys; ++i) {
        const float t = static_cast<float>(i) / kEaseKeys;
        clip.Key("View", AnimProperty::PositionY, t * kOpenSeconds, kViewRise * (1 - std::pow(1 - t, 3.0f)));
    }
}

AnimationClip Close() {
    AnimationClip c;
    c.name = "Close";
    c.loop = false;
    c.Key("Curtain", AnimProperty::Active, 0, 1);
    // The curtain is opaque at 0.45 s and the load event comes at 0.5 s, so the scene change
    // happens behind it.
    c.Key("Curtain", AnimProperty::ColorA, 0, 0)
        .Key("Curtain", AnimProperty::ColorA, kCloseSeconds * 0.9f, 1);
    c.Event(0, "OffPopup").Event(0, "SoundCloseWellCome").Event(kCloseSeconds, "WhenCloseLoadScenePlay");
    return c;
}

AnimationClip Open() {
    AnimationClip c;
    c.name = "Open";
    c.loop = false;
    AddRise(c);
    // Keyed off at once, so that a curtain left active by Intro cannot cover the slide.
    c.Key("Curtain", AnimProperty::Active, 0, 0);
    c.Event(0, "SoundOpenWellCome");
    c.Event(kOpenSeconds - 0.05f, "OnPopUp").Event(kOpenSeconds, "FinishAnimationSelectMap");
    return c;
}

AnimationClip Intro() {
    AnimationClip c;
    c.name = "Intro";
    c.loop = false;
    // The curtain goes inactive at 0.35 s, the same moment its alpha reaches 0.
    c.Key("Curtain", AnimProperty::Active, 0, 1).Key("Curtain", AnimProperty::Active, kIntroSeconds, 0);
    c.Key("Curtain", AnimProperty::ColorA, 0, 1).Key("Curtain", AnimProperty::ColorA, kIntroSeconds, 0);
    return c;
}

// The arrow bobbing over the target in `seconds`, arrow and ring tinted by `green` and `blue`
// (1, 1: as drawn; lower: towards red).
AnimationClip Hover(const char* name, float seconds, float green, float blue, float ringGrow) {
    AnimationClip c;
    c.name = name;
    c.loop = true;
    // The first and last heights are equal, so the loop restarts without a jump.
    c.Key("Arrow", AnimProperty::PositionY, 0, kArrowY)
        .Key("Arrow", AnimProperty::PositionY, seconds / 2, kArrowY + 0.12f)
        .Key("Arrow", AnimProperty::PositionY, seconds, kArrowY);
    // These start keys undo Clicked, which leaves the arrow at scale 0 and the ring at alpha 0;
    // without them a marker used again would stay unseen.
    for (const char* path : {"Arrow", "Ring"}) {
        c.Key(path, AnimProperty::ScaleX, 0, 1).Key(path, AnimProperty::ScaleY, 0, 1);
        c.Key(path, AnimProperty::ColorA, 0, 1);
        c.Key(path, AnimProperty::ColorG, 0, green).Key(path, AnimProperty::ColorB, 0, blue);
    }
    c.Key("Ring", AnimProperty::ScaleX, seconds / 2, ringGrow).Key("Ring", AnimProperty::ScaleX, seconds, 1);
    c.Key("Ring", AnimProperty::ScaleY, seconds / 2, ringGrow).Key("Ring", AnimProperty::ScaleY, seconds, 1);
    return c;
}

AnimationClip Clicked() {
    AnimationClip c;
    c.name = "Clicked";
    c.loop = false;
    for (AnimProperty scale : {AnimProperty::ScaleX, AnimProperty::ScaleY})
        c.Key("Arrow", scale, 0, 1).Key("Arrow", scale, 0.12f, 1.45f).Key("Arrow", scale, 0.32f, 0);
    c.Key("Ring", AnimProperty::ColorA, 0, 1).Key("Ring", AnimProperty::ColorA, 0.3f, 0);
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> BoardFrame() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Close", {AnimatorCondition::True("isClose")}, Close());
    controller->AddState("Open", {AnimatorCondition::True("isSelectMap")}, Open());
    controller->AddState("Intro", {}, Intro());
    return controller;
}

std::shared_ptr<const AnimatorController> TargetMarker() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Clicked", {AnimatorCondition::True("isClicktarget")}, Clicked());
    // Bobs twice as fast as Normal (0.5 s against 1 s), with green at 0.45 and blue at 0.35 and a
    // wider ring pulse.
    controller->AddState("Difficult", {AnimatorCondition::False("isTargetNormal")},
                         Hover("Difficult", 0.5f, 0.45f, 0.35f, 1.14f));
    controller->AddState("Normal", {}, Hover("Normal", 1.0f, 1, 1, 1.08f));
    return controller;
}

}  // namespace tf::menu_animations
