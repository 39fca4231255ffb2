// The video hints' events and their transition table, apart from the scene: which state an event
// leads to, given what the table reads of the game (a video ready, one used this level, the
// connectivity probe, the social network's login).
#pragma once

#include <string>

namespace tf {

// What the rest of the Play scene reports, in their stored order.
enum class TypeClickVideo {
    clickOnSetting,   // the pause panel is shown
    clickOffSetting,  // the pause panel is closed
    clickOnShop,      // the shop opens
    clickOffShop,     // the shop closes
    clickShopGcoin,   // the shop's Gcoin page is chosen
    clickShopItem,    // the shop's item page is chosen
    clickGetGcoin,    // the shop's Gcoin video entry started its video
    clickGetMoney,    // the pause panel's get-money button started the money video
    clickShopNow,     // the item bar opens the shop
    clickButtonFace,  // the social-page button is pressed while logged in
    sceenVideo,       // the money video has paid out
};

// The event of that name ("clickOnShop", ...), if any; and the name of an event.
bool ParseTypeClickVideo(const std::string& name, TypeClickVideo& type);
const char* TypeClickVideoName(TypeClickVideo type);

struct HintSituation {
    bool videoReady = false;  // a video is ready and the hold-back has passed
    bool videoUsed = false;   // a video was used this level (the HUD's isBuyOnce)
    bool online = false;      // the connectivity probe came back without an error
    bool loggedIn = false;    // logged in to the social network
};

inline constexpr int kFirstHintState = 1, kLastHintState = 13;
inline constexpr int kHintStartState = 7;

// The state after `event` in `state` (1..13); -1 for a state outside 1..13.
int GetStateLogicNext(int state, TypeClickVideo event, const HintSituation& s);

}  // namespace tf
