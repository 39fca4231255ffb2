// The desktop form of local notifications, and the calendar arithmetic reminders are dated by.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/notify/notifier.h"
#include "platform/settings/settings_store.h"

namespace tf {
namespace {

class DesktopNotifier : public ::testing::Test {
  protected:
    // The notifier keeps its list in the current settings store, so each test gets an empty one in
    // memory. Log lines are captured because several tests check their text.
    DesktopNotifier() : store(MakeMemorySettings()), notifier(MakeDesktopNotifier()) {
        SettingsStore::SetCurrent(store.get());
        log::SetQuiet(true);
        log::CaptureForTests(true);
        log::ClearCaptured();
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while the
    // store still exists. The log settings are global too and would otherwise carry over into
    // later tests.
    ~DesktopNotifier() override {
        log::CaptureForTests(false);
        log::SetQuiet(false);
        SettingsStore::SetCurrent(nullptr);
    }

    // Sets a delay and leaves the date unset, which makes a valid reminder; tests that need a date
    // must reset the delay first.
    static LocalNotification Reminder(const std::string& group, int64_t delay) {
        LocalNotification n;
        n.group = group;
        n.title = "T";
        n.text = "body";
        n.delaySeconds = delay;
        n.iconTint = Color(0, 0.6f, 1, 1);
        return n;
    }

    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Notifier> notifier;
};

TEST_F(DesktopNotifier, RecordsWhatIsScheduledAndCancelsByGroup) {
    LocalNotification dated = Reminder("b", 0);
    // A notification may carry a delay or a date but not both, so the delay has to go before the
    // date is set.
    dated.delaySeconds.reset();
    dated.at = LocalDateTime{2026, 1, 2, 20, 0, 0};
    notifier->Schedule(Reminder("a", 60));
    notifier->Schedule(dated);
    notifier->Schedule(Reminder("a", 120));
    ASSERT_EQ(notifier->Pending().size(), 3u);
    EXPECT_EQ(notifier->Pending()[1], dated);
    EXPECT_NE(log::Captured().find("notification scheduled [b] at 2026-01-02 20:00:00: \"T\" - \"body\""),
              std::string::npos);

    // A second notifier sees the same three entries because it reads the shared store.
    EXPECT_EQ(MakeDesktopNotifier()->Pending().size(), 3u) << "kept in the store, not in the recorder";
    notifier->CancelGroup("a");
    ASSERT_EQ(notifier->Pending().size(), 1u);
    EXPECT_EQ(notifier->Pending()[0].group, "b");
    // The number is how many entries were removed: the two of group a, with delays of 60 and 120
    // seconds.
    EXPECT_NE(log::Captured().find("notifications cancelled [a]: 2"), std::string::npos);
}

TEST_F(DesktopNotifier, RefusesANotificationWithoutAClearTime) {
    LocalNotification both = Reminder("a", 10);
    both.at = LocalDateTime{2026, 1, 2, 20, 0, 0};
    LocalNotification neither = Reminder("a", 0);
    neither.delaySeconds.reset();
    LocalNotification badDate = neither;
    badDate.at = LocalDateTime{2026, 2, 30, 20, 0, 0};
    // The four refusals are a delay together with a date, neither of them, a date that doesn't
    // exist (30 February) and a negative delay.
    for (const LocalNotification& n : {both, neither, badDate, Reminder("a", -5)}) notifier->Schedule(n);
    EXPECT_TRUE(notifier->Pending().empty());
    EXPECT_NE(log::Captured().find("not scheduled"), std::string::npos);
}

TEST_F(DesktopNotifier, AnUnreadableListIsKeptAsideAndReplaced) {
    // The brackets balance, so this is well-formed JSON; the reader has to turn it down without
    // exhausting the stack on 20000 levels.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    // The cases fail at different stages: broken syntax, an object where a list is expected, an
    // entry that lacks its other fields, and extreme nesting.
    for (const std::string& stored :
         {std::string("{not json"), std::string("{\"a\":1}"), std::string("[{\"group\":\"a\"}]"), deep}) {
        SCOPED_TRACE(stored.substr(0, 40));
        store->SetString(kPendingNotificationsKey, stored);
        log::ClearCaptured();
        EXPECT_TRUE(notifier->Pending().empty());
        EXPECT_NE(log::Captured().find(std::string("\"") + kPendingNotificationsKey + "\" cannot be read"),
                  std::string::npos);
        // The unreadable text is kept unchanged under a second key, so scheduling a new reminder
        // doesn't destroy it.
        EXPECT_EQ(store->GetString(std::string(kPendingNotificationsKey) + ".unreadable"), stored);
        notifier->Schedule(Reminder("a", 1));
        EXPECT_EQ(notifier->Pending().size(), 1u);
        notifier->CancelGroup("a");
    }
}

TEST(LocalDateTime, CountsSecondsAcrossMonthYearAndLeapDays) {
    struct Case {
        LocalDateTime from, to;
        int64_t seconds;
    };
    // From 23:00 on 31 January to 00:10 on 1 February is 70 minutes. 28 February to 1 March takes
    // two days in 2024, a leap year, but one day in 2025.
    const Case cases[] = {
        {{2025, 1, 31, 23, 0, 0}, {2025, 2, 1, 0, 10, 0}, 70 * 60},
        {{2024, 12, 31, 22, 0, 0}, {2025, 1, 1, 9, 0, 0}, 11 * kSecondsPerHour},
        {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2 * kSecondsPerDay},
        {{2025, 2, 28, 12, 0, 0}, {2025, 3, 1, 12, 0, 0}, kSecondsPerDay},
        {{2025, 3, 12, 24, 30, 0}, {2025, 3, 13, 0, 30, 0}, 0},  // hour 24 is the next day's first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CivilSeconds(c.to) - CivilSeconds(c.from), c.seconds) << FormatDateTime(c.from);
        // Only the end time is converted back: a start at 24:30 would return as 00:30 of the next
        // day and not compare equal.
        EXPECT_EQ(FromCivilSeconds(CivilSeconds(c.to)),
                  (LocalDateTime{c.to.year, c.to.month, c.to.date, c.to.hour, c.to.minute, c.to.second}));
    }
}

TEST(LocalDateTime, OnlyRealDaysAreValid) {
    EXPECT_TRUE(IsValidDate({2024, 2, 29, 0, 0, 0}));
    // Hour 24 is accepted as the end of a day, while hour 25 and minute 60 below are refused.
    EXPECT_TRUE(IsValidDate({2025, 3, 12, 24, 0, 0}));
    for (const LocalDateTime& t :
         {LocalDateTime{}, LocalDateTime{2025, 2, 29, 0, 0, 0}, LocalDateTime{2025, 13, 1, 0, 0, 0},
          LocalDateTime{2025, 1, 1, 25, 0, 0}, LocalDateTime{2025, 1, 1, 0, 60, 0}})
        EXPECT_FALSE(IsValidDate(t)) << FormatDateTime(t);
}

}  // namespace
}  // namespace tf
