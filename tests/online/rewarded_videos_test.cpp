// The rewards of watched videos: delivered exactly once, only for a video watched to its end, and
// offered no sooner than the spacing rules allow.
#include <gtest/gtest.h>

#include "online/rewarded_videos.h"
#include "online_fixture.h"

namespace tf::test {
namespace {

// Drives RewardedVideos against the scripted service `video`, where a shown video stays open until
// the test calls Finish, Skip or Fail. The spacing is left at its starting value here, so tests
// that ask IsLoadVideo must first let game time pass, while ShowVideo itself is not held back by
// it.
class RewardedVideosTest : public OnlineFixture {
  protected:
    RewardedVideosTest() {
        GameObject* o = world().CreateObject("AdColonyControllerB");
        videos = o->AddComponent<RewardedVideos>();
    }
    // The instance is static and outlives the test. It is cleared because a component added while
    // another is registered does not take its place, as ALaterCopyLeavesTheFirstInPlace checks.
    ~RewardedVideosTest() override { RewardedVideos::instance = nullptr; }

    // Frames takes a whole number and the cast cuts off the fraction, so 0.5 is added to round:
    // 67.9 s becomes 4074 frames even if the product falls slightly short of it.
    void RunGameSeconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Adds rather than assigns, so a reward delivered twice would read 6 instead of 3.
    bool ShowHearts() {
        return videos->ShowVideo(RewardKind::hearts, [this] { hearts += 3; });
    }

