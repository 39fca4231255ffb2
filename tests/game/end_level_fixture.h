// Shared by the mission pop-up and end-panel tests: a level controller with its controls and
// end panel built the way the Play scene builds them, the mission pop-up on the same world, and
// readers for what the panel shows.
#pragma once

#include <string>
#include <vector>

#include "level/button_game.h"
#include "level_test_fixture.h"
#include "play/end_level_panel.h"
#include "play/end_panel_scene.h"
#include "play/mission_popup.h"
#include "progress/game_state.h"
#include "progress/save_item.h"
#include "progress/settings_access.h"

namespace tf::end_level_testing {

inline void ResetPanelStatics() {
    MissionPopup::instance = nullptr;
    MissionPopup::isStartGame = true;
    EndLevelPanel::instance = nullptr;
    ButtonGame::instance = nullptr;
}

// Stars of maps 1..stars.size() of the difficulty in force.
inline void StoreStars(const std::vector<int>& stars) {
    for (size_t m = 0; m < stars.size(); ++m) GameState::SetStar(static_cast<int>(m + 1), stars[m]);
}

class EndLevelTest : public level_testing::LevelTest {
  protected:
    EndLevelTest() { ResetPanelStatics(); }
    ~EndLevelTest() override { ResetPanelStatics(); }

    // Map `map` of `maps` test maps (whose enemies never come), the controls awake, the panel
    // built; `configure` runs last, before the controller wakes.
    template <class Configure>
    GameController* MakeLevel(int map, int maps, Configure configure) {
        WriteSetting(keys::Map(), map);
        TestMapConfig quiet;
        quiet.releaseAtStart = false;
        return MakeController(
            [&](GameController& c) {
                GameObject* holder = world.CreateObject("ButtonGame");
                holder->SetActive(false);
                controls = holder->AddComponent<ButtonGame>();
                controls->services.isRewardedVideoReady = [this] { return videoReady; };
                controls->services.isGiftVideoReady = [this] { return videoReady; };
                holder->SetActive(true);
                c.seams.pauseGame = ButtonGamePauseSeam();
                BuildEndPanel(world, c);
                configure(c);
            },
            maps, quiet);
    }
    GameController* MakeLevel(int map, int maps = 3) {
        return MakeLevel(map, maps, [](GameController&) {});
    }

    // Wins the level with `hearts` hearts left of 30, then lets the end sequence begin.
    void Win(GameController& gc, int hearts) {
        gc.hearts = hearts;
        gc.YouWin();
        Step();
    }

    GameObject* Panel(const GameController& gc) const { return gc.youLose.Get(); }
    GameObject* ButtonGroup(const GameController& gc) const { return Panel(gc)->GetChild(0)->GetChild(0); }
    GameObject* SecondGroup(const GameController& gc) const { return Panel(gc)->GetChild(0)->GetChild(1); }
    std::vector<std::string> ButtonNames(const GameController& gc) const {
        std::vector<std::string> names;
        for (const auto& child : ButtonGroup(gc)->children()) names.push_back(child->name());
        return names;
    }
    std::string FirstButtonText(const GameController& gc) const {
        return ButtonGroup(gc)->GetChild(0)->GetComponentInChildren<TextRenderer>()->text;
    }
    std::shared_ptr<const Picture> BoardPicture(const GameController& gc) const {
        return Panel(gc)->GetChild(0)->GetComponent<SpriteRenderer>()->picture;
    }
    int StarsShown(const GameController& gc) const {
        int shown = 0;
        for (const auto& star : Panel(gc)->GetChild(1)->children()) shown += star->activeSelf() ? 1 : 0;
        return shown;
    }

    ButtonGame* controls = nullptr;
    bool videoReady = false;
};

}  // namespace tf::end_level_testing
