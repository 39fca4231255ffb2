// The desktop recorder of local notifications: nothing is shown, everything is written down.
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/json_fields.h"
#include "platform/core/log.h"
#include "platform/notify/notifier.h"
#include "platform/settings/settings_store.h"

namespace tf {

namespace {

using nlohmann::json;

// Looks the store up again on each call, so a store opened later is used from then on. The
// fallback is made on first need and lives until the program ends, so its error is logged once;
// what was saved in it is not copied to a store opened afterwards.
SettingsStore& Store() {
    if (SettingsStore* store = SettingsStore::Current()) return *store;
    static std::unique_ptr<SettingsStore> fallback = [] {
        log::Error("notifications: no settings store is open; pending reminders are kept in memory only");
        return MakeMemorySettings();
    }();
    return *fallback;
}

// Must stay in step with FromJson, which rejects keys it does not know: a field written here but
// not read there would make the whole saved list unreadable.
json ToJson(const LocalNotification& n) {
    json j = {{"group", n.group},
              {"title", n.title},
              {"text", n.text},
              {"largeIcon", n.largeIcon},
              {"smallIconKind", n.smallIconKind},
              {"iconTint", {n.iconTint.r, n.iconTint.g, n.iconTint.b, n.iconTint.a}}};
    // An unset time is left out rather than written as null; FromJson tells the two forms apart by
    // which key is present.
    if (n.delaySeconds) j["delaySeconds"] = *n.delaySeconds;
    if (n.at) j["at"] = {n.at->year, n.at->month, n.at->date, n.at->hour, n.at->minute, n.at->second};
    return j;
}

std::string StringAt(FieldReader& r, const char* key) {
    const json& v = r.Require(key);
    if (!v.is_string()) FailAt(r.PathOf(key), "must be a string (got " + ShownValue(v) + ")");
    return v.get<std::string>();
}

// A list of `count` numbers in [min, max].
std::vector<double> NumbersAt(FieldReader& r, const char* key, size_t count, double min, double max) {
    // The length is checked before the loop indexes the list. Each number is then checked under
    // its own path, so a bad fourth tint value is reported as index 3.
    const json& v = r.Require(key);
    if (!v.is_array() || v.size() != count)
        FailAt(r.PathOf(key),
               "must be a list of " + std::to_string(count) + " numbers (got " + ShownValue(v) + ")");
    std::vector<double> out;
    for (size_t i = 0; i < count; ++i)
        out.push_back(NumberAt(v[i], r.PathOf(key) + "[" + std::to_string(i) + "]", min, max));
    return out;
}

LocalNotification FromJson(const json& j, const std::string& path) {
    FieldReader r(j, path);
    LocalNotification n;
    n.group = StringAt(r, "group");
    n.title = StringAt(r, "title");
    n.text = StringAt(r, "text");
    n.largeIcon = StringAt(r, "largeIcon");
    n.smallIconKind = StringAt(r, "smallIconKind");
    std::vector<double> tint = NumbersAt(r, "iconTint", 4, 0, 1);
    n.iconTint = Color(static_cast<float>(tint[0]), static_cast<float>(tint[1]), static_cast<float>(tint[2]),
                       static_cast<float>(tint[3]));
    // The upper bound keeps the conversion to int64_t in range; a fraction is dropped.
    if (r.Has("delaySeconds")) n.delaySeconds = static_cast<int64_t>(r.Number("delaySeconds", 0, 0, 1e12));
    if (r.Has("at")) {
        std::vector<double> at = NumbersAt(r, "at", 6, 0, 9999);
        n.at = LocalDateTime{static_cast<int>(at[0]), static_cast<int>(at[1]), static_cast<int>(at[2]),
                             static_cast<int>(at[3]), static_cast<int>(at[4]), static_cast<int>(at[5])};
    }
    r.RejectUnknownKeys();
    return n;
}

// Needs one of the two times to be set, since the date is dereferenced without a check. Schedule
// makes sure of that before calling.
std::string When(const LocalNotification& n) {
    return n.delaySeconds ? "in " + std::to_string(*n.delaySeconds) + " s" : "at " + FormatDateTime(*n.at);
}

// Both changes read the whole stored list, edit the copy and write it back, so separate instances
// work on the same list.
class DesktopNotifier : public Notifier {
  public:
    void Schedule(const LocalNotification& n) override {
        // The two has_value results are equal when both times are set or neither is, which rejects
        // both cases in one test. A delay of 0 passes.
        if (n.delaySeconds.has_value() == n.at.has_value() || (n.delaySeconds && *n.delaySeconds < 0) ||
            (n.at && !IsValidDate(*n.at))) {
            log::Error("notifications: \"" + n.title + "\" [" + n.group +
                       "] needs either a delay of 0 s or more or a valid date; not scheduled");
            return;
        }
        std::vector<LocalNotification> pending = Pending();
        // Nothing is merged: scheduling the same reminder twice leaves two entries, and
        // CancelGroup removes both.
        pending.push_back(n);
        Save(pending);
        log::Info("notification scheduled [" + n.group + "] " + When(n) + ": \"" + n.title + "\" - \"" +
                  n.text + "\"");
    }

