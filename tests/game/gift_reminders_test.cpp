// Local reminders: the gift's eleven when the app goes to the background, the friends' five
// evening ones on every change of focus, and what cancels which.
#include "gift/notification_runtime.h"
#include "gift_test_fixture.h"

namespace tf::gift_testing {
namespace {

TEST_F(GiftTest, LeavingSchedulesElevenGiftRemindersAndComingBackCancelsThem) {
    SetMapMax(2);
    OpenMenu();
    // The clock moves after the menu opens, so an absence start equal to Now can only have been
    // written by the pause.
    clock.Set(At(2025, 3, 12, 21, 5, 0));
    gift().OnApplicationPause(true);
    EXPECT_EQ(AbsenceStart(), clock.Now());

    const std::vector<LocalNotification> gifts = Pending(Gift::kReminderGroup);
    ASSERT_EQ(gifts.size(), 11u);
    for (size_t i = 0; i < gifts.size(); ++i) {
        SCOPED_TRACE(i);
        // The delays run from 2 days for the first (172800 s) to 22 days for the eleventh, and
        // count from the departure, so no calendar time is set.
        EXPECT_EQ(gifts[i].delaySeconds, static_cast<int64_t>(2 + 2 * i) * kSecondsPerDay);
        EXPECT_FALSE(gifts[i].at.has_value());
        EXPECT_EQ(gifts[i].title, "Quarrelmoor");
        EXPECT_EQ(gifts[i].text, "Quarrelmoor gives you a BIG gift");
        EXPECT_EQ(gifts[i].iconTint, Color(0, 0.6f, 1, 1));
        EXPECT_EQ(gifts[i].smallIconKind, "Message");
        EXPECT_EQ(gifts[i].largeIcon, "app_icon");
    }
    EXPECT_NE(logText().find("notification scheduled [gift] in 172800 s"), std::string::npos);

    // OpenMenu destroys the old World, but the pending list belongs to the Notifier, so only
    // OnApplicationPause(false) is expected to empty the group.
    OpenMenu();  // a restart while away: the reminders are still with the device
    EXPECT_EQ(Pending(Gift::kReminderGroup).size(), 11u);
    gift().OnApplicationPause(true);
    EXPECT_EQ(Pending(Gift::kReminderGroup).size(), 11u) << "a second departure does not double them";
    gift().OnApplicationPause(false);
    EXPECT_TRUE(Pending(Gift::kReminderGroup).empty());
}

TEST_F(GiftTest, FriendRemindersComeAtEightOnTheNextFiveEvenings) {
    clock.Set(At(2025, 12, 29, 21, 30, 0));
    World world;
    SetCurrentWorld(&world);
    // The instance is static and outlives a World. It is cleared first so that the runtime is made
    // in this test's World rather than taken from an earlier one.
    NotificationRuntime::instance = nullptr;
    NotificationRuntime& runtime = CreateNotificationRuntime(world);
    EXPECT_EQ(&CreateNotificationRuntime(world), &runtime) << "one for the whole process";

    // Losing and regaining focus each schedule a set; ten would be pending if the second did not
    // replace the first.
    runtime.OnApplicationFocus(false);
    runtime.OnApplicationFocus(true);
    const std::vector<LocalNotification> friends = Pending(NotificationRuntime::kReminderGroup);
    ASSERT_EQ(friends.size(), 5u) << "each change of focus replaces them";
    // At 21:30 on the 29th that evening's eight o'clock is past, so the series starts on the 30th
    // and runs over the year end.
    const LocalDateTime expected[] = {At(2025, 12, 30, 20), At(2025, 12, 31, 20), At(2026, 1, 1, 20),
                                      At(2026, 1, 2, 20), At(2026, 1, 3, 20)};
    for (size_t i = 0; i < friends.size(); ++i) {
        EXPECT_EQ(friends[i].at, expected[i]);
        EXPECT_EQ(friends[i].title, "Cinderhold");
        EXPECT_EQ(
            friends[i].text,
            "There are many of your friends playing this game. Let's overcome the difficult challenges");
    }

    SetMapMax(2);
    OpenMenu();
    gift().OnApplicationPause(true);
    gift().OnApplicationPause(false);
    EXPECT_EQ(Pending(NotificationRuntime::kReminderGroup).size(), 5u) << "the gift cancels only its own";
    // Cleared while the local World still exists, so that the static does not carry this runtime
    // into the next test.
    NotificationRuntime::instance = nullptr;
}

TEST_F(GiftTest, ALaterNotificationRuntimeLeavesTheFirstInPlace) {
    World world;
    SetCurrentWorld(&world);
    NotificationRuntime::instance = nullptr;
    NotificationRuntime& first = CreateNotificationRuntime(world);
    // Adding the component directly goes around CreateNotificationRuntime, which would have
    // returned the first one.
    world.CreateObject("Copy")->AddComponent<NotificationRuntime>();
    world.LoadScene("nowhere");  // unknown: nothing loads, but a real load keeps the first
    world.RegisterScene("Next", [](World&) {});
    // The scene change shows the difference between the two: the first runtime's object is carried
    // into Next, while the copy is gone after one step.
    world.LoadScene("Next");
    test::StepWorld(world);
    EXPECT_EQ(NotificationRuntime::instance.Get(), &first);
    EXPECT_EQ(world.Find("Copy"), nullptr);
    EXPECT_NE(world.Find("NotificationRuntime"), nullptr);
    NotificationRuntime::instance = nullptr;
}

}  // namespace
}  // namespace tf::gift_testing