    RewardedVideos* videos = nullptr;
    int hearts = 0;
};

TEST_F(RewardedVideosTest, StartsTheServiceWithItsIdAndHoldsTheFirstOfferBack) {
    EXPECT_TRUE(video.IsInitialized());
    EXPECT_EQ(video.gameId(), "tallowfort2-rewards");
    EXPECT_EQ(log.text().find("tallowfort2-rewards"), std::string::npos) << "the id is never logged";
    // The two runs bracket the limit: no offer after 67.9 s, an offer after 68.1 s.
    RunGameSeconds(67.9);
    EXPECT_FALSE(videos->IsLoadVideo());
    EXPECT_TRUE(videos->IsLoadVideoForGift()) << "the gift video ignores the spacing";
    RunGameSeconds(0.2);
    EXPECT_TRUE(videos->IsLoadVideo());
}

// Each stage checks just before and just after its limit: 99.9 and 100.1 s after a Play scene,
// then 85.9 and 86.1 s after a finished video. The last stage has no upper limit to find, so it
// only shows that 1000 s are not enough.
TEST_F(RewardedVideosTest, SpacingAfterAPlaySceneAFinishedVideoAndAGcoinReward) {
    videos->SetTimeLoad(VideoSpacing::playScene);
    RunGameSeconds(99.9);
    EXPECT_FALSE(videos->IsLoadVideo());
    RunGameSeconds(0.2);
    ASSERT_TRUE(videos->IsLoadVideo());

    ASSERT_TRUE(ShowHearts());
    video.Finish();
    RunGameSeconds(85.9);
    EXPECT_FALSE(videos->IsLoadVideo());
    RunGameSeconds(0.2);
    ASSERT_TRUE(videos->IsLoadVideo());

    ASSERT_TRUE(videos->ShowVideo(RewardKind::gcoin, [] {}));
    video.Finish();
    RunGameSeconds(1000);
    EXPECT_FALSE(videos->IsLoadVideo()) << "after a Gcoin video, none until the next Play scene";
    EXPECT_TRUE(videos->IsLoadVideoForGift());
}

TEST_F(RewardedVideosTest, SpacingStandsStillWhileTheGameIsPaused) {
    world().time().SetTimeScale(0);
    // Far more than the 68 s the first offer normally needs, so only a spacing counted in scaled
    // game time can still hold it back.
    RunGameSeconds(200);
    EXPECT_FALSE(videos->IsLoadVideo());
}

// How the service answers one shown video, and how many rewards that must give.
struct AnswerCase {
    const char* name;
    std::vector<VideoResult> answers;  // the first through Finish/Skip/Fail, the rest repeated
    int rewards;
};

class RewardAnswers : public RewardedVideosTest, public ::testing::WithParamInterface<AnswerCase> {};

// The first answer closes the video and settles the reward; whatever follows must change nothing.
// For finishedTwice the sum stays 3 and does not become 6, and for skippedThenFinished it stays 0.
TEST_P(RewardAnswers, DeliverOnceOnlyForAFinishedVideo) {
    const AnswerCase& c = GetParam();
    ASSERT_TRUE(ShowHearts());
    for (size_t i = 0; i < c.answers.size(); ++i) {
        if (i > 0) {
            // The request is already answered by now, so the repeat goes through AnswerAgain and
            // not through Finish, Skip or Fail.
            video.AnswerAgain(c.answers[i]);
            continue;
        }
        switch (c.answers[0]) {
            case VideoResult::finished:
                video.Finish();
                break;
            case VideoResult::skipped:
                video.Skip();
                break;
            case VideoResult::failed:
                video.Fail();
                break;
        }
    }
    EXPECT_EQ(hearts, 3 * c.rewards);
    EXPECT_FALSE(videos->videoOpen());
}

// The lambda makes each case's name the end of its test name, so a failure reads as
// "skippedThenFinished" and not as an index. GoogleTest needs these names to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, RewardAnswers,
    ::testing::Values(AnswerCase{"finished", {VideoResult::finished}, 1},
                      AnswerCase{"skipped", {VideoResult::skipped}, 0},
                      AnswerCase{"failed", {VideoResult::failed}, 0},
                      AnswerCase{"finishedTwice", {VideoResult::finished, VideoResult::finished}, 1},
                      AnswerCase{"skippedThenFinished", {VideoResult::skipped, VideoResult::finished}, 0},
                      AnswerCase{"failedThenFinished", {VideoResult::failed, VideoResult::finished}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedVideosTest, AnswersOfAnEarlierVideoNeverPayALaterOne) {
    ASSERT_TRUE(ShowHearts());
    video.Finish();
    // The second video's reward is empty, so a change in hearts could only come from the first
    // one's callback.
    ASSERT_TRUE(videos->ShowVideo(RewardKind::levelMoney, [] {}));
    video.AnswerAgain(VideoResult::finished);  // the first video's answer, repeated late
    EXPECT_EQ(hearts, 3);
    EXPECT_TRUE(videos->videoOpen()) << "the second video still waits for its own answer";
    video.Skip();
    EXPECT_EQ(hearts, 3);
}

TEST_F(RewardedVideosTest, OneVideoAtATime) {
    ASSERT_TRUE(ShowHearts());
    // The gift check ignores the spacing, so a false here comes from the open video alone.
    EXPECT_FALSE(videos->IsLoadVideoForGift());
    EXPECT_FALSE(ShowHearts()) << "a second request while one shows starts nothing";
    video.Finish();
    EXPECT_EQ(hearts, 3);
}

TEST_F(RewardedVideosTest, NothingHappensWhenNoVideoIsReady) {
    video.ready = false;
    EXPECT_FALSE(videos->IsLoadVideoForGift());
    EXPECT_FALSE(ShowHearts());
    EXPECT_TRUE(video.requestsShown().empty());
}

TEST_F(RewardedVideosTest, TheCardNamesTheRewardAndThePlacement) {
    // The callback is empty: the "+200 Gcoin" on the card follows from the kind, not from what the
    // callback pays.
    ASSERT_TRUE(videos->ShowVideo(RewardKind::gcoin, [] {}));
    ASSERT_EQ(video.requestsShown().size(), 1u);
    EXPECT_EQ(video.requestsShown()[0].placement, "rewardedVideo");
    EXPECT_EQ(video.requestsShown()[0].reward, "+200 Gcoin");
}

// The third argument ties the reward to a scene object. Hearts are dropped once that object is
// gone, while Gcoin is paid all the same; its callback touches only a local counter, so it can run
// after the shop is destroyed.
TEST_F(RewardedVideosTest, ASceneRewardIsDroppedWhenItsSceneClosedButStoredRewardsArrive) {
    GameObject* level = world().CreateObject("VideoToGetHeart");
    int gcoin = 0;
    ASSERT_TRUE(videos->ShowVideo(
        RewardKind::hearts, [this] { hearts += 3; }, level));
    world().Destroy(level);
    // Lets the destruction take effect before the video is answered.
    Frames(1);
    video.Finish();
    EXPECT_EQ(hearts, 0);

    GameObject* shop = world().CreateObject("Shop");
    ASSERT_TRUE(videos->ShowVideo(
        RewardKind::gcoin, [&gcoin] { gcoin += 200; }, shop));
    world().Destroy(shop);
    Frames(1);
    video.Finish();
    EXPECT_EQ(gcoin, 200) << "Gcoin is stored progress: it outlives the scene";
}

TEST_F(RewardedVideosTest, EveryAnswerIsTraced) {
    ASSERT_TRUE(ShowHearts());
    video.Skip();
    ASSERT_TRUE(videos->ShowVideo(RewardKind::giftWait, [] {}));
    video.Finish();
    // One event is expected for each answer, in the order given, and a skipped video is traced as
    // well as a paid one.
    const auto rewards = EventsNamed("reward");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].fields, (nlohmann::json{{"kind", "hearts"}, {"result", "skipped"}}));
    EXPECT_EQ(rewards[1].fields, (nlohmann::json{{"kind", "giftWait"}, {"result", "finished"}}));
    EXPECT_NE(log.text().find("Video was skipped."), std::string::npos);
    EXPECT_NE(log.text().find("Video completed. User rewarded credits."), std::string::npos);
}

TEST_F(RewardedVideosTest, ALaterCopyLeavesTheFirstInPlace) {
    GameObject* copy = world().CreateObject("AdColonyControllerB");
    copy->AddComponent<RewardedVideos>();
    Frames(1);
    // The static instance must still be the first component, and a lookup by the shared name must
    // still lead to its object.
    EXPECT_EQ(RewardedVideos::instance.Get(), videos);
    EXPECT_EQ(world().Find("AdColonyControllerB"), videos->gameObject());
}

// Uses no fixture, because the settings have to be changed before the first RewardedVideos is
// added. No frame is run either: the checks hold as soon as AddComponent returns.
TEST(RewardedVideoStart, AnEmptyGameIdOrAnUnsupportedServiceStartsNothing) {
    CapturedLog log;
    Engine engine{QuietEngine()};
    ScriptedVideo video;
    ScopedService<RewardedVideo> installed{video};
    engine.settings().SetString("RewardedVideoGameId", "");
    engine.world().CreateObject("A")->AddComponent<RewardedVideos>();
    EXPECT_FALSE(video.IsInitialized());
    EXPECT_NE(log.text().find("\"RewardedVideoGameId\" is empty"), std::string::npos);
    // Without this the second component would meet an instance already registered, and would start
    // nothing for the wrong reason.
    RewardedVideos::instance = nullptr;

    // Removes the empty id, so that the second case turns on the unsupported service alone.
    engine.settings().DeleteKey("RewardedVideoGameId");
    video.supported = false;
    engine.world().CreateObject("B")->AddComponent<RewardedVideos>();
    EXPECT_FALSE(video.IsInitialized());
    RewardedVideos::instance = nullptr;
}

}  // namespace
}  // namespace tf::test
