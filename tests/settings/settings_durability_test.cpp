// A write is durable once the Flush of its frame has returned, whatever happens to the process next.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/settings/settings_store.h"
#include "settings_test_support.h"

namespace tf {
namespace {

using testing::KillAfterSession;
using testing::LogCapture;
using testing::TempDir;

// Checks which writes a settings file still holds after its store ends, either by SIGKILL in a
// forked child or by its destructor. Each test writes to a path in a scratch folder, ends that
// store, then opens the same path again and reads back, so the answers come from the file and not
// from the first store's memory. The fixture's log capture lets a test also require that no error
// was logged on the way.
class SettingsDurabilityTest : public ::testing::Test {
  protected:
    std::string path() const { return dir_.File("settings.db"); }
    TempDir dir_;
    LogCapture log_;
};

TEST_F(SettingsDurabilityTest, KilledAfterFlushLosesNothing) {
    ASSERT_TRUE(KillAfterSession(path(), [](SettingsStore& store) {
        store.SetInt("coins", 10);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "first");
        store.SetInt("tutorial", 1);
        store.Flush();
        // The second frame changes what the first one flushed, so 11, "second" and the missing key
        // show that the later Flush counted, while "volume", written only in the first frame,
        // shows that the earlier one was kept.
        store.SetInt("coins", 11);
        store.SetString("name", "second");
        store.DeleteKey("tutorial");
        store.Flush();
    }));
    auto store = OpenFileSettings(path());
    EXPECT_EQ(store->GetInt("coins"), 11);
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("name"), "second");
    EXPECT_FALSE(store->HasKey("tutorial"));
    EXPECT_EQ(testing::CountErrors(log_.text()), 0) << log_.text();
}

TEST_F(SettingsDurabilityTest, KilledAfterDeleteAllStaysEmpty) {
    {
        // The inner scope closes this store before the fork, so the child opens a file that
        // already holds "old" and inherits no open store.
        auto store = OpenFileSettings(path());
        store->SetInt("old", 1);
    }
    ASSERT_TRUE(KillAfterSession(path(), [](SettingsStore& store) {
        store.DeleteAll();
        store.Flush();
    }));
    EXPECT_FALSE(OpenFileSettings(path())->HasKey("old"));
}

// Closing between frames, before the engine's next Flush, still keeps the writes.
TEST_F(SettingsDurabilityTest, NormalCloseKeepsUnflushedWrites) {
    {
        auto store = OpenFileSettings(path());
        store->SetInt("flushed", 1);
        store->Flush();
        store->SetInt("unflushed", 2);
    }
    auto store = OpenFileSettings(path());
    EXPECT_EQ(store->GetInt("flushed"), 1);
    EXPECT_EQ(store->GetInt("unflushed"), 2);
}

TEST_F(SettingsDurabilityTest, CreatesAMissingDataFolder) {
    const std::string nested = dir_.File("not/yet/there/settings.db");
    // The temporary store is destroyed at the end of this statement, so the next line opens the
    // file after it was closed.
    OpenFileSettings(nested)->SetInt("kept", 1);
    EXPECT_EQ(OpenFileSettings(nested)->GetInt("kept"), 1);
    EXPECT_EQ(testing::CountErrors(log_.text()), 0) << log_.text();
}

}  // namespace
}  // namespace tf
