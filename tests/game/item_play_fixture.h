// Shared by the item tests that play through the Play scene: a quiet engine with the scene's
// statics reset, a map loaded with stored item counts seeded, and a player's taps and drags on the
// item bar and the field.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/autoplay_screen.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/menu_button_parameter.h"
#include "items/item_button.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/tutorial_state.h"
#include "platform/engine.h"
#include "platform/input/input_script.h"
#include "play/play_scene.h"
#include "progress/current_play.h"
#include "progress/save_item.h"
#include "progress/settings_access.h"
#include "roads/round_controller.h"
#include "support/engine_config.h"

namespace tf::item_testing {

// A spot of open ground on the shipped maps' fields, left of the centre, away from the bar.
inline constexpr Vec3 kOpenGround{0.6f, 0.9f, 0};

class ItemPlayFixture : public ::testing::Test {
  protected:
    ItemPlayFixture() { ResetStatics(); }
    ~ItemPlayFixture() override { ResetStatics(); }

    static void ResetStatics() {
        ButtonGame::instance = nullptr;
        GameController::instance = nullptr;
        GameController::isEndGame = false;
        GameController::numberFirecracker = 0;
        EnemyMoveController::instance = nullptr;
        WaveControllerBase::instance = nullptr;
        MenuButtonParameter::instance = nullptr;
        RoundController::instance = nullptr;
        RoundController::drawPathScript_Lis.clear();
        CurrentPlay::xGcoin = 1;
        CurrentPlay::levelGcoin = 1;
        TutorialState::Reset();
    }

    World& world() { return engine.world(); }

    // Map `map` with `counts` of the items stored; `configure` runs on the scene's ButtonGame
    // before its first frame (to fill seams).
    void Load(int map, const std::map<NameItem, int>& counts = {}, bool firstMapTutorial = false) {
        PlaySceneOptions options;
        options.firstMapTutorial = firstMapTutorial;
        RegisterPlayScene(world(), options);
        WriteSetting(keys::Map(), map);
        for (auto [kind, n] : counts) WriteSetting(keys::ItemCount(kind), n);
        world().LoadScene(kPlayScene);
        engine.RunFrames(2);
        ASSERT_NE(GameController::instance.Get(), nullptr);
        ButtonGame::instance->seams.openShop = [this] { ++shopOpened; };
    }

    static std::string ButtonName(NameItem kind) {
        return "ItemButton" + std::to_string(static_cast<int>(kind) + 1);
    }
    GameObject* ButtonObject(NameItem kind) { return world().Find(ButtonName(kind)); }
    ItemButton& Button(NameItem kind) {
        GameObject* o = ButtonObject(kind);
        EXPECT_NE(o, nullptr) << ButtonName(kind);
        return *o->GetComponent<ItemButton>();
    }
    std::string CountText(NameItem kind) { return Button(kind).tex_NumberItem->text; }

    void Play(const InputScript& script, int frames) {
        engine.input().SetScript(script);
        engine.RunFrames(frames);
    }
    long long Next() { return world().time().frameCount() + 1; }
    // A tap on an object as a player's finger lands on it.
    void Tap(const GameObject& obj, int frames = 10) {
        InputScript s;
        s.Tap(Next(), app::ScreenOf(obj));
        Play(s, frames);
    }
    // Opens the item bar with a tap on its handle and waits until it rests.
    void OpenBar() { Tap(*world().Find("ItemBarHandle"), 60); }
    // A press on the item button, dragged over the field and released at `to`.
    void DragItem(NameItem kind, Vec3 to, int frames = 40) {
        InputScript s;
        s.Drag(Next(), app::ScreenOf(*ButtonObject(kind)), app::ScreenOfField(world(), to), 12);
        Play(s, frames);
    }

    int shopOpened = 0;
    Engine engine{test::QuietEngine()};
};

}  // namespace tf::item_testing
