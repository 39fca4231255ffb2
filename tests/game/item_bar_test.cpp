// The item bar as a player uses it on a map: the handle slides it, counts and "+", drops that
// cost an item only when they succeed, the two items that act on release, the map gift and the
// tutorial map's free counts.
#include <algorithm>
#include <string>

#include "item_play_fixture.h"
#include "items/item_names.h"
#include "items/map_gift.h"

namespace tf::item_testing {
namespace {

class ItemBarTest : public ItemPlayFixture {
  protected:
    // The objects tagged ToBuy are the carriers that follow the finger during a drag; a count of 0
    // means none was left behind.
    int ToBuyCount() { return static_cast<int>(world().FindAllWithTag("ToBuy").size()); }
    Vec3 BarAt() { return world().Find("ItemBar")->position(); }
    // The name must exist in the loaded scene, since the result of Find is used without a check.
    Vec3 Place(const char* name) { return world().Find(name)->position(); }
};

TEST_F(ItemBarTest, TheHandleSlidesTheBarInAndOut) {
    Load(3);
    EXPECT_LT(Distance2D(BarAt(), Place("PosOffItem")), 0.01f) << "the bar starts closed";
    OpenBar();
    EXPECT_TRUE(ItemButton::bar->isEnableItem);
    EXPECT_LT(Distance2D(BarAt(), Place("PosEnableItem")), ItemButton::kAtPlace);
    // The same press on the handle toggles the bar, so the second OpenBar closes it.
    OpenBar();
    EXPECT_FALSE(ItemButton::bar->isEnableItem);
    EXPECT_LT(Distance2D(BarAt(), Place("PosOffItem")), ItemButton::kAtPlace);
}

// A tap on empty ground slides the bar; a tap on a HUD button does not, even on the wave button,
// which switches its collider off as it answers the press.
TEST_F(ItemBarTest, ATapOnTheWaveButtonLeavesTheBarOpenAndOneOnOpenGroundClosesIt) {
    Load(3);
    OpenBar();
    // The 60 frames give a slide that was wrongly started time to move the bar, so the place check
    // below would notice it.
    Tap(*world().Find("ButtonWave"), 60);
    EXPECT_TRUE(ItemButton::bar->isEnableItem);
    EXPECT_LT(Distance2D(BarAt(), Place("PosEnableItem")), ItemButton::kAtPlace);
    InputScript tap;
    tap.Tap(Next(), app::ScreenOfField(world(), kOpenGround));
    Play(tap, 60);
    EXPECT_LT(Distance2D(BarAt(), Place("PosOffItem")), ItemButton::kAtPlace);
}

// What a button shows for a stored count, and what a press does with none.
struct CountCase {
    int stored;
    const char* shown;
};

// The parameter comes in through WithParamInterface because the test base is already inherited by
// way of ItemBarTest.
class ItemBarCount : public ItemBarTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ItemBarCount, ShowsTheCountOrAPlus) {
    // The stored count is set as part of loading, so the text is what the button shows at the
    // start of a map. A negative count reads like none, hence "+" for -3.
    Load(3, {{NameItem::item7, GetParam().stored}});
    EXPECT_EQ(CountText(NameItem::item7), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(ItemBar, ItemBarCount,
                         ::testing::Values(CountCase{0, "+"}, CountCase{1, "1"}, CountCase{12, "12"},
                                           CountCase{-3, "+"}));

TEST_F(ItemBarTest, WithNoneLeftAPressOpensTheShopAndMakesNothing) {
    Load(3);
    OpenBar();
    // These kinds are used in different ways, one dropped on the ground, one acting on release and
    // one needing a build spot, yet with a count of 0 each press opens the shop instead.
    for (NameItem kind : {NameItem::item1, NameItem::item3, NameItem::item6}) {
        DragItem(kind, kOpenGround);
        EXPECT_EQ(SaveItem::GetNumberItem(kind), 0);
    }
    // One opening for each of the three drags; a drag must not open it again when the finger
    // lifts.
    EXPECT_EQ(shopOpened, 3);
    EXPECT_EQ(ToBuyCount(), 0);
    Tap(*world().Find("ItemBarShop"));
    EXPECT_EQ(shopOpened, 4) << "the bar's shop button";
}

// A drag of a droppable item: far enough it is used, released where it appeared it is not.
struct DropCase {
    const char* name;
    NameItem kind;
    bool far;
    const char* payload;  // active after a use
    int left;
};

class ItemBarDrop : public ItemBarTest, public ::testing::WithParamInterface<DropCase> {};

// The stored count, the text on the button and the object on the field are checked together,
// because a failed drop must leave the first two as they were and a successful one must change all
// three.
TEST_P(ItemBarDrop, TakesOneOnlyWhenTheDropSucceeds) {
    const DropCase& c = GetParam();
    Load(4, {{c.kind, 1}});
    OpenBar();
    if (c.far) {
        DragItem(c.kind, kOpenGround, 20);
    } else {
        InputScript tap;
        // Press and release both fall on the button, so the item never travels the distance that
        // makes it a drop.
        tap.Tap(Next(), app::ScreenOf(*ButtonObject(c.kind)));
        Play(tap, 6);
    }
    EXPECT_EQ(SaveItem::GetNumberItem(c.kind), c.left);
    // With one item in store, a use leaves 0, which the button shows as "+", and a failed drop
    // leaves "1".
    EXPECT_EQ(CountText(c.kind), c.left ? "1" : "+");
    // The payload must be on the field after a far drop and absent after a tap, so the item is
    // neither lost nor given away free.
    EXPECT_EQ(world().Find(c.payload) != nullptr, c.far);
    EXPECT_EQ(ToBuyCount(), 0) << "the carrier goes in every case";
}

INSTANTIATE_TEST_SUITE_P(ItemBar, ItemBarDrop,
                         ::testing::Values(DropCase{"MineDropped", NameItem::item1, true, "Item1", 0},
                                           DropCase{"MineTappedOnly", NameItem::item1, false, "Item1", 1},
                                           DropCase{"BombDropped", NameItem::item2, true, "Item2", 0},
                                           DropCase{"BombTappedOnly", NameItem::item2, false, "Item2", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The freeze and the destroy-all act when the finger lifts, and only then are counted.
struct ReleaseCase {
    NameItem kind;
    const char* wall;
};

class ItemBarRelease : public ItemBarTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The press and the release are played as two scripts so that the state in between, with the
// finger still down, can be checked.
TEST_P(ItemBarRelease, ActsAndCountsOnRelease) {
    const ReleaseCase& c = GetParam();
    Load(4, {{c.kind, 2}});
    OpenBar();
    const Vec2 at = app::ScreenOf(*ButtonObject(c.kind));
    InputScript press;
    press.Press(Next(), at);
    // Ten frames with the finger held leave time for an effect that wrongly starts on the press to
    // show itself.
    Play(press, 10);
    EXPECT_EQ(SaveItem::GetNumberItem(c.kind), 2) << "nothing on the press";
    EXPECT_EQ(world().Find(c.wall), nullptr);
    InputScript release;
    release.Release(Next(), at);
    Play(release, 3);
    // One of the two is taken, in the same few frames in which the wall object appears.
    EXPECT_EQ(SaveItem::GetNumberItem(c.kind), 1);
    EXPECT_NE(world().Find(c.wall), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ItemBar, ItemBarRelease,
                         ::testing::Values(ReleaseCase{NameItem::item3, "SlowAll"},
                                           ReleaseCase{NameItem::item5, "DesAllEnemy"}));

TEST_F(ItemBarTest, TheLastItemIsUsedOnceThenThePressOpensTheShop) {
    Load(3, {{NameItem::item1, 1}});
    OpenBar();
    DragItem(NameItem::item1, kOpenGround);
    // The second drag ends on other ground, so the mine already lying at the first place cannot be
    // the reason it is refused. The count is 0 by then, which is why the shop opens.
    DragItem(NameItem::item1, kOpenGround + Vec3{0.8f, 0, 0});
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item1), 0) << "never below 0";
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(world().FindAllWithTag("ToBuy").size(), 0u);
}

TEST_F(ItemBarTest, NothingWhileAnEndScreenIsUp) {
    Load(3, {{NameItem::item1, 1}, {NameItem::item5, 1}});
    OpenBar();
    // Set after the bar is open, so that the flag alone stops the items. Item1 is tried as a drop
    // and item5 as a release, and neither may fall through to the shop although both are in stock.
    GameController::instance->isUseItem = false;
    DragItem(NameItem::item1, kOpenGround);
    Tap(*ButtonObject(NameItem::item5));
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item1), 1);
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item5), 1);
    EXPECT_EQ(shopOpened, 0);
}

// The map gift: given on its map in an ordinary play, once per installation.
struct GiftCase {
    const char* name;
    int map;
    int xGcoin;
    NameItem kind;
    int given;
};

class ItemBarGift : public ItemBarTest, public ::testing::WithParamInterface<GiftCase> {};

// GetGift is 0 before a gift and 1 once it has been given; the badge on the button follows the
// same condition.
TEST_P(ItemBarGift, GivesOnItsMapInAnOrdinaryPlay) {
    const GiftCase& c = GetParam();
    // The multiplier has to be set before Load, because the gift is decided while the map is being
    // set up.
    CurrentPlay::xGcoin = c.xGcoin;
    Load(c.map);
    EXPECT_EQ(SaveItem::GetNumberItem(c.kind), c.given);
    EXPECT_EQ(GetGift(c.kind), c.given ? 1 : 0);
    EXPECT_EQ(Button(c.kind).obj_GiftItem->activeSelf(), c.given > 0);
}

// The last two cases load map 2, which gives mines at multiplier 1, and get nothing at 5 and 2:
// the multiplier, not the map, holds the gift back.
INSTANTIATE_TEST_SUITE_P(ItemBar, ItemBarGift,
                         ::testing::Values(GiftCase{"Map2Mines", 2, 1, NameItem::item1, 2},
                                           GiftCase{"Map3Bombs", 3, 1, NameItem::item2, 2},
                                           GiftCase{"Map5Freeze", 5, 1, NameItem::item3, 2},
                                           GiftCase{"Map4Nothing", 4, 1, NameItem::item1, 0},
                                           GiftCase{"GiftPlayNothing", 2, 5, NameItem::item1, 0},
                                           GiftCase{"BonusPlayNothing", 2, 2, NameItem::item1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemBarTest, AGiftIsGivenOnceAndItsBadgeGoesWithTheFirstUse) {
    Load(2);
    OpenBar();
    DragItem(NameItem::item1, kOpenGround);
    // The first use moves the gift's state from 1 to 2, which takes the badge away for good.
    EXPECT_EQ(GetGift(NameItem::item1), 2);
    EXPECT_FALSE(Button(NameItem::item1).obj_GiftItem->activeSelf());
    world().ReloadScene();
    engine.RunFrames(3);
    // Two were given and one used. A second gift on the reload would make the count 3.
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item1), 1) << "replaying the map gives nothing more";
    EXPECT_FALSE(Button(NameItem::item1).obj_GiftItem->activeSelf());
}

TEST_F(ItemBarTest, TheTutorialMapShowsTwoItemsWithFreeCounts) {
    Load(1, {{NameItem::item1, 3}, {NameItem::item2, 0}});
    // The enum counts from 0, so the values 2 to 7 are item3 to item8, and i + 1 in the message is
    // the item's own number.
    for (int i = 2; i < 8; ++i) EXPECT_EQ(ButtonObject(static_cast<NameItem>(i)), nullptr) << i + 1;
    EXPECT_EQ(world().Find("ItemBarShop"), nullptr);
    // Both buttons show 10 although 3 and 0 are stored, so the text cannot come from the save
    // here.
    EXPECT_EQ(CountText(NameItem::item1), "10");
    EXPECT_EQ(CountText(NameItem::item2), "10");
    OpenBar();
    DragItem(NameItem::item1, kOpenGround);
    DragItem(NameItem::item2, kOpenGround + Vec3{0.8f, 0, 0});
    EXPECT_EQ(CountText(NameItem::item1), "9");
    EXPECT_EQ(CountText(NameItem::item2), "9");
    // The drops were taken from the free counts, 10 to 9. Item2 had none in store and was still
    // usable without the shop.
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item1), 3) << "the stored counts are not touched";
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item2), 0);
    EXPECT_EQ(shopOpened, 0);
}

