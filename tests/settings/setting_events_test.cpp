// Every key written with a new value is a "setting" event of the trace; rewriting the same
// value (menus do it every frame) is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/trace.h"
#include "platform/settings/settings_store.h"

namespace tf {
namespace {

TEST(SettingEvents, NewValuesAndDeletionsAreTracedUnchangedWritesAreNot) {
    std::vector<std::string> lines;
    trace::Subscription sub = trace::Listen([&](const trace::Event& e) { lines.push_back(e.ToJson()); });
    std::unique_ptr<SettingsStore> store = MakeMemorySettings();
    store->SetInt("Coin", 400);
    store->SetInt("Coin", 400);
    store->SetFloat("FireCrackerrrr1", 1.2f);
    store->SetString("LevelMap", "hard");
    store->DeleteKey("LevelMap");
    store->DeleteKey("LevelMap");  // nothing left to delete
    const std::vector<std::string> expected = {
        R"({"frame":0,"t":0,"event":"setting","key":"Coin","value":400})",
        R"({"frame":0,"t":0,"event":"setting","key":"FireCrackerrrr1","value":1.2})",
        R"({"frame":0,"t":0,"event":"setting","key":"LevelMap","value":"hard"})",
        R"({"frame":0,"t":0,"event":"setting","key":"LevelMap","value":null})",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace tf
