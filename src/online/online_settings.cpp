/*
 * Reads the online settings from the current SettingsStore at each call and caches nothing, so a
 * changed value counts from the next read. Without a store, each reader falls back to its default.
 */
#include "online/online_settings.h"

#include <cmath>

#include "platform/app/open_url.h"
#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

namespace tf::online {

std::string Text(const TextSetting& setting) {
    const SettingsStore* store = SettingsStore::Current();
    return store ? store->GetString(setting.key, setting.def) : setting.def;
}

// The default goes through the same check as a stored value. Callers have to take an empty result
// as "no address".
std::string Address(const TextSetting& setting) {
    std::string url = Text(setting);
    if (IsWebAddress(url)) return url;
    log::Error(std::string("setting \"") + setting.key + "\": '" + url +
               "' is not an http or https address without spaces; it is not used");
    return "";
}

namespace {
int Int(const char* key, int def) {
    const SettingsStore* store = SettingsStore::Current();
    return store ? store->GetInt(key, def) : def;
}
}  // namespace

bool VideoTestMode() {
    return Int(kVideoTestModeKey, 0) != 0;
}

bool RewardVideosOn() {
    return Int(kRewardVideosKey, 1) != 0;
}

float RewardBreakSeconds() {
    const SettingsStore* store = SettingsStore::Current();
    const float s = store ? store->GetFloat(kRewardBreakSecondsKey, kRewardBreakSecondsDefault)
                          : kRewardBreakSecondsDefault;
    // Both limits are allowed: 1 and 120 are returned as they are, while 0.5 or 121 logs an error
    // and gives 15. The message spells these numbers out, so it has to change together with the
    // constants.
    if (std::isfinite(s) && s >= kRewardBreakSecondsMin && s <= kRewardBreakSecondsMax) return s;
    log::Error(std::string("setting \"") + kRewardBreakSecondsKey + "\": " + std::to_string(s) +
               " is not between 1 and 120 seconds; the break lasts 15 s");
    return kRewardBreakSecondsDefault;
}

}  // namespace tf::online
