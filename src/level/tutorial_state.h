// What the first-map tutorial tells the parts it steers (the controls, the item bar, the drop
// carriers, the firecrackers and the camera), kept here so that they read it without seeing the
// tutorial, and how they report to it.
//
// The Play scene starts every level from Reset(); the tutorial sets `isRunning` when it starts on
// map 1 and clears it when its last item lesson is done. On any other map every flag keeps its
// initial value and every report goes nowhere: the map plays as if there were no tutorial.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

namespace tf {

// What the lessons wait for on the field. The minigun, the tutorial and the content check of
// map 1's waves all read these, so that the waves always bring what the lessons wait for.
namespace lesson_needs {
// Hellfire: at least this many enemies in the minigun's range, as many of them above this health.
inline constexpr int kHellfireEnemies = 3;
inline constexpr float kHellfireHealth = 88;
// Weakest target: an enemy in range this much weaker than the minigun's target.
inline constexpr float kWeakerBy = 100;
// Mine: more than one enemy near a check point. Bomb: as many, and above this health.
inline constexpr int kItemEnemies = 2;
inline constexpr float kBombHealth = 68;
// Air strike: one enemy above this health near its check point.
inline constexpr float kAirStrikeHealth = 268;
}  // namespace lesson_needs

struct TutorialState {
    // A tutorial is under way on this map and its item lessons are not all done.
    static inline bool isRunning = false;
    // All item lessons are done (only the air-strike lesson may still come).
    static inline bool isTutorialFinish = false;
    // A lesson shows the hand and holds the game: most input elsewhere is blocked.
    static inline bool isTutorial = false;
    // A hellfire or target lesson points at a menu button: upgrading is blocked.
    static inline bool isTutorialHellFireTarget = false;
    // The hand was shown at least once; the slow firecracker reads it.
    static inline bool isFireCrackerNormal = false;
    // The add-firecracker prompt shows (too few firecrackers for the enemies near the base).
    static inline bool isAddFireCracker = false;
    // The air-strike lesson shows.
    static inline bool isTutoFly = false;
    // The item bar opens and closes on map 1 only while choseItemIndex > stepItem.
    static inline int stepItem = 5;
    static inline int choseItemIndex = 0;
    // Which item the current item lesson allows: 1 the mine, 2 the bomb, 0 none chosen yet.
    static inline int itemClick = 0;
    // The minigun lessons' step, shared by every minigun: 0 tap it, 1 upgrade taught, 2 tap it
    // for the hellfire, 3 hellfire taught, 4 tap it for the target, 5 target modes taught.
    static inline int minigunClickIndex = 0;
    // A minigun lesson asks every minigun to close its action menu.
    static inline bool isStopMinigunMenus = false;

    // Tutorial.ClickIndex(step): "Update", "Updated", "ChoseItem1ed", ...
    static inline std::function<void(const std::string& step)> clickIndex;
    // Tutorial.ClickIndex(ChoseFirecracker, position): the hand on a minigun.
    static inline std::function<void(Vec3 position)> choseFirecracker;
    // Tutorial.ResetFix(): the add-firecracker prompt ends.
    static inline std::function<void()> resetFix;
    // Tutorial.TutorialItem(): the item lessons begin to wait for their enemies.
    static inline std::function<void()> tutorialItem;
    // Tutorial.AddFireCrackerNotFix(): the placement hand again.
    static inline std::function<void()> addFireCrackerNotFix;
    // Tutorial.OffHandFly(): the air-strike lesson's hand goes.
    static inline std::function<void()> offHandFly;
    // Where the tutorial hand points now, when it shows.
    static inline std::function<bool(Vec3& at)> handPosition;

    static void Reset() {
        isRunning = false;
        isTutorialFinish = false;
        isTutorial = false;
        isTutorialHellFireTarget = false;
        isFireCrackerNormal = false;
        isAddFireCracker = false;
        isTutoFly = false;
        stepItem = 5;
        choseItemIndex = 0;
        itemClick = 0;
        minigunClickIndex = 0;
        isStopMinigunMenus = false;
        clickIndex = nullptr;
        choseFirecracker = nullptr;
        resetFix = nullptr;
        tutorialItem = nullptr;
        addFireCrackerNotFix = nullptr;
        offHandFly = nullptr;
        handPosition = nullptr;
    }
    // The bar's open and close calls do nothing (map 1 only).
    static bool ItemBarLocked() { return isRunning && stepItem >= choseItemIndex; }
    // The item bar has been reached by the lessons and the tutorial is not finished.
    static bool AtItemStep() { return isRunning && choseItemIndex >= stepItem; }
    // While a lesson of the item phase shows, the camera and the minigun menus are held.
    static bool HoldsItemPhase() { return isTutorial && choseItemIndex != 0; }
    static void Report(const std::string& step) {
        if (clickIndex) clickIndex(step);
    }
    static void Run(const std::function<void()>& call) {
        if (call) call();
    }
};

}  // namespace tf
