// Drag scrolling: the map board's drag, fling, spring-back and wheel, and the information list's
// scroll bar, taps and stillness around the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "menu/swipe_map1.h"
#include "presentation/swipe_scroll_bar.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/captured_log.h"
#include "support/engine_config.h"

namespace tf {
namespace {

// 100 screen pixels to a world unit, the camera's centre at the screen's centre.
constexpr Vec2 kCentre{Screen::kWidth / 2.0f, Screen::kHeight / 2.0f};
// Scripts touches and wheel turns against two scrollers and checks where the content ends up. The
// base fixture builds a camera and a content body whose drag makes it slow down; Board adds the
// horizontal map scroll, and ScrollBar the vertical list with its thumb. Scripts are tied to
// absolute frame numbers and positions are given in world units through Screen. Expected resting
// places are worked out from speed and this drag, so changing one of these numbers moves the
// others.
constexpr float kDrag = 3;

// World point (1, 0) becomes 100 pixels right of the centre. Y keeps its sign, so up in the world
// is a larger pixel y.
Vec2 Screen(Vec2 world) {
    return kCentre + world * 100;
}

class Swipe : public ::testing::Test {
  protected:
    Swipe() {
        GameObject* cam = world().CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        content = world().CreateObject("Content");
        content->AddComponent<Rigidbody2D>()->linearDrag = kDrag;
    }

    World& world() { return engine.world(); }
    GameObject* At(const char* name, Vec2 p) {
        GameObject* o = world().CreateObject(name);
        o->SetLocalPosition(Vec3(p));
        return o;
    }
    // The map board's scroll: soft limits at x -10 and 0, hard limits 1 beyond them.
    SwipeMap1& Board() {
        auto* s = world().CreateObject("SwipeMap1")->AddComponent<SwipeMap1>();
        s->speed = 6;
        s->force = 50;
        s->wheelForce = 6;
        s->selectMapObject = content;
        s->posMoveLeft = At("posMoveLeft", {-10, 0});
        s->posMoveRight = At("posMoveRight", {0, 0});
        s->posAnchorLeft = At("posAnchorLeft", {-11, 0});
        s->posAnchorRight = At("posAnchorRight", {1, 0});
        return *s;
    }
    float X() { return content->position().x; }
    Vec2 Velocity() { return content->GetComponent<Rigidbody2D>()->velocity(); }
    // The first frame the next run will process. It moves on with each run, so it must be read
    // again for every new script.
    long long Next() { return world().time().frameCount() + 1; }
    void Play(const InputScript& script, int frames) {
        engine.input().SetScript(script);
        engine.RunFrames(frames);
    }
    // Compares with exactly zero, because the scroller is expected to stop the body and not merely
    // slow it. The limit keeps a body that never stops from hanging the test; the checks after it
    // then fail.
    void RunUntilStill(int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !(Velocity() == Vec2{}); ++i) engine.RunFrames(1);
    }

