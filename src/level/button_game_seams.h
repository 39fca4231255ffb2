// What the Play-scene controls ask of the parts built around them (shop, information board,
// tutorials, item charges, end panel, video hints, mission pop-up, Menu scene). The Play-scene
// builder fills them in; an empty query answers false and an empty call does nothing. They must
// reach their objects through handles or static instances, never raw pointers.
#pragma once

#include <functional>
#include <string>

namespace tf {

class GameObject;

struct ButtonGameSeams {
    using Query = std::function<bool()>;
    using Call = std::function<void()>;

    Query isShopOpen;              // the shop panel is open
    Query isShopAtClosedPosition;  // the shop panel rests within 0.2 of its closed position
    Call openShop;                 // OnOffShop(true)
    Query isInformationShowing;    // the information board is showing
    Call setOnOffObjNote;          // the information board's note handling
    Call showBoardInformation;
    Query isTutorialItem6;            // the hellfire-item tutorial runs
    Query isTutorialRunning;          // the first-map tutorial runs
    Query isTutorialBeforeAirStrike;  // ... and has not reached its air-strike step
    Query isBombCharged;              // at least one bomb is charged
    Query isFlyCharged;               // the air strike is charged
    Call callFirecrackerFly;          // the bomb and air-strike recharges start
    // A placer CreateObj made: the bomb's and air strike's carriers get their completion calls.
    std::function<void(GameObject& placer)> hookPlacer;
    Call pauseGameToSetting;          // the settings panel opens or closes (end panel)
    Call setOnTutorialButtonSetting;  // the video hint hears that the screen was touched
    Call checkInternet;               // the connectivity probe
    std::function<void(const std::string& state)> setVideoHintState;  // "clickGetMoney", ...
    Call heartsTextNormalColour;
    Call setStarMissionLeft;  // the mission pop-up: the map was left unfinished
};

// Runs a seam if it is set.
inline bool AskSeam(const ButtonGameSeams::Query& q) {
    return q && q();
}
inline void RunSeam(const ButtonGameSeams::Call& c) {
    if (c) c();
}

}  // namespace tf
