// The double-Gcoin event: two days away double the next gift, measured on the calendar.
#include "gift_test_fixture.h"
#include "level/game_data.h"

namespace tf::gift_testing {
namespace {

struct AwayCase {
    const char* name;
    LocalDateTime left;
    LocalDateTime back;
    bool doubled;
};

// Seen as a fault: the event used to compare days of the month only, so any return in a later
// month or year counted as two days away, even an hour after leaving.
TEST_F(GiftTest, TwoDaysAwayStartTheEventAcrossMonthAndYearEnds) {
    const AwayCase cases[] = {
        {"same clock time two days on", At(2025, 3, 3, 14, 0, 0), At(2025, 3, 5, 14, 0, 0), true},
        {"a second short of two days", At(2025, 3, 3, 14, 0, 0), At(2025, 3, 5, 13, 59, 59), false},
        {"three days on, early", At(2025, 3, 3, 14, 0, 0), At(2025, 3, 6, 0, 0, 0), true},
        {"an hour over a month end", At(2025, 1, 31, 23, 0, 0), At(2025, 2, 1, 0, 10, 0), false},
        {"two days over a month end", At(2025, 1, 30, 10, 0, 0), At(2025, 2, 1, 10, 0, 0), true},
        {"over February, not a leap year", At(2025, 2, 28, 12, 0, 0), At(2025, 3, 2, 11, 0, 0), false},
        {"over February 29th", At(2024, 2, 28, 12, 0, 0), At(2024, 3, 1, 12, 0, 0), true},
        {"a night over the year end", At(2024, 12, 31, 22, 0, 0), At(2025, 1, 1, 9, 0, 0), false},
        {"two days over the year end", At(2024, 12, 30, 8, 0, 0), At(2025, 1, 1, 8, 0, 0), true},
        {"a departure on a clock now set back", At(2025, 3, 10, 8, 0, 0), At(2025, 3, 1, 8, 0, 0), false},
    };
    SetMapMax(2);
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoredDateTime::Store(keys::kRecordTimeSetEvent, c.left);
        clock.Set(c.back);
        EXPECT_EQ(OpenMenu().doubleGcoin, c.doubled ? 2 : 1);
    }
}

TEST_F(GiftTest, NoRecordedDepartureMeansNoEvent) {
    SetMapMax(2);
    EXPECT_EQ(OpenMenu().doubleGcoin, 1);
}

TEST_F(GiftTest, TheEventDoublesOnePressOnly) {
    SetMapMax(2);
    StoredDateTime::Store(keys::kRecordTimeSetEvent, At(2025, 3, 9, 10, 0, 0));
    Gift& g = OpenMenu();
    g.SetXGcoin(5);
    EXPECT_EQ(CurrentPlay::xGcoin, 10);
    g.SetXGcoin(5);
    EXPECT_EQ(CurrentPlay::xGcoin, 5) << "used up by the first press, taken or not";
}

TEST_F(GiftTest, AnUnusedEventComesBackUntilTheAppIsLeftAgain) {
    SetMapMax(2);
    StoredDateTime::Store(keys::kRecordTimeSetEvent, At(2025, 3, 9, 10, 0, 0));
    OpenMenu().SetXGcoin(5);
    EXPECT_EQ(OpenMenu().doubleGcoin, 2) << "the departure is the same, so is the event";
    gift().OnApplicationPause(true);
    gift().OnApplicationPause(false);
    EXPECT_EQ(OpenMenu().doubleGcoin, 1);
}

}  // namespace
}  // namespace tf::gift_testing