    test::CapturedLog log;
    Engine engine{test::QuietEngine()};
    Camera* camera = nullptr;
    GameObject* content = nullptr;
};

TEST_F(Swipe, TheBoardFollowsTheFingerAndASecondFingerMakesNoJump) {
    Board();
    content->SetLocalPosition({-4, 0, 0});
    const long long f = Next();
    using T = PlatformEvent::Type;
    auto touch = [](T type, int finger, Vec2 p) {
        PlatformEvent e;
        e.type = type;
        e.finger = finger;
        e.pos = p;
        return e;
    };
    InputScript script;
    script.Add(f, touch(T::TouchDown, 0, Screen({0, 0})));
    // The finger goes left 0.1 a frame for ten frames, so the content should travel from -4 to -5.
    for (int k = 1; k <= 10; ++k) script.Add(f + k, touch(T::TouchMove, 0, Screen({-0.1f * k, 0})));
    // Lands while the first finger is at -0.5, that is 3.5 units away, so a scroller that mixed
    // the two up would jump by far more than one 0.1 step.
    script.Add(f + 5, touch(T::TouchDown, 1, Screen({3, 1})));
    engine.input().SetScript(script);
    float largestStep = 0;
    // Eleven passes, one for each scripted frame. Stepping singly shows a jump that the final
    // position alone could hide.
    for (int frame = 0; frame <= 10; ++frame) {
        const float before = X();
        engine.RunFrames(1);
        largestStep = std::max(largestStep, std::fabs(X() - before));
    }
    // The frame the second finger lands in is taken as the new hold: at most that frame's
    // movement is lost, and nothing jumps.
    EXPECT_NEAR(X(), -5, 0.1f + 1e-3f);
    EXPECT_LE(largestStep, 0.1f + 1e-3f);
}

TEST_F(Swipe, AFlingGlidesOnAndStopsWhereItsDragEndsIt) {
    Board();
    content->SetLocalPosition({-3, 0, 0});
    // 2 world units over 10 frames: 0.2 a frame when the finger lifts.
    Play(InputScript().Drag(Next(), Screen({1, 0}), Screen({-1, 0}), 10), 12);
    // The release frame's physics step has already carried it one step on.
    const float v = Velocity().x * (1 + kDrag / 60);
    // Undoes the step already made. A release speed of -10 is divided by 1.05 to about -9.52,
    // which moves the content about 0.16 in that frame; taking this off gives the place where the
    // finger let go.
    const float released = X() - Velocity().x / 60;
    EXPECT_NEAR(released, -5, 0.21f);
    EXPECT_NEAR(v, -0.2f * 50, 0.5f) << "the finger's last movement times the force";
    RunUntilStill();
    // Each step keeps 1 / (1 + dt drag) of the speed, so the glide adds up to v / drag.
    EXPECT_NEAR(X(), released + v / kDrag, 0.01f);
    // The same sum from round numbers: -5 minus 10 / 3 is about -8.33. That is short of the soft
    // limit at -10, so no spring-back disturbs the glide.
    EXPECT_NEAR(X(), -5 - 10.0f / kDrag, 0.25f);
    EXPECT_EQ(Velocity(), Vec2{});
}

TEST_F(Swipe, PastASoftLimitTheBoardSpringsBackWithoutAFling) {
    struct Case {
        const char* name;
        float start;  // the content's x when the drag starts
        Vec2 from, to;
        float soft;  // where it comes to rest
    };
    Board();
    // The drags would end at 0.4, past the right soft limit but short of the hard one at 1; at
    // -10.7, likewise between -10 and -11; and at 2.5, well past the hard limit, where the content
    // must be held.
    for (const Case& c : {Case{"over the right end", -0.5f, {0, 0}, {0.9f, 0}, 0},
                          Case{"over the left end", -9.5f, {0, 0}, {-1.2f, 0}, -10},
                          Case{"into the hard limit", -0.5f, {0, 0}, {3, 0}, 0}}) {
        SCOPED_TRACE(c.name);
        content->SetLocalPosition({c.start, 0, 0});
        // One board serves all rows, so speed left from the row before is cleared.
        content->GetComponent<Rigidbody2D>()->SetVelocity({});
        Play(InputScript().Drag(Next(), Screen(c.from), Screen(c.to), 6), 8);
        EXPECT_GE(X(), -11.0f + kHardLimitInset - 1e-4f);
        EXPECT_LE(X(), 1.0f - kHardLimitInset + 1e-4f) << "never past a hard limit";
        engine.RunFrames(240);
        EXPECT_NEAR(X(), c.soft, 1e-3f);
        EXPECT_EQ(Velocity(), Vec2{});
    }
}

TEST_F(Swipe, TheWheelScrollsTheBoard) {
    Board();
    content->SetLocalPosition({-5, 0, 0});
    Play(InputScript().Wheel(Next(), -1), 1);
    EXPECT_LT(Velocity().x, 0) << "wheel down moves on to later maps";
    RunUntilStill();
    // One notch gives a speed of 6, and with a drag of 3 the glide covers 6 / 3 = 2 units, ending
    // near -7.
    EXPECT_NEAR(X(), -5 - 6 / kDrag, 0.05f);
}

// The information list: vertical, soft limits y 0 (up) and -4 (down), the thumb's track from
// (3, -1) up to (3, 1).
class ScrollBar : public Swipe {
  protected:
    ScrollBar() {
        bar = world().CreateObject("List")->AddComponent<SwipeScrollBar>();
        bar->selectMapObject = content;
        bar->camera1 = camera;
        bar->tra_UpMove = At("tra_UpMove", {0, 0});
        bar->tra_DownMove = At("tra_DownMove", {0, -4});
        bar->tra_UpAnchor = At("tra_UpAnchor", {0, 1});
        bar->tra_DownAnchor = At("tra_DownAnchor", {0, -5});
        bar->tra_UpBGBar = At("tra_UpBGBar", {3, 1});
        bar->tra_DownBGBar = At("tra_DownBGBar", {3, -1});
        GameObject* thumb = At("Thumb", {3, 0});
        thumb->AddComponent<BoxCollider2D>()->size = {0.3f, 0.3f};
        bar->tra_ScrollBar = thumb;
        bar->seams.isShopOn = [this] { return shopOn; };
        // Stands in for the information panel: only an object named Entry has something to show,
        // and the counters let a test see how often it was asked.
        bar->seams.displayInformation = [this](GameObject& hit) {
            if (hit.name() != "Entry") return false;
            ++entriesShown;
            return true;
        };
        bar->seams.playClickSound = [this] { ++clicks; };
        content->SetLocalPosition({0, -2, 0});
    }
    float ThumbY() { return bar->tra_ScrollBar->position().y; }

