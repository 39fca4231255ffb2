// What the first-map tutorial tells the parts it steers (the item bar, the drop carriers, the
// firecrackers and the camera), kept here so that they read it without seeing the tutorial.
//
// The tutorial sets these when it starts on map 1 and clears `isRunning` when its last lesson is
// done; the Play scene starts every level from Reset(). While no tutorial runs, map 1 plays
// like any map: the item bar is free and every drop is accepted.
#pragma once

#include <functional>
#include <string>

namespace tf {

struct TutorialState {
    // A tutorial is under way on this map and not finished yet.
    static inline bool isRunning = false;
    // The item bar opens and closes on map 1 only while choseItemIndex > stepItem.
    static inline int stepItem = 5;
    static inline int choseItemIndex = 0;
    // Which item the current item lesson allows: 1 the mine, 2 the bomb, 0 none chosen yet.
    static inline int itemClick = 0;
    // Tutorial.ClickIndex(step): "ChoseItem1ed", "ChoseItem2ed", ... Empty: nobody listens.
    static inline std::function<void(const std::string& step)> clickIndex;
    // Tutorial.OffHandFly(): the air-strike lesson's hand goes.
    static inline std::function<void()> offHandFly;

    static void Reset() {
        isRunning = false;
        stepItem = 5;
        choseItemIndex = 0;
        itemClick = 0;
        clickIndex = nullptr;
        offHandFly = nullptr;
    }
    // The bar's open and close calls do nothing (map 1 only).
    static bool ItemBarLocked() { return isRunning && stepItem >= choseItemIndex; }
    static void Report(const std::string& step) {
        if (clickIndex) clickIndex(step);
    }
};

}  // namespace tf