    void CancelGroup(const std::string& group) override {
        std::vector<LocalNotification> pending = Pending();
        const size_t before = pending.size();
        std::erase_if(pending, [&](const LocalNotification& n) { return n.group == group; });
        // When no entry matched, the store is not written and nothing is logged.
        if (pending.size() == before) return;
        Save(pending);
        log::Info("notifications cancelled [" + group + "]: " + std::to_string(before - pending.size()));
    }

    // A stored list that cannot be read is kept aside under "<key>.unreadable" (so nothing is
    // lost) and the recorder starts again from an empty list.
    std::vector<LocalNotification> Pending() const override {
        SettingsStore& store = Store();
        const std::string text = store.GetString(kPendingNotificationsKey, "");
        std::vector<LocalNotification> out;
        if (text.empty()) return out;
        // One bad entry fails the whole list. A parse failure is passed to FailAt too, so bad
        // JSON, a wrong outer type and a bad field all end in the same handler.
        try {
            std::string problem;
            std::optional<json> parsed = ParseJsonText(text, problem);
            if (!parsed) FailAt("", problem);
            const json& list = *parsed;
            if (!list.is_array()) FailAt("", "must be a list (got " + ShownValue(list) + ")");
            for (size_t i = 0; i < list.size(); ++i)
                out.push_back(FromJson(list[i], "[" + std::to_string(i) + "]"));
        } catch (const std::exception& e) {
            const std::string aside = std::string(kPendingNotificationsKey) + ".unreadable";
            log::Error(std::string("notifications: the settings key \"") + kPendingNotificationsKey +
                       "\" cannot be read (" + e.what() + "); kept as \"" + aside + "\", starting empty");
            // The copy is written before the original key is deleted. Deleting it makes the next
            // call find an empty list instead of reporting the same text again. A later unreadable
            // list replaces the earlier copy.
            store.SetString(aside, text);
            store.DeleteKey(kPendingNotificationsKey);
            // Drops the entries read before the bad one, so the caller gets an empty list and not
            // part of one.
            out.clear();
        }
        return out;
    }

  private:
    static void Save(const std::vector<LocalNotification>& pending) {
        // Starts as an array so that an empty list is stored as "[]", which Pending accepts; a
        // default json value would be stored as null and refused.
        json list = json::array();
        for (const LocalNotification& n : pending) list.push_back(ToJson(n));
        Store().SetString(kPendingNotificationsKey, list.dump());
    }
};

}  // namespace

std::unique_ptr<Notifier> MakeDesktopNotifier() {
    return std::make_unique<DesktopNotifier>();
}

}  // namespace tf
