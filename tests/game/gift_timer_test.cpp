// The gift's wait: when it is ready, how a taken gift sets the next one, the countdown, the
// button's states, the video shortcut, and a wait that survives a restart.
#include "gift_test_fixture.h"

namespace tf::gift_testing {
namespace {

// No map progress is set here, unlike in the tests below, so the button stays inactive; the launch
// still writes the absence start that the event is measured from.
TEST_F(GiftTest, NewPlayersSeeNoGiftButTheirLaunchIsRecorded) {
    OpenMenu();
    EXPECT_FALSE(button().activeSelf());
    EXPECT_EQ(AbsenceStart(), clock.Now());
}

TEST_F(GiftTest, TheGiftIsReadyAtOnceWhenMapTwoOpens) {
    SetMapMax(2);
    OpenMenu();
    Frame();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Pressable());
    EXPECT_TRUE(Badge());
    EXPECT_EQ(Tint(), Color::White());
    EXPECT_EQ(Countdown(), "");
}

struct TakeCase {
    LocalDateTime taken;
    LocalDateTime ready;
};

// The wait is added to the hour of the day: 10 + 8 gives 18 and 16 + 8 gives 24, both kept with
// their minutes. 17 + 8 gives 25, past the day's end, so the ready time becomes 23:59:59 of the
// same day.
TEST_F(GiftTest, ATakenGiftIsReadyEightHoursLaterButNoLaterThanTheDayEnds) {
    const TakeCase cases[] = {
        {At(2025, 3, 12, 10, 15, 30), At(2025, 3, 12, 18, 15, 30)},
        {At(2025, 3, 12, 16, 0, 0), At(2025, 3, 12, 24, 0, 0)},  // the hour 24 is kept
        {At(2025, 3, 12, 17, 0, 0), At(2025, 3, 12, 23, 59, 59)},
        {At(2025, 3, 12, 23, 30, 0), At(2025, 3, 12, 23, 59, 59)},
    };
    SetMapMax(2);
    OpenMenu();
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(FormatDateTime(c.taken));
        clock.Set(c.taken);
        gift().NextTimeTarget(Gift::kFullWait);
        EXPECT_EQ(ReadyTime(), c.ready);
    }
}

TEST_F(GiftTest, WhileWaitingTheButtonCountsDownAndCannotBePressed) {
    SetMapMax(2);
    OpenMenu();
    gift().NextTimeTarget(Gift::kFullWait);  // taken at 10:15:30
    clock.Set(At(2025, 3, 12, 17, 40, 0));
    Frame();
    // 18:15:30 less 17:40:00 leaves 35 minutes and 30 seconds.
    EXPECT_EQ(Countdown(), "00:35:30");
    EXPECT_FALSE(Pressable());
    EXPECT_FALSE(Badge());
    EXPECT_EQ(Tint(), gift().colorWait);
    const StoredDateTime remain(keys::kRecordTimeRemain);
    EXPECT_EQ(remain.dateTime(), At(2025, 3, 12, 0, 35, 30)) << "stored with today's date";

    // The exact ready second already counts as ready, with nothing left to show.
    clock.Set(At(2025, 3, 12, 18, 15, 30));
    Frame();
    EXPECT_TRUE(Pressable());
    EXPECT_EQ(Countdown(), "");
}

TEST_F(GiftTest, AWaitThatEndedYesterdayOrWithinTheHourReadsReady) {
    SetMapMax(2);
    OpenMenu();
    gift().NextTimeTarget(Gift::kFullWait);  // ready at 18:15:30
    // The first time is under an hour past the ready time, the second is on the next day but at an
    // earlier hour; comparing hours alone would get either wrong.
    for (LocalDateTime now : {At(2025, 3, 12, 18, 40, 0), At(2025, 3, 13, 9, 0, 0)}) {
        SCOPED_TRACE(FormatDateTime(now));
        clock.Set(now);
        EXPECT_FALSE(Gift::IsWaiting(gift().GetTimeRemain()));
    }
}

