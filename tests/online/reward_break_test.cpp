// The desktop's reward break as a player meets it: the card names the reward and counts down in
// real time; watched to the end it pays, skipped (a tap on "Skip" or the back key) or interrupted
// by a scene load it does not; and while it shows the game is held by the shared pause.
#include <gtest/gtest.h>

#include "online/reward_break.h"
#include "online/rewarded_videos.h"
#include "online_fixture.h"
#include "platform/core/camera.h"
#include "platform/input/input.h"

namespace tf::test {
namespace {

// Installs a real RewardBreak as the video service and puts RewardedVideos on top, so each test
// runs the whole path from ShowVideo to the reward callback. The break lasts 2 seconds, which is
// 120 frames at 60 a second, and the zero spacing lets a video be offered at once.
class RewardBreakTest : public OnlineFixture {
  protected:
    RewardBreakTest() {
        engine.settings().SetFloat("RewardBreakSeconds", 2);
        GameObject* o = world().CreateObject("AdColonyControllerB");
        videos = o->AddComponent<RewardedVideos>();
        videos->SetTimeLoad(0);
        Frames(1);
    }
    ~RewardBreakTest() override { RewardedVideos::instance = nullptr; }

    bool Offer() {
        return videos->ShowVideo(RewardKind::hearts, [this] { hearts += 3; });
    }
    // Maps the target's world position to the screen through the Camera on the card's parent, then
    // scripts a tap for the next frame. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    void TapOn(const std::string& path) {
        GameObject* card = world().Find("RewardBreak");
        ASSERT_TRUE(card);
        GameObject* target = card->FindByPath(path);
        ASSERT_TRUE(target);
        const Vec2 at = card->parent()->GetComponent<Camera>()->WorldToScreen(target->position());
        engine.input().SetScript(InputScript().Tap(world().time().frameCount() + 1, at));
        Frames(4);
    }
    // The card must be showing, since its lookup is not checked; a missing child gives an empty
    // string.
    std::string Text(const char* name) {
        GameObject* o = world().Find("RewardBreak")->FindChild(name);
        return o ? o->GetComponent<TextRenderer>()->text : "";
    }

    RewardBreak breakForm;
    ScopedService<RewardedVideo> breakInstalled{breakForm};
    RewardedVideos* videos = nullptr;
    int hearts = 0;
};

TEST_F(RewardBreakTest, WatchedToTheEndItPaysOnce) {
    ASSERT_TRUE(breakForm.IsInitialized()) << "started by the rewarded videos";
    ASSERT_TRUE(Offer());
    ASSERT_TRUE(world().Find("RewardBreak"));
    EXPECT_EQ(Text("Reward"), "+3 hearts");
    EXPECT_EQ(Text("Countdown"), "2");
    EXPECT_TRUE(ServiceCover::IsCovered());
    // 70 frames are about 1.17 s, leaving 0.83 s, which the card shows rounded up as 1. The next
    // 52 bring the total to 122, just past the end.
    Frames(70);
    EXPECT_EQ(Text("Countdown"), "1");
    EXPECT_EQ(hearts, 0);
    Frames(52);
    EXPECT_EQ(hearts, 3);
    EXPECT_FALSE(world().Find("RewardBreak"));
    EXPECT_FALSE(ServiceCover::IsCovered());
    Frames(200);
    EXPECT_EQ(hearts, 3);
}

TEST_F(RewardBreakTest, TheCountdownRunsWhileTheGameIsPaused) {
    world().time().SetTimeScale(0);
    ASSERT_TRUE(videos->ShowVideo(RewardKind::giftWait, [this] { hearts = 1; }));
    // 125 frames pass the 2 seconds although game time stands still.
    Frames(125);
    EXPECT_EQ(hearts, 1);
}

TEST_F(RewardBreakTest, SkippingGivesNothing) {
    ASSERT_TRUE(Offer());
    TapOn("Skip");
    EXPECT_FALSE(world().Find("RewardBreak"));
    // Longer than the 120 frames of a full break, so a late payment would show up here.
    Frames(200);
    EXPECT_EQ(hearts, 0);
    EXPECT_NE(log.text().find("Video was skipped."), std::string::npos);
    EXPECT_TRUE(videos->IsLoadVideoForGift()) << "another break can be offered";
}

TEST_F(RewardBreakTest, TheBackKeySkips) {
    ASSERT_TRUE(Offer());
    engine.input().SetScript(InputScript().Back(world().time().frameCount() + 1));
    Frames(200);
    EXPECT_EQ(hearts, 0);
    EXPECT_FALSE(world().Find("RewardBreak"));
}

TEST_F(RewardBreakTest, ASceneLoadUnderTheCardEndsItUnpaid) {
    world().RegisterScene("GamePlay", [](World&) {});
    ASSERT_TRUE(Offer());
    // Half a second in, so the load falls in the middle of the countdown.
    Frames(30);
    world().LoadScene("GamePlay");
    Frames(200);
    EXPECT_EQ(hearts, 0);
    EXPECT_FALSE(ServiceCover::IsCovered());
    EXPECT_NE(log.text().find("Video failed to show."), std::string::npos);
}

TEST_F(RewardBreakTest, OneBreakAtATime) {
    ASSERT_TRUE(Offer());
    EXPECT_FALSE(breakForm.IsReady("rewardedVideo"));
    EXPECT_FALSE(Offer());
    Frames(130);
    EXPECT_EQ(hearts, 3);
    EXPECT_TRUE(breakForm.IsReady("rewardedVideo"));
}

TEST_F(RewardBreakTest, ABadLengthSettingIsNamedAndTheDefaultUsed) {
    // Set after the service has started and still obeyed, so the length is read when a break is
    // offered.
    engine.settings().SetFloat("RewardBreakSeconds", -4);
    ASSERT_TRUE(Offer());
    EXPECT_EQ(Text("Countdown"), "15");
    EXPECT_NE(log.text().find("\"RewardBreakSeconds\""), std::string::npos);
}

}  // namespace
}  // namespace tf::test