    SwipeScrollBar* bar = nullptr;
    bool shopOn = false;
    int entriesShown = 0;
    int clicks = 0;
};

TEST_F(ScrollBar, TheThumbFollowsTheList) {
    engine.RunFrames(2);
    EXPECT_NEAR(ThumbY(), 0, 1e-4f) << "halfway down the list, halfway along the track";
    content->SetLocalPosition({0, -1, 0});
    engine.RunFrames(1);
    // Thumb and list run opposite ways. At y -1 the list is a quarter of the way down from 0 to
    // -4, so the thumb is a quarter of the way up its track from -1 to 1, at -0.5.
    EXPECT_NEAR(ThumbY(), -0.5f, 1e-4f) << "the list near its top puts the thumb near the track's down end";
}

TEST_F(ScrollBar, DraggingTheThumbToAnEndStopsShortOfItAndTheListFollows) {
    engine.RunFrames(2);
    Play(InputScript()
             .Press(Next(), Screen({3, 0}))
             .Move(Next() + 1, Screen({3, 3}))
             .Move(Next() + 2, Screen({3, 3})),
         3);
    EXPECT_NEAR(ThumbY(), 1 - bar->epsilon, 1e-5f);
    // The list's range of 4 is twice the track's 2, so the thumb's gap of epsilon becomes a gap of
    // two epsilon in the list.
    EXPECT_NEAR(content->position().y, -4 + bar->epsilon * 2, 1e-4f) << "at the lower soft limit";
    EXPECT_LT(bar->force, 0) << "a fling after the thumb runs against it";
}

TEST_F(ScrollBar, ATapOnAnEntryShowsItsInformation) {
    GameObject* entry = At("Entry", {-1, -2});
    // The entry moves with the list, and must still lie at world (-1, -2) after this, since that
    // is where the tap goes.
    entry->SetParent(content);
    entry->AddComponent<BoxCollider2D>();
    engine.RunFrames(1);
    Play(InputScript().Tap(Next(), Screen({-1, -2})), 4);
    EXPECT_EQ(entriesShown, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollBar, TheListStandsStillWhileTheShopIsOpenAndHalfASecondAfter) {
    engine.RunFrames(1);
    shopOn = true;
    Play(InputScript().Drag(Next(), Screen({0, 0}), Screen({0, 1}), 4), 6);
    EXPECT_NEAR(content->position().y, -2, 1e-4f);
    shopOn = false;
    // This drag starts right after the shop closes, within the half second in which the list still
    // ignores the finger.
    Play(InputScript().Drag(Next(), Screen({0, 0}), Screen({0, 1}), 4), 6);
    EXPECT_NEAR(content->position().y, -2, 1e-4f) << "still settling";
    // Together with the six frames above this makes 36, or 0.6 s at 60 frames a second, so the
    // pause is over and the same drag now moves the list from -2 to about -1.
    engine.RunFrames(30);
    Play(InputScript().Drag(Next(), Screen({0, 0}), Screen({0, 1}), 4), 5);
    EXPECT_GT(content->position().y, -1.5f);
}

TEST_F(ScrollBar, ATrackWithoutLengthLeavesTheThumbAloneAndSaysWhy) {
    // Puts the track's upper end on its lower one. With a length of zero there is no share of the
    // track to work out, so the thumb must keep its place and the log must give the reason.
    bar->tra_UpBGBar->SetLocalPosition({3, -1, 0});
    engine.RunFrames(3);
    EXPECT_NEAR(ThumbY(), 0, 1e-6f);
    EXPECT_NE(log.text().find("track"), std::string::npos) << log.text();
}

}  // namespace
}  // namespace tf