TEST_F(GiftTest, TheWaitSurvivesARestart) {
    SetMapMax(2);
    OpenMenu();
    Frame();
    EXPECT_GT(gift().StartGiftPlay(), 0);  // taken at 10:15:30

    // The new World keeps nothing of the old button, so the 06:15:30 left until 18:15:30 must come
    // from the stored ready time.
    clock.Set(At(2025, 3, 12, 12, 0, 0));
    OpenMenu();
    Frame();
    EXPECT_EQ(Countdown(), "06:15:30");
    EXPECT_FALSE(Pressable());

    clock.Set(At(2025, 3, 12, 18, 15, 30));
    OpenMenu();
    Frame();
    EXPECT_TRUE(Pressable());
}

TEST_F(GiftTest, CountdownShowsTwoDigitsEach) {
    struct Case {
        int h, m, s;
        const char* text;
    };
    for (const Case& c : {Case{7, 5, 9, "07:05:09"}, Case{10, 0, 0, "10:00:00"}, Case{0, 0, 5, "00:00:05"},
                          Case{23, 59, 59, "23:59:59"}}) {
        StoredDateTime r;
        r.hour = c.h;
        r.minute = c.m;
        r.second = c.s;
        EXPECT_EQ(Gift::CountdownText(r), c.text);
    }
}

// A wait of `hours`:`minutes` from the clock's time.
void WaitFor(const FixedClock& clock, int hours, int minutes) {
    // Going through seconds carries over midnight correctly and avoids the end-of-day cap that
    // NextTimeTarget applies.
    StoredDateTime::Store(keys::kRecordTimeTarget, FromCivilSeconds(CivilSeconds(clock.Now()) +
                                                                    hours * kSecondsPerHour + minutes * 60));
}

TEST_F(GiftTest, AVideoIsOfferedWithMoreThanTwoHoursLeftAndTakesTwoHoursOff) {
    bool videoReady = true;
    SetMapMax(2);
    // The callback reads videoReady by reference, so the test can withdraw the video later without
    // opening a new menu.
    OpenMenu({[&] { return videoReady; }});

    WaitFor(clock, 5, 40);
    Frame();
    EXPECT_TRUE(Pressable()) << "a press offers the video";
    EXPECT_TRUE(Badge());
    EXPECT_EQ(Tint(), Color::White());
    EXPECT_EQ(Countdown(), "05:40:00");
    gift().DecreaseTimeWait();
    // Only whole hours survive the shortcut: 5:40 left becomes 5 - 2 = 3 hours from 10:15:30, and
    // the 40 minutes are dropped.
    EXPECT_EQ(ReadyTime(), At(2025, 3, 12, 13, 15, 30)) << "exactly 3 hours from now";

    // More than two means whole hours, so 2:59 still counts as two and brings no offer.
    WaitFor(clock, 2, 59);
    Frame();
    EXPECT_FALSE(Pressable());
    EXPECT_FALSE(Badge());

    videoReady = false;
    WaitFor(clock, 5, 0);
    Frame();
    EXPECT_FALSE(Pressable()) << "no video ready, nothing to offer";
}

// Seen as a fault: a button left pressable by the video offer kept its last countdown once the
// wait was over.
TEST_F(GiftTest, AnOfferedButtonLosesItsCountdownWhenTheWaitEnds) {
    SetMapMax(2);
    OpenMenu({[] { return true; }});
    WaitFor(clock, 3, 0);
    Frame();
    ASSERT_EQ(Countdown(), "03:00:00");
    // The offer already made the button pressable during the wait, so its pressability does not
    // change here; the countdown has to be cleared all the same.
    clock.Advance(3 * kSecondsPerHour);
    Frame();
    EXPECT_EQ(Countdown(), "");
    EXPECT_TRUE(Badge());
}

}  // namespace
}  // namespace tf::gift_testing
