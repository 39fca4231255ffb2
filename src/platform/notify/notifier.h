// Local notifications: reminders the device shows while the game is not running, scheduled
// after a delay or at a local date and time, and cancelled by group (each scheduler of the game
// owns one group, so cancelling the gift reminders leaves the friend reminders alone).
//
// The desktop has no notification service; its form records what was asked (a log line for
// every schedule and cancel, and the pending list in the settings store under
// kPendingNotificationsKey) so that the game's reminders are tested and can be checked by hand.
// A phone build installs its own form with SetCurrent.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/notify/local_date_time.h"

namespace tf {

struct LocalNotification {
    std::string group;  // the scheduler that owns it, for CancelGroup
    std::string title;
    std::string text;
    // Exactly one of these says when: seconds from now, or a local date and time.
    std::optional<int64_t> delaySeconds;
    std::optional<LocalDateTime> at;
    std::string largeIcon = "app_icon";  // the app's own icon
    std::string smallIconKind;           // e.g. "Message"; empty for the service's default
    Color iconTint = Color::White();

    bool operator==(const LocalNotification&) const = default;
};

class Notifier {
  public:
    virtual ~Notifier();

    // Ignores (with an error line) a notification that says neither or both of delay and date,
    // or a negative delay.
    virtual void Schedule(const LocalNotification& n) = 0;
    virtual void CancelGroup(const std::string& group) = 0;
    // Still pending, in scheduling order.
    virtual std::vector<LocalNotification> Pending() const = 0;

    // The installed notifier; the desktop recorder while none is installed.
    static Notifier& Current();
    // nullptr goes back to the desktop recorder. The caller keeps ownership.
    static void SetCurrent(Notifier* notifier);
};

// The desktop form. It keeps no state of its own: the pending list lives in the settings store
// of the running engine, so it outlasts a restart as a phone's scheduled reminders would.
std::unique_ptr<Notifier> MakeDesktopNotifier();

// Where the desktop form keeps its pending list (a JSON array). The notification service's own
// record, not one of the game's keys.
inline constexpr const char* kPendingNotificationsKey = "LocalNotificationsPending";

}  // namespace tf
