/*
 * Checks that the shared current-store pointer is cleared when that very store is destroyed, and
 * left alone when a different store goes away.
 */
#include <gtest/gtest.h>

#include "platform/settings/settings_store.h"

namespace tf {
namespace {

TEST(SettingsCurrent, ForgetsAStoreThatIsDestroyed) {
    auto store = MakeMemorySettings();
    SettingsStore::SetCurrent(store.get());
    EXPECT_EQ(SettingsStore::Current(), store.get());
    auto other = MakeMemorySettings();
    other.reset();
    EXPECT_EQ(SettingsStore::Current(), store.get()) << "only the current store clears it";
    store.reset();
    EXPECT_EQ(SettingsStore::Current(), nullptr);
}

}  // namespace
}  // namespace tf
