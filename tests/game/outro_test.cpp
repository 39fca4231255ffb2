// The outro: slow motion, the rolling text and its swipes, the skip button and the way back to
// the Menu, and a picture of the scene as it opens.
#include <gtest/gtest.h>

#include <cstdio>

#include "menu/outro.h"
#include "menu/outro_curtain.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/render/picture_file.h"
#include "support/captured_log.h"

namespace tf {
namespace {

// Runs the outro scene in an engine frame by frame, under scripted pointer input. The fixture
// opens the scene and registers a Menu that holds a single marker object, so finding that marker
// shows that the outro has handed over. The tests steer the rolling text or tap the skip button,
// run an exact number of frames and read the state back. The counts rest on two rates: the text
// moves 0.01 units a frame, and the curtain needs 101 frames before the Menu opens.
constexpr const char* kMenuMarker = "MenuMarker";
// 100 screen pixels to a world unit, origin at the screen's centre.
constexpr Vec2 kCentre{Screen::kWidth / 2.0f, Screen::kHeight / 2.0f};
constexpr Vec2 kSkip{kCentre.x - 345, kCentre.y - 202};
// The curtain's 1.68 s of real time, in frames.
constexpr int kCurtainFrames = 101;

EngineConfig Config(bool video) {
    EngineConfig c;
    c.noVideo = !video;
    c.mute = true;
    c.memorySettings = true;
    return c;
}

class OutroTest : public ::testing::Test {
  protected:
    explicit OutroTest(bool video = false) : engine(Config(video)) {
        RegisterOutroScene(world());
        world().RegisterScene("Menu", [](World& w) { w.CreateObject(kMenuMarker); });
        // The swipe test uses Text() before it runs a frame, so the scene's objects have to exist
        // by the end of the constructor.
        world().LoadScene(kOutroScene);
        world().EndFrame();
    }

    World& world() { return engine.world(); }
    float Scale() { return world().time().timeScale(); }
    GameObject& Text() { return *world().Find("TextOutTro"); }
    float TextY() { return Text().localPosition().y; }
    TextOutroMove& Mover() { return *Text().GetComponent<TextOutroMove>(); }
    // Like Text() and Mover(), this needs the outro scene to be open; once the Menu has replaced
    // it there is no such object to find.
    BtnSkipOutro& Skip() { return *world().Find("BtnSkip")->GetComponent<BtnSkipOutro>(); }
    bool InMenu() { return world().Find(kMenuMarker) != nullptr; }
    // Frames are numbered from the engine's next frame.
    long long At(int frame) { return world().time().frameCount() + 1 + frame; }
    void Play(const InputScript& script, int frames) {
        engine.input().SetScript(script);
        engine.RunFrames(frames);
    }

