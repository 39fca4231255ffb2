// The video hints as a player meets them on map 2: the pause panel and the shop light the marker
// on the way to a ready video, the markers go as the player moves on, and nothing lights while no
// video may be offered or once the level is over.
#include "tutorial/video_hints.h"
#include "level/button_shop.h"
#include "level/shop_controller.h"
#include "play_online_fixture.h"

namespace tf::test {
namespace {

// Plays map 2 with real taps and follows the hints through two views: the state number of
// TutoClickVideo and the markers that are actually visible. State 7 is the resting state to which
// the hints return when a panel or the shop closes.
class VideoHintsTest : public PlayOnlineTest {
  protected:
    // Dereferences the instance unchecked, so a map must be loaded first.
    TutoClickVideo& Hints() { return *TutoClickVideo::instance; }
    // An empty handle counts as dark, and so does a marker whose parent is switched off, since
    // activeInHierarchy looks at the whole chain above it.
    static bool Lit(const Handle<GameObject>& marker) { return marker && marker->activeInHierarchy(); }
    // The button is projected through the panel camera, as it is tapped here while the pause panel
    // is open, to close it.
    void TapSettingsButton() {
        TapAt(world()
                  .Find(kPanelCamera)
                  ->GetComponent<Camera>()
                  ->WorldToScreen(Controls().buttonSetting->position()));
    }
};

TEST_F(VideoHintsTest, ThePausePanelWithAReadyVideoLightsTheGetMoneyHintUntilItCloses) {
    LoadMap(2);
    ASSERT_EQ(Hints().state, 7);
    TapAt({400, 300});  // a press on the field: the settings button's own hint lights first
    EXPECT_TRUE(Lit(Hints().tutoButtonSetting));
    OpenSettings();
    EXPECT_FALSE(Lit(Hints().tutoButtonSetting)) << "the panel it pointed at is open";
    EXPECT_EQ(Hints().state, 1);
    EXPECT_TRUE(Lit(Hints().tutoButtonGetMoney));
    EXPECT_TRUE(SawEvent(R"(hint {"marker":"getMoney","state":1})"));
    TapSettingsButton();
    ASSERT_FALSE(Controls().isSetting);
    EXPECT_EQ(Hints().state, 7);
    EXPECT_STREQ(Hints().LitMarker(), "none");
    EXPECT_TRUE(SawEvent(R"(hint {"marker":"none","state":7})"));
}

TEST_F(VideoHintsTest, TheMoneyVideoFromTheHintPaysOnceAndRestsTheMachineAfterIt) {
    LoadMap(2);
    OpenSettings();
    ASSERT_EQ(Hints().state, 1);
    // Taken before the tap, so the reward is checked as a difference of 300 whatever the map
    // starts with.
    const int money = Level().GetMoney();
    Tap("Button_GetMoney", kPanelCamera);
    ASSERT_TRUE(video.showing());
    EXPECT_EQ(video.requestsShown().size(), 1u) << "the hint's own request starts no second video";
    video.Finish();
    Frames(2);
    EXPECT_EQ(Level().GetMoney(), money + 300);
    EXPECT_TRUE(Controls().isBuyOnce);
    EXPECT_EQ(Hints().state, 8) << "sceenVideo after state 2";
}

// The hint leads in two steps: state 11 marks the Gcoin tab, and opening that page moves on to 12
// and marks the video button there. Closing the shop returns to 7 and darkens both markers.
TEST_F(VideoHintsTest, TheItemBarsShopWithAReadyVideoLightsTheGcoinPage) {
    LoadMap(2);
    Tap("ItemBarHandle", kHudCamera, 60);
    Tap("ItemBarShop", kHudCamera, 60);
    ASSERT_TRUE(ShopController::IsOpen());
    EXPECT_EQ(Hints().state, 11);
    EXPECT_TRUE(Lit(Hints().tutoButtonShopGcoin));
    Tap(ButtonShop::kGcoinTab, kPanelCamera, 20);
    EXPECT_EQ(Hints().state, 12);
    EXPECT_TRUE(Lit(Hints().tutoButtonGetGcoin));
    Tap(ButtonShop::kClose, kPanelCamera, 60);
    EXPECT_EQ(Hints().state, 7);
    EXPECT_FALSE(Lit(Hints().tutoButtonShopGcoin));
    EXPECT_FALSE(Lit(Hints().tutoButtonGetGcoin));
    EXPECT_TRUE(Lit(Hints().tutoButtonSetting))
        << "the taps lit the settings button's hint, which waits for its panel";
}

TEST_F(VideoHintsTest, WhileVideosAreHeldBackNoHintLights) {
    LoadMap(2);
    // Starts the long spacing of a Play scene, so no video may be offered during the few frames
    // this test runs.
    RewardedVideos::instance->SetTimeLoad(VideoSpacing::playScene);
    TapAt({400, 300});
    EXPECT_FALSE(Lit(Hints().tutoButtonSetting));
    OpenSettings();
    EXPECT_EQ(Hints().state, 7) << "offline, with no video: nothing to point at";
    EXPECT_STREQ(Hints().LitMarker(), "none");
}

TEST_F(VideoHintsTest, AfterTheLevelEndsEventsOnlyHideTheMarkers) {
    LoadMap(2);
    OpenSettings();
    ASSERT_TRUE(Lit(Hints().tutoButtonGetMoney));
    // Set only once a marker is lit, so that there is something to hide. The event then darkens
    // the marker but leaves the state at 1, where closing the panel during play brings it back to
    // 7.
    GameController::isEndGame = true;
    Hints().SetStateVideo(TypeClickVideo::clickOffSetting);
    EXPECT_EQ(Hints().state, 1);
    EXPECT_FALSE(Lit(Hints().tutoButtonGetMoney));
}

}  // namespace
}  // namespace tf::test
