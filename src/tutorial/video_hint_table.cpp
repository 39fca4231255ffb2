#include "tutorial/video_hint_table.h"

#include <array>

#include "tutorial/names_of.h"

namespace tf {

namespace {

using E = TypeClickVideo;

constexpr std::array<const char*, 11> kNames = {
    "clickOnSetting", "clickOffSetting", "clickOnShop",  "clickOffShop",    "clickShopGcoin", "clickShopItem",
    "clickGetGcoin",  "clickGetMoney",   "clickShopNow", "clickButtonFace", "sceenVideo"};

// The resting states 7 (no video used) and 8 (after one): the pause panel and the shop bar's shop
// lead towards the videos when one is ready.
int FromRest(int state, E event, const HintSituation& s) {
    if (event == E::clickShopNow) return s.videoReady ? 11 : state;
    if (event != E::clickOnSetting) return state;
    if (state == 8) return s.videoReady ? 3 : 8;
    if (s.videoReady) return s.videoUsed ? 3 : 1;
    return !s.videoReady && s.online && !s.loggedIn ? 13 : 7;
}

// The hint states' moves; an event not listed for a state keeps it.
struct Move {
    int state;
    E event;
    int next;
};
constexpr Move kMoves[] = {
    // The get-money hint on the pause panel.
    {1, E::clickOnShop, 9},
    {1, E::clickGetMoney, 2},
    {1, E::clickOffSetting, 7},
    // After a video: the shop button, its Gcoin page, the get-Gcoin entry.
    {3, E::clickOnShop, 4},
    {3, E::clickOffSetting, 8},
    {4, E::clickShopGcoin, 5},
    {4, E::clickOffShop, 8},
    {5, E::clickOffShop, 8},
    {5, E::clickGetGcoin, 6},
    {5, E::clickShopItem, 4},
    // The shop opened from the get-money hint.
    {9, E::clickShopGcoin, 10},
    {9, E::clickOffShop, 1},
    {10, E::clickOffShop, 1},
    {10, E::clickGetGcoin, 6},
    {10, E::clickShopItem, 9},
    // The shop opened from the item bar.
    {11, E::clickOffShop, 7},
    {11, E::clickShopGcoin, 12},
    {12, E::clickOffShop, 7},
    {12, E::clickGetGcoin, 6},
    {12, E::clickShopItem, 11},
};

}  // namespace

bool ParseTypeClickVideo(const std::string& name, TypeClickVideo& type) {
    return ValueOfName(kNames, name, type);
}

const char* TypeClickVideoName(TypeClickVideo type) {
    const auto k = static_cast<size_t>(type);
    return k < kNames.size() ? kNames[k] : "?";
}

int GetStateLogicNext(int state, TypeClickVideo event, const HintSituation& s) {
    if (state < kFirstHintState || state > kLastHintState) return -1;
    switch (state) {
        case 2:  // the money video started: whatever comes next, back to rest after a video
            return 8;
        case 6:  // the Gcoin video started
            return 7;
        case 7:
        case 8:
            return FromRest(state, event, s);
        case 13:
            return event == E::clickButtonFace || s.loggedIn ? 7 : 13;
        default:
            break;
    }
    for (const Move& m : kMoves)
        if (m.state == state && m.event == event) return m.next;
    return state;
}

}  // namespace tf