    // Declared ahead of the engine, so it is built first and destroyed last, and is there for the
    // engine's whole life.
    test::CapturedLog log;
    Engine engine;
};

// If the movement followed the 0.1 time scale, the 60 frames would add up to 0.06 units instead of
// 0.6.
TEST_F(OutroTest, RunsInSlowMotionWhileTheTextKeepsItsPace) {
    engine.RunFrames(1);
    const float start = TextY();
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    EXPECT_NEAR(TextY() - start, 0.6f, 1e-3f) << "0.01 world units a frame, whatever the time scale";
}

// Press, then a drag of `dy` screen pixels (up is +y), then release; the text's direction after.
struct SwipeCase {
    const char* name;
    int startDirection;
    float dy;
    int direction;
};

TEST_F(OutroTest, ASwipeSetsTheDirectionAndAHeldPointerStopsTheText) {
    const SwipeCase cases[] = {
        {"swipe up keeps it rising", 1, 60, 1},
        {"swipe down reverses it", 1, -60, -1},
        {"swipe up turns it back up", -1, 60, 1},
        {"a release at the press point counts as down", 1, 0, -1},
    };
    // The cases share one scene, so each sets the position and direction anew instead of
    // inheriting them from the case before.
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Text().SetLocalPosition({Text().localPosition().x, 1, 0});  // clear of both ends
        Mover().direction = c.startDirection;
        const Vec2 from{kCentre.x + 200, kCentre.y};
        // The drag lasts longer than the 4 + 2 frames run up to the held check, and the 4 frames
        // after it take in the release.
        Play(InputScript().Drag(At(0), from, from + Vec2{0, c.dy}, 6), 4);
        const float held = TextY();
        engine.RunFrames(2);
        EXPECT_FLOAT_EQ(TextY(), held) << "the text stands while the pointer is held";
        engine.RunFrames(4);  // released by now
        EXPECT_EQ(Mover().direction, c.direction);
        const float released = TextY();
        engine.RunFrames(10);
        EXPECT_NEAR(TextY() - released, 0.1f * static_cast<float>(c.direction), 1e-4f);
    }
}

TEST_F(OutroTest, PushedDownTheTextStopsWhereItBegan) {
    engine.RunFrames(1);
    Mover().direction = -1;
    // Thirty frames downwards would cover 0.3 units, far more than the single frame of rise before
    // them, so the text must have been stopped at lowestY.
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(TextY(), Mover().lowestY);
}

TEST_F(OutroTest, SkipShowsTheCurtainThenOpensTheMenuAtNormalSpeed) {
    Play(InputScript().Tap(At(2), kSkip), 5);  // released on the 5th frame
    ASSERT_FALSE(Skip().isClick);
    GameObject* curtain = world().Find("wellcomClose");
    ASSERT_NE(curtain, nullptr);
    EXPECT_FLOAT_EQ(Scale(), 0.1f) << "the outro runs on behind the closing doors";
    // The curtain keeps real time: 1.68 s at 60 frames a second is 100.8, rounded up to 101. After
    // 99 frames the Menu is still closed, and 2 more open it. At the 0.1 time scale it would take
    // about ten times as long.
    engine.RunFrames(kCurtainFrames - 2);
    EXPECT_FALSE(InMenu());
    EXPECT_FLOAT_EQ(curtain->GetComponent<OutroCurtain>()->progress(), 1.0f) << "the doors are shut by then";
    engine.RunFrames(2);
    EXPECT_TRUE(InMenu());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(OutroTest, SkipReactsToOneTapOnlyAndNotToADrag) {
    Play(InputScript().Drag(At(0), kSkip, kSkip + Vec2{2, 0}, 2), 6);  // 0.02 world units
    EXPECT_TRUE(Skip().isClick) << "a tap that moves does not count";
    Play(InputScript().Tap(At(0), kSkip + Vec2{200, 200}), 6);
    EXPECT_TRUE(Skip().isClick) << "a tap elsewhere does not count";
    // The second tap lands 8 frames after the first, while the curtain is still closing, and must
    // not start another change of scene.
    Play(InputScript().Tap(At(0), kSkip).Tap(At(8), kSkip), kCurtainFrames + 8);
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(log.text().find("no scene"), std::string::npos);
}

TEST_F(OutroTest, WithTheCurtainAlreadyShowingSkipOnlyRestoresTheTimeScale) {
    world().Find("BtnSkip");
    // With the curtain already active, the tap still clears isClick and resets the time scale but
    // starts no change of scene, even 10 frames past the curtain's time.
    Skip().welcomeClose->SetActive(true);
    Play(InputScript().Tap(At(0), kSkip), kCurtainFrames + 10);
    EXPECT_FALSE(Skip().isClick);
    EXPECT_FALSE(InMenu());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(OutroTest, EndsByItselfOnceTheLastLineHasRolledPast) {
    engine.RunFrames(1);
    // At 0.01 a frame the missing 0.05 takes 5 frames, so the 6 run below carry the text past
    // endY. That clears isClick just as a tap does.
    Text().SetLocalPosition({Text().localPosition().x, Mover().endY - 0.05f, 0});
    engine.RunFrames(6);
    EXPECT_FALSE(Skip().isClick);
    engine.RunFrames(kCurtainFrames);
    EXPECT_TRUE(InMenu());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

class OutroPicture : public OutroTest {
  protected:
    OutroPicture() : OutroTest(true) {}
};

TEST_F(OutroPicture, OpensOnAFinishedScene) {
    engine.RunFrames(150);
    const std::string path = ::testing::TempDir() + "tallowfort_outro.png";
    ASSERT_TRUE(engine.SaveScreenshot(path)) << path;
    std::printf("outro picture: %s\n", path.c_str());
    // Loading the file back proves that it is a readable picture of full width; how the scene
    // looks is left to whoever opens the printed path.
    auto frame = LoadPicture(path);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width(), Screen::kWidth);
}

}  // namespace
}  // namespace tf
