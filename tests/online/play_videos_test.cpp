// The Play scene's rewarded videos as a player meets them: the heart video by the hearts, the
// money video of the settings panel and the replay of a gift map, each paid once and only for a
// video watched to its end; and the game held and deaf to taps while a reward break covers it.
#include "level/button_shop.h"
#include "level/shop_controller.h"
#include "online/reward_break.h"
#include "play_online_fixture.h"

namespace tf::test {
namespace {

// Follows each rewarded video from the tap that asks for it to the payment or its absence. Most
// tests use the scripted video, whose Skip(), Fail() and Finish() stand for what the player did,
// and then read hearts, money, Gcoin or the loaded level. The hold-back time in RewardedVideos
// decides whether a video may be offered at all, so tests clear it or measure it on purpose. The
// last suite installs the real RewardBreak in place of the script, to check the card, its pause
// and its hold on input.
class HeartVideoTest : public PlayOnlineTest {
  protected:
    void AtHearts(int hearts, float holdBack = 0) {
        LoadMap();
        // Must follow LoadMap(), which clears the hold-back itself. Hearts also come after it,
        // since they belong to the level just loaded, and the extra frame lets the plus button
        // react.
        RewardedVideos::instance->SetTimeLoad(holdBack);
        Level().hearts = hearts;
        Frames(1);
    }
    bool PlusShown() { return Shown("ButtonPlus"); }
    void TapPlus() { Tap("VideoToGetHeart", kHudCamera); }
};

TEST_F(HeartVideoTest, WatchedAt19HeartsItAddsThreeAndPutsTheOfferAway) {
    // 19 is the highest count that still gets the offer; the payment makes it 19 + 3 = 22.
    AtHearts(19);
    ASSERT_TRUE(PlusShown());
    TapPlus();
    EXPECT_TRUE(Shown("HeartVideoQuestion"));
    EXPECT_EQ(Controls().PauseOwnerType(), "PauseWathVideoToAddHeart") << "the question holds the game";
    Tap(HeartVideo::kWatch, "HeartVideoQuestionCamera");
    EXPECT_FALSE(Shown("HeartVideoQuestion"));
    ASSERT_TRUE(video.showing());
    EXPECT_EQ(video.requestsShown().back().reward, "+3 hearts");
    video.Finish();
    Frames(1);
    EXPECT_EQ(Level().GetHeart(), 22);
    EXPECT_FALSE(Shown("VideoToGetHeart")) << "until the level offers it again";
    EXPECT_TRUE(SawEvent(R"(reward {"kind":"hearts","result":"finished"})"));
    EXPECT_EQ(Controls().PauseOwnerType(), "");
    EXPECT_EQ(world().time().timeScale(), 1);
}

TEST_F(HeartVideoTest, ASkippedOrFailedVideoAddsNothingAndLeavesThePlusButton) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "failed");
        // Loads the map afresh on each pass, so the failed video starts from 15 hearts and no
        // hold-back, whatever the skipped one left.
        AtHearts(15);
        TapPlus();
        Tap(HeartVideo::kWatch, "HeartVideoQuestionCamera");
        ASSERT_TRUE(video.showing());
        skip ? video.Skip() : video.Fail();
        Frames(2);
        EXPECT_EQ(Level().GetHeart(), 15);
        EXPECT_TRUE(PlusShown());
        EXPECT_EQ(world().time().timeScale(), 1) << "the game runs on";
        TapPlus();
        EXPECT_TRUE(Shown("HeartVideoQuestion")) << "the offer can be taken again";
        Tap(HeartVideo::kNoWatch, "HeartVideoQuestionCamera");
        EXPECT_FALSE(Shown("HeartVideoQuestion"));
        EXPECT_EQ(Level().GetHeart(), 15);
        EXPECT_EQ(world().time().timeScale(), 1) << "closing the question resumes";
    }
}

