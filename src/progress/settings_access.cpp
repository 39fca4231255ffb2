/*
 * Routes typed settings keys to the open store or to a fallback in memory. Reads supply the key's
 * default and bring numbers into its range; writes pass values on unchanged, so ranges are applied
 * on reading only.
 */
#include "progress/settings_access.h"

#include <cmath>
#include <memory>
#include <set>
#include <sstream>

#include "platform/core/log.h"

namespace tf {
namespace {

template <class T>
std::string Describe(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

template <class T>
T Clamped(const std::string& name, T value, T min, T max) {
    if (value >= min && value <= max) return value;
    // A stored star count of 9 in the range 0..5 reads as 5; the store itself is not corrected.
    T used = value < min ? min : max;
    // Some values are read every frame (the Gcoin balance under the information board).
    static std::set<std::string> warned;
    // insert reports true only for a new pair of name and value, so a repeated read logs once
    // while a different bad value logs again.
    if (warned.insert(name + "=" + Describe(value)).second)
        log::Warning("settings: \"" + name + "\" holds " + Describe(value) + ", outside " + Describe(min) +
                     ".." + Describe(max) + "; read as " + Describe(used));
    return used;
}

}  // namespace

SettingsStore& Settings() {
    // Looked up at each call, so a store opened later takes over from the fallback.
    if (SettingsStore* store = SettingsStore::Current()) return *store;
    static std::unique_ptr<SettingsStore> fallback = [] {
        log::Error("settings: no settings store is open; progress is kept in memory only");
        return MakeMemorySettings();
    }();
    return *fallback;
}

int ReadSetting(const keys::IntKey& key) {
    return Clamped(key.name, Settings().GetInt(key.name, key.def), key.min, key.max);
}

float ReadSetting(const keys::FloatKey& key) {
    float value = Settings().GetFloat(key.name, key.def);
    // Tested before clamping: NaN fails both comparisons in Clamped and would come out as the
    // maximum.
    if (!std::isfinite(value)) {
        log::Warning("settings: \"" + key.name + "\" holds " + Describe(value) + "; read as the default " +
                     Describe(key.def));
        return key.def;
    }
    return Clamped(key.name, value, key.min, key.max);
}

std::string ReadSetting(const keys::StringKey& key) {
    return Settings().GetString(key.name, key.def);
}

void WriteSetting(const keys::IntKey& key, int value) {
    Settings().SetInt(key.name, value);
}
void WriteSetting(const keys::FloatKey& key, float value) {
    Settings().SetFloat(key.name, value);
}
void WriteSetting(const keys::StringKey& key, const std::string& value) {
    Settings().SetString(key.name, value);
}

}  // namespace tf