TEST_F(ItemBarTest, TheTutorialLocksTheBarAndAllowsOnlyItsLessonsItem) {
    Load(1);
    std::vector<std::string> reported;
    TutorialState::isRunning = true;
    // Collects the names of the finished steps in order, to be compared at the end.
    TutorialState::clickIndex = [&](const std::string& step) { reported.push_back(step); };
    OpenBar();
    EXPECT_FALSE(ItemButton::bar->isEnableItem) << "locked while stepItem >= choseItemIndex";
    // One above stepItem unlocks the handle. Opening the bar then sets the index to stepItem - 1,
    // which locks the handle again, so the player cannot slide the bar shut before using the item.
    TutorialState::choseItemIndex = TutorialState::stepItem + 1;
    OpenBar();
    ASSERT_TRUE(ItemButton::bar->isEnableItem);
    EXPECT_EQ(TutorialState::choseItemIndex, TutorialState::stepItem - 1)
        << "opened by its handle as the lesson asks, the bar stays open for the item";
    TutorialState::itemClick = 1;
    // The bomb is tried first, while itemClick is 1 and only item1 may be used; its free count has
    // to stay at 10.
    DragItem(NameItem::item2, kOpenGround);
    EXPECT_EQ(CountText(NameItem::item2), "10") << "the bomb waits for its own lesson";
    DragItem(NameItem::item1, kOpenGround);
    EXPECT_EQ(CountText(NameItem::item1), "9");
    // The locked handle and the refused bomb report nothing; only the opening and the mine's drop
    // do.
    EXPECT_EQ(reported, (std::vector<std::string>{"ChoseOnItemed", "ChoseItem1ed"}));
}

}  // namespace
}  // namespace tf::item_testing