TEST_F(HeartVideoTest, ThePlusButtonShowsOnlyBelow20HeartsWithAVideoThatMayBeOffered) {
    struct Case {
        const char* what;
        int hearts;
        bool ready;
        float holdBack;
        bool shown;
    };
    // Past the first row, each case breaks one condition. The last two use 10 hearts, well under
    // the limit, so only the missing video or the hold-back can hide the button.
    const Case cases[] = {
        {"19 hearts, a video", 19, true, 0, true},
        {"20 hearts", 20, true, 0, false},
        {"no video ready", 10, false, 0, false},
        {"videos still held back", 10, true, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        video.ready = c.ready;
        AtHearts(c.hearts, c.holdBack);
        Frames(2);
        EXPECT_EQ(PlusShown(), c.shown);
    }
}

TEST_F(HeartVideoTest, ANewPlaySceneHoldsVideosBackFor100Seconds) {
    // Sets the scene up by hand because LoadMap() would clear the very hold-back measured here.
    CreateOnlineServiceObjects(world());
    RegisterPlayScene(world());
    WriteSetting(keys::Map(), 1);
    world().LoadScene(kPlayScene);
    Frames(2);
    Level().hearts = 10;
    // holdUntil() is a moment on the world's clock, so the difference is the time left. The
    // tolerance covers the few frames already run.
    EXPECT_NEAR(RewardedVideos::instance->holdUntil() - world().time().time(), 100, 0.1);
    Frames(60);
    EXPECT_FALSE(Shown("ButtonPlus"));
}

class MoneyVideoTest : public PlayOnlineTest {
  protected:
    void TapGetMoney() { Tap("Button_GetMoney", kPanelCamera); }
};

TEST_F(MoneyVideoTest, TheOfferIsSpentOnlyWhenItsMoneyIsPaid) {
    LoadMap();
    OpenSettings();
    // Read before the first video, so both outcomes are measured against it: unchanged after a
    // skip, 300 more after a finish.
    const int money = Level().GetMoney();
    TapGetMoney();
    ASSERT_TRUE(video.showing());
    EXPECT_EQ(video.requestsShown().back().reward, "+300 money");
    video.Skip();
    Frames(2);
    EXPECT_EQ(Level().GetMoney(), money);
    EXPECT_FALSE(Controls().isBuyOnce) << "a skipped video leaves the offer";

    TapGetMoney();
    ASSERT_TRUE(video.showing());
    video.Finish();
    Frames(60);  // the money label counts up in real time
    EXPECT_EQ(Level().GetMoney(), money + 300);
    EXPECT_TRUE(Controls().isBuyOnce);
    EXPECT_EQ(Level().labelMoney->text, std::to_string(money + 300));

    // A finished video also starts a hold-back. With that cleared, the refusal below can only come
    // from the offer being spent.
    RewardedVideos::instance->SetTimeLoad(0);
    Frames(2);
    const size_t shown = video.requestsShown().size();
    TapGetMoney();
    EXPECT_EQ(video.requestsShown().size(), shown) << "one money video a level";
    EXPECT_EQ(Level().GetMoney(), money + 300);
}

TEST_F(MoneyVideoTest, AfterAFinishedVideoTheNextIsHeldBack86Seconds) {
    LoadMap();
    OpenSettings();
    TapGetMoney();
    video.Finish();
    Frames(2);
    EXPECT_NEAR(RewardedVideos::instance->holdUntil() - world().time().time(), 86, 0.1);
}

class GiftReplayTest : public PlayOnlineTest {};

TEST_F(GiftReplayTest, RestartingAGiftMapTakesAWatchedVideo) {
    // Set before LoadMap() so that the level is built as a gift map; the fixture puts 1 back
    // afterwards.
    CurrentPlay::xGcoin = 5;
    LoadMap();
    OpenSettings();
    // Keeps hold of the present level's controller. A reload makes a new one, so comparing handles
    // tells a replay from a level that merely went on.
    const Handle<GameController> before = GameController::instance;
    ASSERT_TRUE(world().Find("Restart Mission")) << "offered while a gift video is ready";
    Tap("Restart Mission", kPanelCamera);
    ASSERT_TRUE(video.showing());
    video.Skip();
    // As long as the wait after the finished video below, so a reload wrongly started by the skip
    // would have had time to show.
    Frames(150);
    EXPECT_EQ(GameController::instance, before) << "a skipped video replays nothing";

    Tap("Restart Mission", kPanelCamera);
    ASSERT_TRUE(video.showing());
    video.Finish();
    Frames(150);  // the curtain, then the reload
    EXPECT_NE(GameController::instance.Get(), nullptr);
    EXPECT_NE(GameController::instance, before) << "the map was loaded again";
    EXPECT_TRUE(SawEvent(R"(reward {"kind":"giftReplay","result":"finished"})"));
}

class ShopGcoinVideoTest : public PlayOnlineTest {
  protected:
    void OpenGcoinTab() {
        Tap("Button_Shop", kPanelCamera, 60);  // the panel slides in
        ASSERT_TRUE(ShopController::instance && ShopController::instance->isShopOn);
        Tap(ButtonShop::kGcoinTab, kPanelCamera, 20);
        ASSERT_TRUE(Shown("B_ItemVideo"));
    }
};

TEST_F(ShopGcoinVideoTest, TheShopsVideoPays200GcoinOnceWatchedAndHoldsVideosBackForTheRun) {
    // A starting sum that is not zero shows that the video adds to it: 50 + 200 = 250.
    WriteSetting(keys::Coin(), 50);
    LoadMap();
    SetOnline(true);
    OpenGcoinTab();
    Tap("B_ItemVideo", kPanelCamera);
    ASSERT_TRUE(video.showing());
    EXPECT_EQ(video.requestsShown().back().reward, "+200 Gcoin");
    video.Skip();
    Frames(2);
    EXPECT_EQ(ReadSetting(keys::Coin()), 50);

    Tap("B_ItemVideo", kPanelCamera);
    ASSERT_TRUE(video.showing());
    video.Finish();
    Frames(60);
    EXPECT_EQ(ReadSetting(keys::Coin()), 250);
    EXPECT_TRUE(SawEvent(R"(reward {"kind":"gcoin","result":"finished"})"));
    EXPECT_GT(RewardedVideos::instance->holdUntil() - world().time().time(), 99000)
        << "no more videos this level";
    // A new Play scene sets a hold-back of 100 seconds, as an earlier test checks; it must not
    // replace the far longer one left by this video.
    world().LoadScene(kPlayScene);  // the level restarted
    Frames(2);
    EXPECT_GT(RewardedVideos::instance->holdUntil() - world().time().time(), 99000)
        << "nor in the next: a restart does not buy another 200 Gcoin";
}

class RewardBreakCoverTest : public PlayOnlineTest {
  protected:
    // Kept in the fixture so that it outlives the ScopedService each test body installs it with.
    RewardBreak breakForm;
};

TEST_F(RewardBreakCoverTest, WhileABreakCoversTheGameItIsHeldAndItsButtonsAreDeaf) {
    // Shortens the break so that a full viewing takes about 120 frames.
    engine.settings().SetFloat("RewardBreakSeconds", 2);
    ScopedService<RewardedVideo> breakInstalled{breakForm};
    LoadMap();
    Level().hearts = 19;
    Frames(1);
    Tap("VideoToGetHeart", kHudCamera);
    Tap(HeartVideo::kWatch, "HeartVideoQuestionCamera");
    ASSERT_TRUE(Shown("RewardBreak"));
    EXPECT_EQ(Controls().PauseOwnerType(), kServiceScreenPause);
    EXPECT_EQ(world().time().timeScale(), 0);

    // The wave button is reached through the level's controls and not by name, so its screen place
    // is worked out here for TapAt().
    TapAt(
        world().Find(kPanelCamera)->GetComponent<Camera>()->WorldToScreen(Controls().buttonWave->position()));
    EXPECT_EQ(Controls().ClickWaveCount, 0) << "the wave button under the card takes no tap";
    // One press has two possible takers, the card and the level beneath. The checks after it show
    // that only the card used it, and that the skip paid nothing.
    Back();
    EXPECT_FALSE(Shown("RewardBreak")) << "the back key skips the break";
    EXPECT_FALSE(Controls().isSetting) << "and does not also open the settings panel";
    EXPECT_EQ(Level().GetHeart(), 19);
    EXPECT_EQ(world().time().timeScale(), 1);
    EXPECT_TRUE(SawEvent(R"(reward {"kind":"hearts","result":"skipped"})"));

    RewardedVideos::instance->SetTimeLoad(0);
    Frames(2);
    Tap("VideoToGetHeart", kHudCamera);
    Tap(HeartVideo::kWatch, "HeartVideoQuestionCamera");
    ASSERT_TRUE(Shown("RewardBreak"));
    // Two seconds at 60 frames each, plus ten frames for the card to close and the hearts to be
    // paid: 19 + 3 = 22.
    Frames(2 * 60 + 10);
    EXPECT_FALSE(Shown("RewardBreak"));
    EXPECT_EQ(Level().GetHeart(), 22) << "the break watched to its end";
}

// The shop's own input sits under the card: neither a press on the card nor the press on its
// Skip may reach the shop's entries (once, Skip closed the card and the same press started the
// next Gcoin video beneath it).
TEST_F(RewardBreakCoverTest, OverTheShopNoPressOnTheCardReachesTheEntriesUnderIt) {
    engine.settings().SetFloat("RewardBreakSeconds", 2);
    ScopedService<RewardedVideo> breakInstalled{breakForm};
    WriteSetting(keys::Coin(), 50);
    LoadMap();
    SetOnline(true);
    Tap("Button_Shop", kPanelCamera, 60);
    Tap(ButtonShop::kGcoinTab, kPanelCamera, 20);
    Tap("B_ItemVideo", kPanelCamera);
    ASSERT_TRUE(Shown("RewardBreak"));
    // Settles the requests opened so far, so the count starts from zero. A press heard by the shop
    // would open a new one, which is how the check after the tap detects it.
    probe.AnswerAll(true);
    Frames(1);
    Tap("B_ItemVideo", kPanelCamera);
    EXPECT_EQ(probe.openRequests(), 0) << "the shop heard a press meant for the card";

    const GameObject* skip = world().Find("RewardBreak")->FindChild("Skip");
    ASSERT_NE(skip, nullptr);
    // The card has its own camera, so Skip's place on screen is worked out through that one.
    TapAt(world().Find("RewardBreakCamera")->GetComponent<Camera>()->WorldToScreen(skip->position()));
    // Gives a break wrongly started by the same press time to appear before the card is checked.
    Frames(2);
    EXPECT_TRUE(SawEvent(R"(reward {"kind":"gcoin","result":"skipped"})"));
    EXPECT_FALSE(Shown("RewardBreak")) << "the Skip started no new break";
    EXPECT_EQ(ReadSetting(keys::Coin()), 50);
}

}  // namespace
}  // namespace tf::test
