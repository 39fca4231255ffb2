// The shop of the real Play scene, through the taps a player makes: the HUD button opens it over
// the paused level, two taps buy an item, a balance that cannot cover the price changes nothing,
// and a tap on empty space with the shop closed slides the item bar.
#include <numeric>
#include <string>
#include <vector>

#include "items/item_counts_display.h"
#include "level/button_shop.h"
#include "level/shop_entries.h"
#include "platform/core/trace.h"
#include "shop_test_fixture.h"

namespace tf::shop_testing {
namespace {

using ShopScene = ShopFixture;

// Prices of entries 1 to 8 in card order. They add up to 27800, so a balance of 30000 buys one of
// each and leaves 2200. The tests that spell out balances use the first two: 1000 - 300 = 700, 500
// - 500 = 0.
constexpr int kPrices[] = {300, 500, 800, 1200, 2000, 3000, 12000, 8000};

TEST_F(ShopScene, TheHudButtonOpensTheShopOverThePausedLevelAndCloseResumesIt) {
    LoadWithGcoin(1000);
    ASSERT_TRUE(Shop().IsAtClosedPosition()) << "every level starts with the shop away";
    TapPanel("Button_Shop");
    EXPECT_TRUE(Shop().isShopOn);
    EXPECT_EQ(Scale(), 0) << "the level pauses while the shop is open";
    EXPECT_EQ(ButtonGame::instance->PauseOwnerType(), ShopController::nameShop);

    // Asserted rather than expected: if the panel had already come to rest, the request below
    // would be a valid close and prove nothing about the slide.
    ASSERT_FALSE(Shop().IsAtOpenPosition()) << "the panel is still sliding";
    Shop().OnOffShop(false);
    EXPECT_TRUE(Shop().isShopOn) << "a request during the slide changes nothing";

    // The slide has to end first, because a close request made during it is ignored.
    Settle();
    ASSERT_TRUE(Shop().IsAtOpenPosition());
    TapPanel(ButtonShop::kClose);
    EXPECT_FALSE(Shop().isShopOn);
    EXPECT_EQ(Scale(), 1) << "closing resumes the level";
    // No Settle() before this tap, so it lands while the panel is still moving and cannot open the
    // shop again.
    TapPanel("Button_Shop");
    EXPECT_FALSE(Shop().isShopOn) << "the HUD button does nothing while the panel slides away";
    Settle();
    EXPECT_TRUE(Shop().IsAtClosedPosition());
}

TEST_F(ShopScene, TheFirstTapMarksAnEntryAndEachFurtherTapBuysOne) {
    LoadWithGcoin(1000);
    OpenShop();
    TapPanel(Entry(1));
    EXPECT_EQ(SaveItem::GetCoin(), 1000) << "the first tap only puts the marker on the entry";
    EXPECT_EQ(Count(1), 0);
    TapPanel(Entry(1));
    EXPECT_EQ(SaveItem::GetCoin(), 700);
    EXPECT_EQ(Count(1), 1);
    // The marker is still on the entry after the first purchase, so this third tap buys at once:
    // 700 - 300 = 400.
    TapPanel(Entry(1));
    EXPECT_EQ(SaveItem::GetCoin(), 400);
    EXPECT_EQ(Count(1), 2);
}

// The cards' owned counts are read each time the shop opens, so an item used on the field since
// the last visit shows there, and again after each purchase.
TEST_F(ShopScene, EachCardShowsTheOwnedCountWhenTheShopOpensAndAfterAPurchase) {
    // Cleared before the load, so the null check further down can be met only by a display that
    // this scene sets up. The fixture clears only the shop controller's instance.
    ItemCountsDisplay::instance = nullptr;
    WriteSetting(keys::ItemCount(NameItem::item3), 4);
    LoadWithGcoin(1000);
    // Items are numbered from 1 and the list from 0, so item 3 reads element 2.
    auto owned = [](int item) {
        return ItemCountsDisplay::instance->lis_TextItem.at(static_cast<size_t>(item - 1))->text;
    };
    OpenShop();
    ASSERT_NE(ItemCountsDisplay::instance.Get(), nullptr);
    ASSERT_EQ(ItemCountsDisplay::instance->lis_TextItem.size(), 8u) << "one count a card";
    EXPECT_EQ(owned(1), "0");
    EXPECT_EQ(owned(3), "4");
    TapPanel(Entry(1));
    TapPanel(Entry(1));
    EXPECT_EQ(owned(1), "1");

    // The item button belongs to the field, so the shop is closed and the level running again
    // before it is tapped.
    TapPanel(ButtonShop::kClose);
    Settle();
    engine.RunFrames(30);  // the item bar, slid in by the shop, comes to rest
    Tap(ButtonOnScreen("ItemButton3"));
    ASSERT_EQ(Count(3), 3) << "the freeze was used on the field";
    // Nothing is bought on this visit, so the change from 4 to 3 on the card can come only from
    // reading the counts at opening.
    OpenShop();
    EXPECT_EQ(owned(3), "3");
}

TEST_F(ShopScene, MovingTheMarkerAwayAndBackNeedsAFurtherTap) {
    LoadWithGcoin(5000);
    OpenShop();
    // Each of these taps lands on an entry without the marker, so it only moves the marker. The
    // balance covers either price, so a lack of Gcoin cannot be why nothing is bought.
    for (int entry : {1, 2, 1}) TapPanel(Entry(entry));
    EXPECT_EQ(SaveItem::GetCoin(), 5000);
    TapPanel(Entry(1));
    EXPECT_EQ(SaveItem::GetCoin(), 4700);
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(Count(2), 0);
}

TEST_F(ShopScene, ABalanceEqualToThePriceBuysAndTheMarkerGoes) {
    // Exactly the price of entry 2: the limit case, where the balance after the purchase is 0 and
    // cannot cover another.
    LoadWithGcoin(500);
    OpenShop();
    TapPanel(Entry(2));
    TapPanel(Entry(2));
    EXPECT_EQ(SaveItem::GetCoin(), 0);
    EXPECT_EQ(Count(2), 1);
    EXPECT_FALSE(Part("ItemEntries/ConfirmMarker").activeSelf());
}

TEST_F(ShopScene, APriceTheBalanceCannotCoverChangesNothingAndFlickersTheGcoinTab) {
    // One below the price of entry 1, the largest balance that must still be refused.
    LoadWithGcoin(299);
    OpenShop();
    // Cleared after the shop is open, so only the taps below can have logged the flicker.
    log::ClearCaptured();
    // With enough Gcoin three taps would mark once and buy twice. Here no tap leaves a marker, so
    // none of them can count as the confirming one.
    for (int i = 0; i < 3; ++i) TapPanel(Entry(1));
    EXPECT_EQ(SaveItem::GetCoin(), 299);
    EXPECT_EQ(Count(1), 0);
    EXPECT_FALSE(Part("ItemEntries/ConfirmMarker").activeSelf());
    EXPECT_NE(log::Captured().find("FlickButtonShopGcoin"), std::string::npos);
    EXPECT_TRUE(Part("FlickerGcoinTab").activeSelf());
    engine.RunFrames(20);
    EXPECT_FALSE(Part("FlickerGcoinTab").activeSelf()) << "the flicker fades out by itself";
}

TEST_F(ShopScene, TheHighlightFlickersOnlyWhenNoMarkerShows) {
    LoadWithGcoin(1000);
    OpenShop();
    TapPanel(Entry(1));  // the marker on an entry the balance covers
    log::ClearCaptured();
    // Entry 7 costs 12000 against a balance of 1000. Since a marker shows, this tap only takes it
    // away; the flicker needs a refused tap with no marker.
    TapPanel(Entry(7));
    EXPECT_EQ(log::Captured().find("FlickButtonShopGcoin"), std::string::npos);
    EXPECT_FALSE(Part("ItemEntries/ConfirmMarker").activeSelf()) << "but the marker goes";
}

TEST_F(ShopScene, OneOfEachItemCostsTheSumOfTheEightPricesEachReported) {
    LoadWithGcoin(30000, 3);
    std::vector<std::string> bought;
    int reportedTotal = 0;
    // The callback writes to the two locals above by reference. The subscription is declared after
    // them, so it is destroyed before they are.
    trace::Subscription listening = trace::Listen([&](const trace::Event& e) {
        if (e.name != "itemBought") return;
        bought.push_back(e.Find("item")->ToJson());
        reportedTotal += static_cast<int>(*e.Find("price")->number());
    });
    OpenShop();
    // The first tap moves the marker to the item, the second buys it. The dearest, item 7, leaves
    // 30000 - 19800 = 10200, enough for item 8 at 8000.
    for (int item = 1; item <= 8; ++item) {
        TapPanel(Entry(item));
        TapPanel(Entry(item));
    }
    EXPECT_EQ(SaveItem::GetCoin(), 30000 - std::accumulate(std::begin(kPrices), std::end(kPrices), 0));
    for (int item = 1; item <= 8; ++item) EXPECT_EQ(Count(item), 1) << "item" << item;
    ASSERT_EQ(bought.size(), 8u);
    EXPECT_EQ(bought.front(), "\"item1\"");
    // Compares the reported prices with what really left the balance, not with the table above.
    EXPECT_EQ(reportedTotal, 30000 - SaveItem::GetCoin());
}

TEST_F(ShopScene, TwoPurchasesReachingAnEntryInOneFrameBuyOnce) {
    LoadWithGcoin(1000);
    OpenShop();
    TapPanel(Entry(1));
    auto* entry = world().Find(Entry(1))->GetComponent<ItemDisplayInShop>();
    // Called directly, with no frame between the calls, which taps could not do. The balance would
    // cover both (1000 - 600), so the second call is not refused for its price.
    entry->BuyItem();
    entry->BuyItem();
    EXPECT_EQ(SaveItem::GetCoin(), 700);
    EXPECT_EQ(Count(1), 1);
}

TEST_F(ShopScene, TheTabsSwapTheEntries) {
    LoadWithGcoin(0);
    OpenShop();
    EXPECT_TRUE(Part("ItemEntries").activeInHierarchy());
    TapPanel(ButtonShop::kGcoinTab);
    EXPECT_FALSE(Part("ItemEntries").activeInHierarchy());
    // Checked in the hierarchy, because a button's own flag can stay on while the tab's group
    // above it is off.
    EXPECT_TRUE(Part("GcoinEntries/B_ItemVideo").activeInHierarchy());
    TapPanel(ButtonShop::kItemTab);
    EXPECT_TRUE(Part("ItemEntries").activeInHierarchy());
    EXPECT_FALSE(Part("GcoinEntries/B_ItemVideo").activeInHierarchy());
}

TEST_F(ShopScene, ABoughtIconFliesToTheItemBarAndIsPutAway) {
    LoadWithGcoin(1000);
    int toggles = 0;
    // Replaced before the shop opens, so the tap on the HUD button is counted too if it ever
    // passes as empty space.
    Shop().seams.toggleItemBar = [&] { ++toggles; };
    OpenShop();
    TapPanel(Entry(1));
    TapPanel(Entry(1));
    const GameObject* target = world().Find("ItemBarTarget");
    const GameObject* icon = world().Find("Icon1");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->parent(), target);
    // One second for the flight. The icon is then switched off and not destroyed, as the pointer
    // is still read below.
    engine.RunFrames(60);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(toggles, 0) << "taps inside the shop never count as taps on empty space";
}

TEST_F(ShopScene, ATapOnEmptySpaceTogglesTheItemBarOnlyWhileNothingElseHoldsTheTap) {
    LoadWithGcoin(0);
    int toggles = 0;
    bool menuShown = false;
    Shop().seams.toggleItemBar = [&] { ++toggles; };
    Shop().seams.isActionMenuShown = [&] { return menuShown; };
    const Vec2 empty = OnScreen("Main Camera", {0.5f, 0.3f, 0});
    Tap(empty);
    EXPECT_EQ(toggles, 1);
    menuShown = true;
    Tap(empty);
    EXPECT_EQ(toggles, 1) << "not while the action menu is shown";
    menuShown = false;

    // The drag starts at the point that counted as a tap above, so only its movement of 120 can
    // make the difference.
    InputScript drag;  // a drag is no tap
    drag.Drag(NextFrame(), empty, empty + Vec2{120, 0}, 6);
    Play(drag, 10);
    EXPECT_EQ(toggles, 1);

    // The first call opens the settings panel and the second closes it. No frame runs between the
    // second call and the scripted tap.
    ButtonGame::instance->ButtonSetting();
    engine.RunFrames(2);
    ButtonGame::instance->ButtonSetting();
    InputScript tap;  // pressed in the frame right after the settings panel closed
    tap.Tap(NextFrame(), empty);
    Play(tap, 4);
    EXPECT_EQ(toggles, 1) << "the frame after the settings panel closed is lost";
    // The same point works again a few frames later, so only the tap right after closing is lost.
    Tap(empty);
    EXPECT_EQ(toggles, 2);
}

}  // namespace
}  // namespace tf::shop_testing
