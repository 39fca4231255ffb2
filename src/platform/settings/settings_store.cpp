/*
 * Holds the process-wide pointer to the current store, without owning it.
 */
#include "platform/settings/settings_store.h"

#include "platform/settings/settings_cache.h"

namespace tf {

namespace {
SettingsStore* current = nullptr;
}  // namespace

SettingsStore::~SettingsStore() {
    if (current == this) current = nullptr;  // Current() never hands out a destroyed store
}

SettingsStore* SettingsStore::Current() {
    return current;
}
void SettingsStore::SetCurrent(SettingsStore* store) {
    current = store;
}

std::unique_ptr<SettingsStore> MakeMemorySettings() {
    // Without a backend, Flush just resets the change tracking and drops deleted entries.
    return std::make_unique<CachedSettings>(SettingsMap{}, nullptr);
}

}  // namespace tf
