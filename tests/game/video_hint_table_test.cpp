// The video hints' transition table: each state's events and what the resting states read of the
// game (a ready video, one used this level, the probe, the social login).
#include <gtest/gtest.h>

#include "tutorial/video_hint_table.h"

namespace tf {
namespace {

using E = TypeClickVideo;

HintSituation Ready(bool used = false) {
    HintSituation s;
    s.videoReady = true;
    s.videoUsed = used;
    return s;
}
HintSituation Offline() {
    return {};
}
HintSituation OnlineLoggedOut() {
    HintSituation s;
    s.online = true;
    return s;
}
HintSituation LoggedIn() {
    HintSituation s;
    s.online = true;
    s.loggedIn = true;
    return s;
}

TEST(VideoHintTable, EachStateMovesByItsEvents) {
    struct Case {
        int state;
        E event;
        HintSituation s;
        int next;
    };
    const Case cases[] = {
        // The pause panel from rest: the money hint, the shop hint after a video, the social hint
        // online without a video, nothing offline.
        {7, E::clickOnSetting, Ready(), 1},
        {7, E::clickOnSetting, Ready(true), 3},
        {7, E::clickOnSetting, OnlineLoggedOut(), 13},
        {7, E::clickOnSetting, LoggedIn(), 7},
        {7, E::clickOnSetting, Offline(), 7},
        {8, E::clickOnSetting, Ready(), 3},
        {8, E::clickOnSetting, OnlineLoggedOut(), 8},
        // The item bar's shop leads to the Gcoin page with a video ready.
        {7, E::clickShopNow, Ready(), 11},
        {7, E::clickShopNow, Offline(), 7},
        {8, E::clickShopNow, Ready(), 11},
        {8, E::clickShopNow, Offline(), 8},
        {7, E::clickOnShop, Ready(), 7},
        {8, E::sceenVideo, Ready(), 8},
        // The money hint: the video, the shop, or the panel closed.
        {1, E::clickGetMoney, Ready(), 2},
        {1, E::clickOnShop, Ready(), 9},
        {1, E::clickOffSetting, Ready(), 7},
        {1, E::clickShopGcoin, Ready(), 1},
        {2, E::sceenVideo, Offline(), 8},
        {2, E::clickOnSetting, Ready(), 8},
        // The shop hint and the Gcoin page after a video.
        {3, E::clickOnShop, Ready(), 4},
        {3, E::clickOffSetting, Ready(), 8},
        {4, E::clickShopGcoin, Ready(), 5},
        {4, E::clickOffShop, Ready(), 8},
        {5, E::clickGetGcoin, Ready(), 6},
        {5, E::clickShopItem, Ready(), 4},
        {5, E::clickOffShop, Ready(), 8},
        {6, E::clickOffShop, Ready(), 7},
        // The shop from the money hint.
        {9, E::clickShopGcoin, Ready(), 10},
        {9, E::clickOffShop, Ready(), 1},
        {10, E::clickGetGcoin, Ready(), 6},
        {10, E::clickShopItem, Ready(), 9},
        {10, E::clickOffShop, Ready(), 1},
        // The shop from the item bar.
        {11, E::clickShopGcoin, Ready(), 12},
        {11, E::clickOffShop, Ready(), 7},
        {12, E::clickGetGcoin, Ready(), 6},
        {12, E::clickShopItem, Ready(), 11},
        {12, E::clickOffShop, Ready(), 7},
        // The social hint waits for the login or the button.
        {13, E::clickButtonFace, OnlineLoggedOut(), 7},
        {13, E::clickOnShop, OnlineLoggedOut(), 13},
        {13, E::clickOnShop, LoggedIn(), 7},
        // Outside the table.
        {0, E::clickOnSetting, Ready(), -1},
        {14, E::clickOnSetting, Ready(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetStateLogicNext(c.state, c.event, c.s), c.next)
            << "state " << c.state << " on " << TypeClickVideoName(c.event);
}

TEST(VideoHintTable, EventNamesReadBackInTheirStoredOrder) {
    for (int k = 0; k <= static_cast<int>(E::sceenVideo); ++k) {
        TypeClickVideo back;
        ASSERT_TRUE(ParseTypeClickVideo(TypeClickVideoName(static_cast<E>(k)), back)) << k;
        EXPECT_EQ(static_cast<int>(back), k);
    }
    TypeClickVideo none;
    EXPECT_FALSE(ParseTypeClickVideo("clickSomewhere", none));
}

}  // namespace
}  // namespace tf
