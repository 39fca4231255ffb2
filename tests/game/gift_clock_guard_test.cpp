// A device clock set backwards must neither hand out gifts nor fake an absence, and must not
// lock the player out for longer than a wait.
#include "gift_test_fixture.h"

namespace tf::gift_testing {
namespace {

TEST_F(GiftTest, AClockSetBackADayAfterAGiftStartsAFullWaitInsteadOfAFreeGift) {
    SetMapMax(2);
    OpenMenu();
    ASSERT_GT(gift().StartGiftPlay(), 0);  // ready again at 18:15:30 on the 12th
    clock.Set(At(2025, 3, 11, 12, 0, 0));
    OpenMenu();
    Frame();
    EXPECT_EQ(Countdown(), "08:00:00");
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(gift().StartGiftPlay(), 0);
    EXPECT_NE(logText().find("the clock was set back"), std::string::npos);
}

TEST_F(GiftTest, WhileTheClockReadsBeforeTheLastDepartureTheGiftHides) {
    SetMapMax(2);
    OpenMenu();
    gift().OnApplicationPause(true);  // left at 10:15:30 on the 12th
    gift().OnApplicationPause(false);
    const LocalDateTime left = AbsenceStart();

    clock.Set(At(2025, 3, 10, 9, 0, 0));
    OpenMenu();
    Frame();
    EXPECT_TRUE(gift().ClockGuardTripped());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(gift().StartGiftPlay(), 0);
    gift().OnApplicationPause(true);
    EXPECT_TRUE(Pending(Gift::kReminderGroup).empty()) << "no reminders while tripped";
    EXPECT_EQ(AbsenceStart(), left) << "a departure on the wrong clock is not recorded";

    clock.Set(At(2025, 3, 14, 9, 0, 0));  // the clock is right again
    Frame();
    EXPECT_FALSE(gift().ClockGuardTripped());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Pressable());
}

TEST_F(GiftTest, TheAutumnHourBackDoesNotTripTheGuard) {
    SetMapMax(2);
    OpenMenu();
    gift().OnApplicationPause(true);
    clock.Advance(-40 * 60);
    Frame();
    EXPECT_FALSE(gift().ClockGuardTripped());
    EXPECT_TRUE(Shown());
}

TEST_F(GiftTest, AReadyTimeThatIsNoDateCountsAsNeverSetAndIsReported) {
    SetMapMax(2);
    StoredDateTime(keys::kRecordTimeTarget, 2025, 13, 40, 3, 0, 0);
    OpenMenu();
    Frame();
    EXPECT_TRUE(Pressable());
    EXPECT_NE(logText().find("\"timeTarget123432\" holds 2025-13-40 03:00:00, not a date"),
              std::string::npos);
}

}  // namespace
}  // namespace tf::gift_testing
