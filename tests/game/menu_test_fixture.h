// Shared by the Menu tests: an engine without video (or headless with it, for pictures), the
// statics the Menu reads back at their launch values, the real Menu scene with services that
// record what was asked of them, a stand-in Play scene, and taps on Menu objects.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gift/gift.h"
#include "gift/real_clock.h"
#include "level/game_data.h"
#include "level/load_scene_play.h"
#include "menu/map_board.h"
#include "menu/menu_board_layout.h"
#include "menu/menu_buttons.h"
#include "menu/menu_scene.h"
#include "menu/set_animation_next_scene.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "play/mission_popup.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"
#include "sound/menu_sound.h"
#include "support/captured_log.h"

namespace tf::menu_testing {

inline constexpr const char* kPlayMarker = "PlaySceneMarker";
// The board's opening animation and its settling, in frames, with room to spare.
inline constexpr int kOpenFrames = 45;
// The closing curtain, up to the scene load.
inline constexpr int kCloseFrames = 40;

inline void ResetMenuStatics() {
    GameData::isBonus = true;
    CurrentPlay::xGcoin = 1;
    CurrentPlay::levelGcoin = 1;
    GameData::isSetSelectLevelMap = false;
    GameState::userSprite.reset();
    GameState::lisObjFriend.clear();
    GameState::actionSetTarget = nullptr;
    GameData::isBackFromGamePlay = false;
    MapBoard::targetOld = -1;
    MissionPopup::isStartGame = true;
}

// What the Menu asked of the services around it.
struct Asked {
    int checks = 0;
    int logins = 0;
    int invites = 0;
    int shares = 0;
    int giftVideos = 0;
    int quits = 0;
    std::vector<std::string> urls;
    bool connected = false;
    bool loggedIn = false;
};

class MenuTest : public ::testing::Test {
  protected:
    explicit MenuTest(bool video = false) : engine(Config(video)), clockScope_(clock) { ResetMenuStatics(); }
    ~MenuTest() override { ResetMenuStatics(); }

    static EngineConfig Config(bool video) {
        EngineConfig c;
        c.noVideo = !video;
        c.mute = true;
        c.memorySettings = true;
        return c;
    }

    World& world() { return engine.world(); }

    MenuSceneOptions Options() {
        MenuSceneOptions o;
        o.design.boardPixelsPerUnit = pictures ? 150 : 0;
        o.playableMaps = playableMaps;
        MenuServices& s = o.services;
        s.checkInternet = [this] { ++asked.checks; };
        s.isConnected = [this] { return asked.connected; };
        s.isSocialLoggedIn = [this] { return asked.loggedIn; };
        s.socialLogin = [this](MenuServices::Callback onLoggedIn) {
            ++asked.logins;
            asked.loggedIn = true;
            onLoggedIn();
        };
        s.inviteFriends = [this](MenuServices::Callback) { ++asked.invites; };
        s.shareScreenshot = [this](MenuServices::Callback) { ++asked.shares; };
        s.showGiftVideo = [this](MenuServices::Callback) { ++asked.giftVideos; };
        s.openUrl = [this](const std::string& url) {
            asked.urls.push_back(url);
            return true;
        };
        s.quit = [this] { ++asked.quits; };
        return o;
    }

    // Registers the scenes and builds `scene` ("Menu" or the start scene) now.
    void Open(const char* scene = kMenuScene) {
        RegisterMenuScenes(world(), Options());
        RegisterLoadingScene(world());
        world().RegisterScene("GamePlay", [](World& w) { w.CreateObject(kPlayMarker); });
        world().LoadScene(scene);
        world().EndFrame();
        engine.RunFrames(1);  // the starts
    }

    MapBoard& Board() { return *MapBoard::instance; }
    MenuButtons& Controls() { return *world().Find("ButtonSceneBegin")->GetComponent<MenuButtons>(); }
    GameObject* Button(int map) { return Board().MapButton(map); }
    bool Tappable(int map) {
        const auto* c = Button(map)->GetComponent<Collider2D>();
        return c && c->enabled();
    }
    std::shared_ptr<const Picture> Look(GameObject* o) { return o->GetComponent<SpriteRenderer>()->picture; }
    std::shared_ptr<const Picture> StarLook(int map) { return Look(Button(map)->GetChild(0)); }
    bool StarHolderShown(int map) { return Button(map)->GetChild(1)->activeSelf(); }
    GameObject& Target() { return *Board().objectTarget; }
    bool InPlay() { return world().Find(kPlayMarker) != nullptr; }
    bool BoardOpen() {
        const SetAnimationNextScene* frame = SetAnimationNextScene::instance.Get();
        return frame && frame->isSelectMap;
    }

    // --- Input, in screen pixels through the Menu's camera.
    Vec2 ScreenOf(const GameObject& o) { return Controls().cameraView->WorldToScreen(o.position()); }
    long long Next() { return world().time().frameCount() + 1; }
    void Play(const InputScript& script, int frames) {
        engine.input().SetScript(script);
        engine.RunFrames(frames);
    }
    // A tap's release comes two frames after its press, so at least three frames run.
    void Tap(Vec2 screen, int frames = 4) { Play(InputScript().Tap(Next(), screen), std::max(frames, 3)); }
    void Tap(const GameObject& o, int frames = 4) { Tap(ScreenOf(o), frames); }
    void Back(int frames = 2) { Play(InputScript().Back(Next()), frames); }
    void OpenBoard() {
        Tap(*world().Find("ButtonPlay"), kOpenFrames);
        ASSERT_TRUE(BoardOpen());
    }

    test::CapturedLog log;
    Engine engine;
    FixedClock clock{{2025, 6, 1, 12, 0, 0}};
    Asked asked;
    bool pictures = false;
    int playableMaps = 10;

  private:
    ScopedRealClock clockScope_;
};

}  // namespace tf::menu_testing
