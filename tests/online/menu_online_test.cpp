// The Menu's online buttons on the game's own services, as a player meets them: the gift video
// takes two hours off the wait only when watched to its end, the share button writes a picture,
// the invite answers offline with the no-connection notice and on the desktop that nobody is
// logged in; and while a reward break covers the Menu its buttons take no tap.
#include <unistd.h>
#include <filesystem>

#include "gift/gift.h"
#include "gift/real_clock.h"
#include "gift/stored_date_time.h"
#include "level/game_data.h"
#include "menu/menu_buttons.h"
#include "menu/menu_scene.h"
#include "online/connectivity.h"
#include "online/online_notice.h"
#include "online/online_objects.h"
#include "online/rewarded_videos.h"
#include "online_fixture.h"
#include "platform/core/camera.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/services/screen_share.h"
#include "play/mission_popup.h"
#include "progress/current_play.h"
#include "progress/settings_access.h"

namespace tf::test {
namespace {

class MenuOnlineTest : public OnlineFixture {
  protected:
    MenuOnlineTest() : clockScope_(clock) {
        GameData::isSetSelectLevelMap = false;
        GameData::isBackFromGamePlay = false;
        CurrentPlay::xGcoin = 1;
        pictures =
            std::filesystem::temp_directory_path() / ("tallowfort-menu-pictures-" + std::to_string(getpid()));
        share = MakeDesktopShare(
            [](const std::string& path) {
                std::FILE* f =
                    std::fopen(path.c_str(), "wb");  // the picture's bytes are the capture's business
                return f && std::fclose(f) == 0;
            },
            pictures.string());
        shareInstalled = std::make_unique<ScopedService<ScreenShare>>(*share);
    }
    ~MenuOnlineTest() override {
        CurrentPlay::xGcoin = 1;
        std::filesystem::remove_all(pictures);
    }

    // The Menu of a player who has map 2 open, with the next gift 5 h 40 min away.
    void OpenMenu() {
        WriteSetting(keys::MapMax(1), 2);
        StoredDateTime::Store(keys::kRecordTimeTarget, {2025, 3, 12, 15, 55, 30});
        CreateOnlineServiceObjects(world());
        RegisterMenuScenes(world());
        world().LoadScene(kMenuScene);
        world().EndFrame();
        Frames(2);
        ASSERT_TRUE(Gift::instance);
        RewardedVideos::instance->SetTimeLoad(0);
        Frames(2);
    }
    void Tap(const std::string& name, int frames = 4) {
        GameObject* o = world().Find(name);
        ASSERT_TRUE(o) << name;
        const Camera* camera = world().Find("Main Camera")->GetComponent<Camera>();
        engine.input().SetScript(
            InputScript().Tap(world().time().frameCount() + 1, camera->WorldToScreen(o->position())));
        Frames(frames);
    }
    int HoursLeft() { return Gift::instance->GetTimeRemain().hour; }
    // The desktop's social network instead of the test form: nobody can log in.
    void DesktopSocial() {
        desktop = MakeDesktopSocialNetwork();
        desktopInstalled = std::make_unique<ScopedService<SocialNetwork>>(*desktop);
    }

    FixedClock clock{{2025, 3, 12, 10, 15, 30}};
    std::filesystem::path pictures;
    std::unique_ptr<ScreenShare> share;
    std::unique_ptr<ScopedService<ScreenShare>> shareInstalled;
    std::unique_ptr<SocialNetwork> desktop;
    std::unique_ptr<ScopedService<SocialNetwork>> desktopInstalled;

  private:
    ScopedRealClock clockScope_;
};

TEST_F(MenuOnlineTest, TheGiftVideoTakesTwoHoursOffTheWaitOnlyWhenWatched) {
    OpenMenu();
    ASSERT_EQ(HoursLeft(), 5);
    Tap("btnGift", 30);
    Tap("btnGiftYes");
    ASSERT_TRUE(video.showing());
    EXPECT_EQ(video.requestsShown().back().reward, "The gift comes 2 hours sooner");
    video.Skip();
    Frames(2);
    EXPECT_EQ(HoursLeft(), 5) << "a skipped video shortens nothing";

    Tap("btnGiftYes");
    ASSERT_TRUE(video.showing());
    video.Finish();
    Frames(2);
    EXPECT_EQ(HoursLeft(), 3);
    EXPECT_EQ(Gift::instance->GetTimeRemain().minute, 0);
    EXPECT_FALSE(EventsNamed("reward").empty());
}

TEST_F(MenuOnlineTest, TheShareButtonSavesAPictureAndSaysWhere) {
    OpenMenu();
    Tap("btnScreenShot", 12);
    std::vector<std::filesystem::path> written;
    if (std::filesystem::exists(pictures))
        for (const auto& e : std::filesystem::recursive_directory_iterator(pictures))
            if (e.path().extension() == ".png") written.push_back(e.path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(OnlineNotice::Showing(), "Screenshot saved: " + written[0].string());
    ASSERT_EQ(EventsNamed("share").size(), 1u);
}

TEST_F(MenuOnlineTest, TheInviteAnswersOfflineAndOnTheDesktop) {
    DesktopSocial();
    OpenMenu();
    Tap("btnInvite");
    const MissionPopup* popup = MissionPopup::instance.Get();
    ASSERT_TRUE(popup && popup->textInternet);
    EXPECT_TRUE(popup->textInternet->gameObject()->activeInHierarchy())
        << "offline: the no-connection notice";

    Connectivity::Check();
    probe.AnswerAll(true);
    Frames(1);
    Tap("btnInvite");
    EXPECT_EQ(OnlineNotice::Showing(), "Not logged in: this computer has no social network");
}

TEST_F(MenuOnlineTest, WhileABreakCoversTheMenuItsButtonsTakeNoTap) {
    OpenMenu();
    Tap("btnGift", 30);
    Tap("btnGiftYes");
    ASSERT_TRUE(video.showing());
    ServiceCover::Cover("test screen");  // what the reward break's card does while it shows
    Tap("btnGiftNo", 30);
    EXPECT_TRUE(world().Find("ButtonSceneBegin")->GetComponent<MenuButtons>()->IsGiftPanelShown());
    ServiceCover::Uncover("test screen");
    Tap("btnGiftNo", 30);
    EXPECT_FALSE(world().Find("ButtonSceneBegin")->GetComponent<MenuButtons>()->IsGiftPanelShown());
}

}  // namespace
}  // namespace tf::test
