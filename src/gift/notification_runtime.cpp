/*
 * Ties reminder scheduling to the focus event: Awake settles which instance stays, and each focus
 * change then cancels the group and schedules it again from the current local time.
 */
#include "gift/notification_runtime.h"

#include "gift/real_clock.h"
#include "platform/core/single_instance.h"
#include "platform/notify/notifier.h"

namespace tf {

void NotificationRuntime::Awake() {
    if (!ClaimInstanceOrLeave(instance, this)) return;
    if (GameObject* o = gameObject(); o && o->world()) o->world()->DontDestroyOnLoad(o);
}

void NotificationRuntime::OnApplicationFocus(bool /*focused*/) {
    ScheduleReminders();
}

void NotificationRuntime::ScheduleReminders() {
    Notifier& notifier = Notifier::Current();
    // Cancelling first keeps repeated focus changes from piling up copies.
    notifier.CancelGroup(kReminderGroup);
    LocalDateTime evening = RealClock::Current().Now();
    evening.hour = kReminderHour;
    evening.minute = 0;
    evening.second = 0;
    for (int day = 1; day <= kReminderDays; ++day) {
        LocalNotification n;
        n.group = kReminderGroup;
        n.title = kReminderTitle;
        n.text = kReminderText;
        // Adding whole days in seconds carries over month ends: on 30 January, day 2 gives 1
        // February at 20:00.
        n.at = FromCivilSeconds(CivilSeconds(evening) + day * kSecondsPerDay);
        notifier.Schedule(n);
    }
}

NotificationRuntime& CreateNotificationRuntime(World& world) {
    if (NotificationRuntime* existing = NotificationRuntime::instance.Get()) return *existing;
    GameObject* holder = world.CreateObject("NotificationRuntime");
    return *holder->AddComponent<NotificationRuntime>();
}

}  // namespace tf
