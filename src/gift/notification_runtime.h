// NotificationRuntime: the friend reminders, for the whole process. Whenever the app gains or
// loses focus it replaces its pending reminders with five, at 20:00 local time on each of the
// next five days. The first instance stays across scene loads; a later one removes itself.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace tf {

class NotificationRuntime : public ComponentT<NotificationRuntime, Behaviour> {
  public:
    static inline Handle<NotificationRuntime> instance;
    static constexpr int kReminderDays = 5;
    static constexpr int kReminderHour = 20;
    static constexpr const char* kReminderGroup = "friends";
    static constexpr const char* kReminderTitle = "Cinderhold";
    static constexpr const char* kReminderText =
        "There are many of your friends playing this game. Let's overcome the difficult challenges";

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void ScheduleReminders();
};

// The kept object "NotificationRuntime" (the app calls this once at start).
NotificationRuntime& CreateNotificationRuntime(World& world);

}  // namespace tf
