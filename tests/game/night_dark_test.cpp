// The night overlay: its fade in frames, replacing a fade, and the static entry point.
#include <string>

#include "enemy_test_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace tf::enemy_testing {
namespace {

// Checks the overlay by stepping frames and reading the alpha of its sprite. DarkNight starts a
// fade towards alpha 1 or 0 and takes the first step within the call; later steps come one a frame
// until the target is reached and the callback runs. DarkNightStatic goes through the shared
// instance, so an overlay must have woken before it is used.
class NightDark : public EnemyTest {
  protected:
    // An overlay of alpha `alpha` fading by `speed` a frame; set up before it wakes.
    ControlDarkNight& MakeOverlay(float alpha, float speed, bool isStartNight) {
        GameObject* obj = world().CreateObject("DarkNight");
        obj->SetActive(false);
        obj->AddComponent<SpriteRenderer>()->color = Color(0.1f, 0.2f, 0.3f, alpha);
        auto* night = obj->AddComponent<ControlDarkNight>();
        night->speedColor = speed;
        night->isStartNight = isStartNight;
        obj->SetActive(true);
        return *night;
    }
    static float Alpha(const ControlDarkNight& night) { return night.srThis->color.a; }
    // Frames until the alpha reaches `target` (at most 1000).
    static int FramesTo(NightDark& test, const ControlDarkNight& night, float target) {
        // The comparison is exact, so it relies on the fade landing on its target. The limit turns
        // a fade that never arrives into a failed count instead of a hang.
        int frames = 0;
        while (Alpha(night) != target && frames < 1000) {
            test.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(NightDark, StartsDarkAndLightensAsTheLevelBeginsInFramesWhateverTheTimeScale) {
    for (float timeScale : {1.0f, 2.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        // Each time scale gets a new engine and clean statics, so no overlay is left over from the
        // pass before.
        ResetStatics();
        engine_.reset();
        world().time().SetTimeScale(timeScale);
        ControlDarkNight& night = MakeOverlay(1, 0.25f, true);
        Step();  // the first frame tick starts the fade and takes its first step
        EXPECT_FLOAT_EQ(Alpha(night), 0.75f);
        // From 0.75 in steps of 0.25: 0.5, 0.25, 0.
        EXPECT_EQ(FramesTo(*this, night, 0), 3);
        const Color c = night.srThis->color;
        EXPECT_EQ(Color(c.r, c.g, c.b), Color(0.1f, 0.2f, 0.3f));
        EXPECT_EQ(ControlDarkNight::instance.Get(), &night);
    }
}

TEST_F(NightDark, ANewFadeReplacesTheRunningOneWhoseCallbackNeverRuns) {
    ControlDarkNight& night = MakeOverlay(1, 0.25f, false);
    Step();
    int lighter = 0, darker = 0;
    night.DarkNight(false, [&] { ++lighter; });  // 0.75 at once
    Step(2);                                     // 0.5, 0.25
    night.DarkNight(true, [&] { ++darker; });    // 0.5 at once
    EXPECT_EQ(FramesTo(*this, night, 1), 2);
    // Extra frames give the replaced callback a chance to run late and the new one a chance to run
    // twice.
    Step(3);
    EXPECT_EQ(lighter, 0);
    EXPECT_EQ(darker, 1);
}

TEST_F(NightDark, FadeTowardsTheAlphaItHasCallsBackAtOnce) {
    MakeOverlay(1, 0.1f, false);
    Step();
    int called = 0;
    // No frame runs before the check, so the callback must come from within the call.
    ControlDarkNight::DarkNightStatic(true, [&] { ++called; });
    EXPECT_EQ(called, 1);
}

TEST_F(NightDark, WithoutAnOverlayTheStaticCallOnlyLogs) {
    int called = 0;
    ControlDarkNight::DarkNightStatic(true, [&] { ++called; });
    EXPECT_EQ(called, 0);
    EXPECT_NE(logText().find("Chua Add Code DarkNight"), std::string::npos);
}

TEST_F(NightDark, StepThatIsNotPositiveIsReportedAndTheFadeJumps) {
    ControlDarkNight& night = MakeOverlay(1, 0, false);
    Step();
    int called = 0;
    night.DarkNight(false, [&] { ++called; });
    // A step of 0 would never arrive, so the alpha goes to its target within the call.
    EXPECT_EQ(Alpha(night), 0);
    Step();
    EXPECT_EQ(called, 1);
    EXPECT_NE(logText().find("speedColor 0 is not a positive step"), std::string::npos);
}

}  // namespace
}  // namespace tf::enemy_testing
