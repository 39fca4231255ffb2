// The camera shake of heavy blasts and the frame-time probe, in the real Play scene.
#include <cmath>

#include "camera/frame_time_probe.h"
#include "camera/vibrate_camera.h"
#include "camera_scene_fixture.h"

namespace tf::camera_testing {
namespace {

using CameraShakeTest = CameraSceneTest;

// Reads the shaken object through the singleton on each call, so a map must be loaded before it is
// used.
GameObject& Rig() {
    return *VibrateCamera::instance->transCameraVibrate;
}

TEST_F(CameraShakeTest, AShakeJoltsTheRigWithinReachThenPutsItBackAndHoldsThePanForASecond) {
    LoadMapReady(2);
    const Vec3 rest = Rig().localPosition();
    ShakeCamera(10);
    ASSERT_TRUE(VibrateCamera::instance->isVibrate);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {  // a hundredth of a second apart: one jolt a frame
        // Sampled before the frame runs, so the first reading is the position ShakeCamera itself
        // left behind, and the tenth comes after nine frames.
        const Vec3 p = Rig().localPosition();
        EXPECT_LE(std::fabs(p.x - rest.x), VibrateCamera::kJoltReach + 1e-6f);
        EXPECT_LE(std::fabs(p.y - rest.y), VibrateCamera::kJoltReach + 1e-6f);
        EXPECT_EQ(p.z, rest.z);
        moved = moved || !(p == rest);
        engine.RunFrame();
    }
    EXPECT_TRUE(moved);
    engine.RunFrames(2);
    EXPECT_EQ(Rig().localPosition(), rest) << "put back after the last jolt";

    // Half a second later a second blast shakes nothing, and a drag pans nothing.
    engine.RunFrames(18);
    // The loop's 10 frames plus 2 and 18 make 30, half a second at 60 frames a second, so this
    // blast falls inside the cool-down.
    ShakeCamera(40);
    engine.RunFrame();
    EXPECT_EQ(Rig().localPosition(), rest) << "ignored while cooling down";
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    Play(InputScript().Drag(NextFrame(), kOpenGround, kOpenGround + Vec2{-200, 0}, 10), 14);
    EXPECT_EQ(Centre(), (Vec2{0, 0})) << "no pan while the camera shakes";

    // Another 17 frames have passed since the second blast; these 40 bring the total to 87, about
    // 1.45 seconds after the first blast.
    engine.RunFrames(40);
    EXPECT_FALSE(VibrateCamera::instance->isVibrate) << "a second after the shake";
    ShakeCamera(10);
    EXPECT_TRUE(VibrateCamera::instance->isVibrate) << "a new blast shakes again";
}

TEST_F(CameraShakeTest, AShakeCutShortStillPutsTheRigBack) {
    LoadMapReady(2);
    const Vec3 rest = Rig().localPosition();
    ShakeCamera(40);
    engine.RunFrames(3);
    // Switching the object off in mid-shake must itself restore the rig, because no frame runs
    // between this call and the checks.
    VibrateCamera::instance->gameObject()->SetActive(false);
    EXPECT_EQ(Rig().localPosition(), rest);
    EXPECT_FALSE(VibrateCamera::instance->isVibrate) << "no pan held back by a shake that will never end";
}

TEST(FrameTimeProbe, TheMostFrequentFrameTimeWinsAndOnATieTheFirstSeen) {
    struct Case {
        std::vector<float> samples;
        float best;
        int count;
    };
    for (const Case& c :
         {Case{{0.016f, 0.017f, 0.016f, 0.017f}, 0.016f, 2}, Case{{0.017f, 0.016f, 0.016f}, 0.016f, 2},
          Case{{0.033f}, 0.033f, 1}, Case{{}, 0, 0}}) {
        std::vector<float> distinct;
        // Keeps first-seen order, which settles ties: with 0.016 and 0.017 twice each, 0.016 wins
        // because it came first.
        for (float v : c.samples)
            if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
        // Starts at a value no case expects, so the empty case passes only if the function writes
        // 0 itself.
        int count = -1;
        EXPECT_EQ(MostFrequentFrameTime(distinct, c.samples, count), c.best);
        EXPECT_EQ(count, c.count);
    }
    // A sixtieth of a second is 16.67 ms, which rounds to 17 ms; the result is still in seconds.
    EXPECT_EQ(ToWholeMilliseconds(1.0f / 60), 0.017f);
    EXPECT_EQ(ToWholeMilliseconds(0.0165f), 0.016f) << "halves go to even";
}

using FrameTimeProbeTest = CameraSceneTest;

TEST_F(FrameTimeProbeTest, AFreshInstallationMeasuresInTheFirstSecondsAndFastForwardThenWorks) {
    ASSERT_EQ(ReadSetting(keys::DeltaTimeStable()), -1.0f) << "nothing measured yet";
    LoadMap(1);
    Play(InputScript().Key(NextFrame(), "F"), 3);
    EXPECT_EQ(world().time().timeScale(), 1) << "fast-forward waits for the measurement";
    ASSERT_TRUE(RunUntil([] { return ReadSetting(keys::DeltaTimeStable()) > 0; }, 2));
    EXPECT_EQ(ReadSetting(keys::DeltaTimeStable()), 0.017f) << "headless frames last 1/60 s";
    engine.RunFrames(2);
    EXPECT_EQ(world().Find("TestTimeDeltatime"), nullptr) << "the probe is gone once it has measured";
    // 68 * 0.017 gives 1.156, so the enemies' speed factor follows the rounded measurement and not
    // the raw 1/60.
    EXPECT_NEAR(EnemyMoveController::instance->deviceSpeedFactor, 68 * 0.017f, 1e-4f);
    // Map 1 holds the settings and speed buttons while the hand hint shows; the first firecracker
    // ends the hint, as a new player's first game goes.
    GameController::instance->OffHand();
    Play(InputScript().Key(NextFrame(), "F"), 3);
    EXPECT_EQ(world().time().timeScale(), 2);
}

TEST_F(FrameTimeProbeTest, AStoredMeasurementIsUsedAndNothingIsSampled) {
    // Has to be stored before the map loads, since the probe's absence is checked straight after
    // loading.
    WriteSetting(keys::DeltaTimeStable(), 0.02f);
    LoadMap(2);
    EXPECT_EQ(world().Find("TestTimeDeltatime"), nullptr);
    EXPECT_NEAR(EnemyMoveController::instance->deviceSpeedFactor, 68 * 0.02f, 1e-4f);
    // Two seconds is the time the fresh installation gets to measure. A probe at work here would
    // replace 0.02 with 0.017.
    engine.RunFrames(120);
    EXPECT_EQ(ReadSetting(keys::DeltaTimeStable()), 0.02f);
    Play(InputScript().Key(NextFrame(), "F"), 3);
    EXPECT_EQ(world().time().timeScale(), 2);
}

}  // namespace
}  // namespace tf::camera_testing
