// The game's fixed tables and the few flags that must outlast a scene change. Everything here is
// static: the fields live for the running process and start from these values at each launch;
// what must survive a restart is in the settings store.
#pragma once

#include <string>

#include "level/information_enemy.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/text_renderer.h"
#include "progress/current_play.h"

namespace tf {

// Stored by name ("normal", "hard", "veryHard"), so the names are part of saved data.
enum class EnumLevelMap { normal = 0, hard = 1, veryHard = 2 };

// The stored name of a difficulty; empty for a value outside the enumeration.
std::string LevelMapName(EnumLevelMap levelMap);

class GameData {
  public:
    GameData() = delete;

    // The line of the information board that is highlighted; empty once that scene is gone.
    static inline Handle<TextRenderer> tex_ObjChosenInformation;
    // While true the Menu scene shows the bonus-map marker.
    static inline bool isBonus = true;
    // Set by the Play scene's back button: the Menu then opens with the board already open.
    static inline bool isBackFromGamePlay = false;
    // True while the Menu scene's difficulty choice is open.
    static inline bool isSetSelectLevelMap = false;
    // The build spot the firecracker being placed was dropped on.
    static inline Handle<GameObject> objPutFirecracker;
    // Firecracker kind (1..6) selected on the information board.
    static inline int indexChooseFC = 1;

    // The address shared with a screenshot and opened by "Rate Game": the game's store page.
    static std::string linkShareAndroid();

    // --- Difficulty.
    // Sets levelGcoin to match and stores the choice under "LevelMap".
    static void SetLevelMap(EnumLevelMap levelMap);
    // The stored choice, updating levelGcoin to match. With nothing (or nothing sensible) stored
    // it answers normal and leaves levelGcoin as it is.
    static EnumLevelMap GetLevelMap();

    // --- Permanent firecracker levels, bought with Gcoin. A kind's multiplier starts at 1 and
    // grows by the kind's step with each level, up to level 4.
    static float GetLevelMultiplierFC(int index);
    static float GetMultiplierFC(int index);
    static void AddLevelFC(int index);
    static int GetLevelIndex(int index);  // 0..4
    // Damage bonus of any permanent level: 1.4 from level 1 on, else 1.
    static float GetMultiplierDamage(int index);

    // --- Names and board figures. Out-of-range numbers fall back to kind 6 and enemy kind 16.
    static std::string GetNameFC(int index);
    static InformationEnemy GetInformationEnemy(int index);

    // --- Special maps.
    // A random map for a gift play: 10..48 once more than 10 maps are open, else 2..18.
    static int GetMapGift();
    // The bonus map's number, by which the level controller and enemies recognise it.
    static int GetMapBonusIndex() { return 50; }

    static constexpr int kMaxLevelFC = 4;
};

}  // namespace tf
