// Taking the gift: the multiplier, the random map written as "Map", the next wait.
#include "gift_test_fixture.h"
#include "level/game_data.h"

namespace tf::gift_testing {
namespace {

TEST_F(GiftTest, TakingTheGiftPlaysARandomMapAtFiveTimesAndRestartsTheWait) {
    struct Case {
        int mapMax, low, high;  // the map is drawn from [low, high)
    };
    // Both sides of the switch are tried: mapMax 10 still draws from 2 to 18, mapMax 11 from 10 to
    // 48.
    for (const Case& c : {Case{2, 2, 19}, Case{10, 2, 19}, Case{11, 10, 49}, Case{40, 10, 49}}) {
        SCOPED_TRACE(c.mapMax);
        SetMapMax(c.mapMax);
        StoredDateTime::Store(keys::kRecordTimeTarget, {});
        OpenMenu().SetXGcoin(5);
        EXPECT_EQ(CurrentPlay::xGcoin, 5);
        for (int i = 0; i < 20; ++i) {
            // Each StartGiftPlay sets a new wait, so without clearing the ready time again the
            // second draw would return 0.
            StoredDateTime::Store(keys::kRecordTimeTarget, {});
            const int map = gift().StartGiftPlay();
            EXPECT_GE(map, c.low);
            EXPECT_LT(map, c.high);
            EXPECT_EQ(ReadSetting(keys::Map()), map);
        }
        // The clock stands at 10:15:30 throughout, and the full wait adds 8 hours.
        EXPECT_EQ(ReadyTime(), At(2025, 3, 12, 18, 15, 30));
        EXPECT_EQ(CurrentPlay::xGcoin, 5) << "the play keeps the multiplier of the press";
    }
    EXPECT_EQ(ReadSetting(keys::LevelMap()), "") << "the difficulty stays as chosen";
}

TEST_F(GiftTest, AGiftThatIsNotReadyStartsNothing) {
    SetMapMax(2);
    OpenMenu();
    WriteSetting(keys::Map(), 7);
    // The mapMax of 2 makes the gift ready, so the wait is set by hand; the 7 then shows that a
    // refusal leaves the chosen map alone.
    gift().NextTimeTarget(Gift::kFullWait);
    EXPECT_EQ(gift().StartGiftPlay(), 0);
    EXPECT_EQ(ReadSetting(keys::Map()), 7);
}

}  // namespace
}  // namespace tf::gift_testing
