// What the shop asks of the Play-scene parts built around it: the item bar, the video hints, the
// first-map tutorial, the firecracker action menu and the online services. The Play-scene
// builder fills them in; an empty query answers false and an empty call does nothing. They must
// reach their objects through handles or static instances, never raw pointers.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "level/button_game_seams.h"  // AskSeam, RunSeam
#include "platform/core/math.h"
#include "progress/name_item.h"

namespace tf {

struct ShopSeams {
    using Query = std::function<bool()>;
    using Call = std::function<void()>;

    // --- The item bar.
    Call showItemBar;    // ChoseItem.OnItem: the bar slides in
    Call toggleItemBar;  // ChoseItem.OnOffAutoItem: a tap on empty space slides it in or out
    // Where the button of `item` on the bar shows, in the shop panel's world (a bought icon flies
    // there); nothing while there is no such button.
    std::function<std::optional<Vec3>(NameItem item)> itemBarPlace;
    // The count label of `item` on the bar shows the stored count.
    std::function<void(NameItem item)> refreshItemCount;
    // The owned counts on the shop's item cards show the stored counts.
    Call showOwnedCounts;

    // --- Around the level.
    Query isActionMenuShown;     // the firecracker action menu is shown (or on its way in)
    Query isTutorialAtItemStep;  // map 1: the tutorial is unfinished and has reached its item step
    Call tutorialItemBarOpened;  // ... and hears that the bar was opened
    std::function<void(const std::string& state)> setVideoHintState;  // "clickOnShop", ...

    // --- Online: the video that pays Gcoin.
    Call checkInternet;  // starts a connectivity probe
    Query isOnline;      // the last probe reached the network
    Query isGcoinVideoReady;
    // Shows the video; `reward` runs once it was watched to the end. False when none was shown.
    std::function<bool(std::function<void()> reward)> showGcoinVideo;
    Call showNoConnectionNotice;
    // The counter of the Gcoin label plays its gain of `gcoin`.
    std::function<void(int gcoin)> animateGcoinGain;
};

}  // namespace tf
