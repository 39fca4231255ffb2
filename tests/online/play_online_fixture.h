// The Play scene with the online services as a run of the game has them (their kept objects made
// at start), on test forms: a scripted video, a scripted probe, the desktop's game services with
// a fixed date, the desktop's or the test social network, and a screen share into a folder of the
// test's own. Taps go through the real input route, at an object's place on screen as the camera
// that shows it sees it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "enemies/enemy_move_controller.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "online/connectivity.h"
#include "online/heart_video.h"
#include "online/online_notice.h"
#include "online/online_objects.h"
#include "online/progress_publisher.h"
#include "online/rewarded_videos.h"
#include "online/service_cover.h"
#include "online/social.h"
#include "online_events.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input_script.h"
#include "platform/services/connectivity_probe.h"
#include "platform/services/game_services.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/screen_share.h"
#include "platform/services/social_network.h"
#include "platform/services/test_social_network.h"
#include "play/mission_popup.h"
#include "play/play_scene.h"
#include "progress/current_play.h"
#include "progress/settings_access.h"
#include "support/captured_log.h"
#include "support/engine_config.h"

namespace tf::test {

inline constexpr const char* kHudCamera = "cameraButtonFireCreacker1";
inline constexpr const char* kPanelCamera = "cameraButtonFireCreacker";

class PlayOnlineTest : public ::testing::Test {
  protected:
    explicit PlayOnlineTest(bool video = false) : engine(QuietEngine(EngineConfig{}.seed, video)) {
        ButtonGame::instance = nullptr;
        GameController::instance = nullptr;
        GameController::isEndGame = false;
        EnemyMoveController::instance = nullptr;
        WaveControllerBase::instance = nullptr;
        CurrentPlay::xGcoin = 1;
        games.today = [] { return std::string("2027-03-04"); };
        ProgressPublisher::today = games.today;
        games.presenter = [this](const std::string& id) {
            boardsShown.push_back(id);
            if (showRecords) showRecords();
        };
        pictures = std::filesystem::temp_directory_path() /
                   ("tallowfort-pictures-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        share = MakeDesktopShare([this](const std::string& path) { return engine.SaveScreenshot(path); },
                                 pictures.string());
        shareInstalled = std::make_unique<ScopedService<ScreenShare>>(*share);
    }
    ~PlayOnlineTest() override {
        ProgressPublisher::today = LocalDate;
        ServiceCover::Reset();
        SocialManager::ResetForTests();
        GameController::isEndGame = false;
        CurrentPlay::xGcoin = 1;
        std::filesystem::remove_all(pictures);
    }

    World& world() { return engine.world(); }
    void Frames(int n) { engine.RunFrames(n); }
    long long NextFrame() { return world().time().frameCount() + 1; }
    GameController& Level() { return *GameController::instance; }
    ButtonGame& Controls() { return *ButtonGame::instance; }

    // The online objects of a run, then map `map` as choosing it would build it; videos may be
    // offered at once (the scene's own hold-back is what other tests check).
    void LoadMap(int map = 1) {
        CreateOnlineServiceObjects(world());
        RegisterPlayScene(world());
        WriteSetting(keys::Map(), map);
        world().LoadScene(kPlayScene);
        engine.RunFrames(2);
        ASSERT_NE(GameController::instance.Get(), nullptr);
        ASSERT_NE(ButtonGame::instance.Get(), nullptr);
        ASSERT_NE(RewardedVideos::instance.Get(), nullptr);
        RewardedVideos::instance->SetTimeLoad(0);
        GameController::instance->OffHand();
        engine.RunFrames(1);
    }
    // The probe's answer: the device online or not.
    void SetOnline(bool online) {
        Connectivity::Check();
        probe.AnswerAll(online);
        Frames(1);
        ASSERT_EQ(Connectivity::IsOnline(), online);
    }

    // Where `object` shows on screen through the camera named `camera`.
    Vec2 OnScreen(const std::string& object, const std::string& camera) {
        GameObject* o = world().Find(object);
        GameObject* cam = world().Find(camera);
        EXPECT_NE(o, nullptr) << object;
        EXPECT_NE(cam, nullptr) << camera;
        return o && cam ? cam->GetComponent<Camera>()->WorldToScreen(o->position()) : Vec2{};
    }
    void TapAt(Vec2 at, int frames = 4) {
        engine.input().SetScript(InputScript().Tap(NextFrame(), at));
        Frames(frames);
    }
    void Tap(const std::string& object, const std::string& camera, int frames = 4) {
        TapAt(OnScreen(object, camera), frames);
    }
    void Back() {
        engine.input().SetScript(InputScript().Back(NextFrame()));
        Frames(3);
    }
    // Opens the settings panel with its button, as a player would.
    void OpenSettings() {
        ASSERT_TRUE(Controls().buttonSetting);
        TapAt(world()
                  .Find(kPanelCamera)
                  ->GetComponent<Camera>()
                  ->WorldToScreen(Controls().buttonSetting->position()));
        ASSERT_TRUE(Controls().isSetting);
    }
    bool Shown(const std::string& object) {
        const GameObject* o = world().Find(object);
        return o && o->activeInHierarchy();
    }
    bool SawEvent(const std::string& line) const { return traced.Saw(line); }
    std::string InternetNotice() {
        const MissionPopup* popup = MissionPopup::instance.Get();
        const TextRenderer* text = popup ? popup->textInternet.Get() : nullptr;
        return text && text->gameObject()->activeInHierarchy() && text->color.a > 0 ? text->text : "";
    }

    CapturedLog log;
    Engine engine;
    ScriptedVideo video;
    ScriptedProbe probe;
    DesktopGameServices games;
    ScopedService<RewardedVideo> videoInstalled{video};
    ScopedService<HttpProbe> probeInstalled{probe};
    ScopedService<GameServices> gamesInstalled{games};
    std::filesystem::path pictures;
    std::unique_ptr<ScreenShare> share;
    std::unique_ptr<ScopedService<ScreenShare>> shareInstalled;
    std::function<void()> showRecords;
    std::vector<std::string> boardsShown;
    TracedEvents traced;
};

}  // namespace tf::test