namespace tf::item_testing {
namespace {

// The guns and the cannon stand on a free build spot, or nowhere: a drop beside the spots, or on
// one already taken, costs nothing.
class ItemBarGunDrop : public ItemBarTest, public ::testing::WithParamInterface<NameItem> {
  protected:
    Vec3 Spot(size_t i) {
        // The list holds children of the build spots, so the position is taken from the parent. An
        // index outside the list throws instead of reading past it.
        return EnemyMoveController::instance->landPutFirecracker.at(i)->parent()->position();
    }
    // Open ground well away from every build spot.
    Vec3 AwayFromSpots() {
        const auto& spots = EnemyMoveController::instance->landPutFirecracker;
        // Searches a grid of 15 rows by 25 columns, from the bottom left. Steps of 0.25 are exact
        // in floating point, so the ends 2 and 3 are reached.
        for (float y = -1.5f; y <= 2; y += 0.25f)
            for (float x = -3; x <= 3; x += 0.25f) {
                const Vec3 at{x, y, 0};
                // The first point more than 1 unit from all the spots is used.
                if (std::all_of(spots.begin(), spots.end(),
                                [&](const auto& s) { return Distance2D(s->parent()->position(), at) > 1; }))
                    return at;
            }
        // ADD_FAILURE marks the test as failed but does not stop it, so a value must still be
        // returned; FAIL cannot be used in a function that returns one.
        ADD_FAILURE() << "no open ground";
        return {};
    }
};

// Three drags take the count from 3 to 3, 2 and 2: only the one onto the free spot costs an item.
TEST_P(ItemBarGunDrop, NeedsAFreeBuildSpot) {
    const NameItem kind = GetParam();
    Load(4, {{kind, 3}});
    OpenBar();
    DragItem(kind, AwayFromSpots());
    EXPECT_EQ(SaveItem::GetNumberItem(kind), 3) << "open ground is no build spot";
    DragItem(kind, Spot(0));
    EXPECT_EQ(SaveItem::GetNumberItem(kind), 2);
    // The same spot again, now holding the gun from the drag before, with two items still in
    // stock, so the refusal is due to the spot and not to the count.
    DragItem(kind, Spot(0));
    EXPECT_EQ(SaveItem::GetNumberItem(kind), 2) << "the spot is taken";
    // One gun stands after three drags, and the carriers of both refused drops are gone.
    EXPECT_EQ(world().FindAllWithTag(items::kGunTag).size(), 1u);
    EXPECT_EQ(world().FindAllWithTag("ToBuy").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ItemBar, ItemBarGunDrop,
                         ::testing::Values(NameItem::item6, NameItem::item7, NameItem::item8));

}  // namespace
}  // namespace tf::item_testing
