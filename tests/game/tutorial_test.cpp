// The first-map tutorial played through the real input route: the first minigun dropped calls
// the hand and holds the game, its lesson tap leads on to the upgrade button, and the upgrade
// ends the lesson and lets the game go on. On another map nothing of it stirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firecrackers/firecracker.h"
#include "item_play_fixture.h"
#include "level/pause_owner.h"
#include "platform/core/trace.h"
#include "tutorial/tutorial.h"

namespace tf::item_testing {
namespace {

constexpr Vec3 kFirstPutSpot{0.24f, 0.09f, 0};  // map 1's first tutorial spot

class TutorialTest : public ItemPlayFixture {
  protected:
    TutorialTest() {
        listening = trace::Listen([this](const trace::Event& e) {
            if (e.name != "lessonStart" && e.name != "lessonEnd") return;
            const trace::Value* lesson = e.Find("lesson");
            lessons.push_back(std::string(e.name) + " " + (lesson ? lesson->ToJson() : std::string("?")));
        });
    }
    ~TutorialTest() override { Tutorial::instance = nullptr; }

    void DropMinigun(Vec3 at) {
        InputScript s;
        s.Drag(Next(), app::ScreenOf(*world().Find("Button_BuyFireCreacker1")),
               app::ScreenOfField(world(), at), 12);
        Play(s, 30);
    }
    bool Paused() { return !IsRunning(world().time().timeScale()); }
    // A tap where the hand points on the field.
    void TapTheHandsPoint() {
        Vec3 at;
        ASSERT_TRUE(TutorialState::handPosition && TutorialState::handPosition(at));
        InputScript s;
        s.Tap(Next(), app::ScreenOfField(world(), at));
        Play(s, 10);
    }

    std::vector<std::string> lessons;
    trace::Subscription listening;
};

TEST_F(TutorialTest, TheFirstMinigunCallsTheHandAndTheUpgradeLessonEndsWithTheUpgrade) {
    Load(1, {}, true);
    DropMinigun(kFirstPutSpot);
    ASSERT_TRUE(TutorialState::isTutorial) << "the hand is on the new minigun";
    EXPECT_TRUE(Paused());
    EXPECT_EQ(ButtonGame::instance->PauseOwnerType(), "Tutorial");
    engine.RunFrames(600);  // ten seconds of a player looking at it
    EXPECT_TRUE(Paused()) << "the lesson holds the game until the player acts";

    TapTheHandsPoint();
    EXPECT_EQ(TutorialState::minigunClickIndex, 1);
    engine.RunFrames(30);  // the hand moves on after 0.4 s of real time, the game still held
    EXPECT_TRUE(Paused());
    const Vec2 hand = app::ScreenOf(*world().Find("TutorialHand"));
    const Vec2 button = app::ScreenOf(*world().Find("ButtonUpgrade"));
    EXPECT_LT(Distance(hand, button), 2.0f) << "the hand points at the upgrade button";

    Tap(*world().Find("ButtonUpgrade"), 10);
    EXPECT_FALSE(TutorialState::isTutorial);
    EXPECT_FALSE(Paused()) << "the lesson's pause is given back";
    EXPECT_EQ(lessons, (std::vector<std::string>{"lessonStart \"tapMinigun\"", "lessonEnd \"tapMinigun\"",
                                                 "lessonStart \"upgrade\"", "lessonEnd \"upgrade\""}));
}

// The lesson holds the game and the HUD, not the app: closing the window (or the quit key, which
// the window turns into the same event) ends the run in the frame it comes.
TEST_F(TutorialTest, QuittingDuringALessonEndsTheAppAtOnce) {
    Load(1, {}, true);
    DropMinigun(kFirstPutSpot);
    ASSERT_TRUE(TutorialState::isTutorial);
    const long long before = world().time().frameCount();
    InputScript s;
    s.Quit(Next());
    Play(s, 30);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_LE(world().time().frameCount() - before, 2);
}

TEST_F(TutorialTest, OnAnotherMapNoLessonStartsAndTheFlagsKeepTheirInitialValues) {
    Load(2, {}, true);
    DropMinigun({0.24f, 0.09f, 0});
    engine.RunFrames(120);
    EXPECT_FALSE(TutorialState::isRunning);
    EXPECT_FALSE(TutorialState::isTutorial);
    EXPECT_EQ(TutorialState::choseItemIndex, 0);
    EXPECT_EQ(TutorialState::minigunClickIndex, 0);
    EXPECT_NE(ButtonGame::instance->PauseOwnerType(), "Tutorial");
    EXPECT_TRUE(lessons.empty());
}

TEST_F(TutorialTest, TheAddFirecrackerThresholdFollowsTheFirecrackersPlaced) {
    Load(1, {}, true);
    Tutorial& tutorial = *Tutorial::instance;
    const std::vector<std::pair<int, int>> table = {
        {0, 0}, {1, 10}, {2, 68}, {3, 258}, {4, 300}, {5, Tutorial::hellNull}, {9, Tutorial::hellNull}};
    for (auto [placed, health] : table) {
        Firecracker::numberFirecrackerCurrent = placed;
        EXPECT_EQ(tutorial.GetHellMin(), health) << placed << " placed";
    }
}

}  // namespace
}  // namespace tf::item_testing
