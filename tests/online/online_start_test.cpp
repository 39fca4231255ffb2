// The forms a run chooses at start: only a windowed run with rewards on shows reward breaks; a
// headless run, --no-rewards and the setting "RewardVideos" 0 report every video as not ready, so
// nothing offers one and no break ever shows.
#include "level/game_controller.h"
#include "online/connectivity.h"
#include "online/heart_video.h"
#include "online/online_objects.h"
#include "online/online_services.h"
#include "online/reward_break.h"
#include "online/rewarded_videos.h"
#include "online_fixture.h"
#include "play/play_scene.h"
#include "progress/settings_access.h"

namespace tf::test {
namespace {

struct StartCase {
    const char* what;
    OnlineChoice choice;
    int rewardVideosSetting;  // -1: not stored
    bool breaks;
};

class OnlineStartTest : public OnlineFixture, public ::testing::WithParamInterface<StartCase> {
  protected:
    ~OnlineStartTest() override { GameController::isEndGame = false; }
};

TEST_P(OnlineStartTest, OnlyAWindowWithRewardsOnShowsBreaks) {
    const StartCase& c = GetParam();
    if (c.rewardVideosSetting >= 0) engine.settings().SetInt("RewardVideos", c.rewardVideosSetting);
    const auto installed = InstallOnlineServices(engine, c.choice);
    CreateOnlineServiceObjects(world());
    RegisterPlayScene(world());
    WriteSetting(keys::Map(), 1);
    world().LoadScene(kPlayScene);
    Frames(2);
    ASSERT_TRUE(GameController::instance);
    GameController::instance->hearts = 10;
    RewardedVideos::instance->SetTimeLoad(0);  // past every hold-back
    Frames(2);
    EXPECT_EQ(RewardedVideos::instance->IsLoadVideo(), c.breaks);
    EXPECT_EQ(RewardedVideos::IsLoadVideoForGiftStatic(), c.breaks);
    const GameObject* plus = world().Find("ButtonPlus");
    EXPECT_EQ(plus && plus->activeInHierarchy(), c.breaks) << "the heart video is offered only with a video";
    if (!c.breaks) {
        EXPECT_FALSE(RewardedVideos::instance->ShowVideo(RewardKind::gcoin, [] { ADD_FAILURE() << "paid"; }));
        Frames(2);
        EXPECT_EQ(world().Find("RewardBreak"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, OnlineStartTest,
                         ::testing::Values(StartCase{"window", {false, false}, -1, true},
                                           StartCase{"headless", {true, false}, -1, false},
                                           StartCase{"noRewards", {false, true}, -1, false},
                                           StartCase{"settingOff", {false, false}, 0, false},
                                           StartCase{"settingOn", {false, false}, 1, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// A headless run (tests, bots, the balance report) never goes online: its probe answers at once,
// offline, so a seeded run plays the same frames on any machine and never waits at its end for a
// name lookup the network leaves unanswered. Probed again and again, it says so in the log once.
TEST_F(OnlineFixture, AHeadlessRunIsOfflineAtOnceAndSaysSoOnce) {
    const auto installed = InstallOnlineServices(engine, {true, false});
    auto* connectivity = world().CreateObject("AdMobClass")->AddComponent<Connectivity>();
    for (int i = 0; i < 3; ++i) {
        connectivity->CheckInternet();
        Frames(1);
        EXPECT_TRUE(connectivity->isCheckInternetFinish) << "probe " << i << " answered in its frame";
        EXPECT_FALSE(Connectivity::IsOnline());
    }
    EXPECT_EQ(EventsNamed("probe").size(), 3u);
    const std::string line = "connectivity: offline (a headless run does not go online)";
    const std::string text = log.text();
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find(line), text.rfind(line)) << "logged once";
    Connectivity::instance = nullptr;
}

}  // namespace
}  // namespace tf::test
