// What a value reads back as, for the memory store and for the file store across a reopen.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/settings_store.h"
#include "settings_test_support.h"

namespace tf {
namespace {

using testing::LogCapture;
using testing::TempDir;

// Runs one set of value tests against both the memory store and the file store, to hold them to
// the same behaviour. A test writes through store(), calls NextSession() to end the frame, and
// reads back; for the file store that step also closes and reopens the same file, so the reads
// show what was persisted. The memory store stays the same object throughout, since a new one
// would not have its values. After each test the captured log must be free of errors.
enum class StoreKind { Memory, File };

class SettingsValuesTest : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override { store_ = Open(); }
    void TearDown() override { EXPECT_EQ(testing::CountErrors(log_.text()), 0) << log_.text(); }

    std::unique_ptr<SettingsStore> Open() {
        return GetParam() == StoreKind::Memory ? MakeMemorySettings()
                                               : OpenFileSettings(dir_.File("settings.db"));
    }
    // Ends the frame and, for the file store, the session: what follows reads what the file kept.
    SettingsStore& NextSession() {
        store_->Flush();
        if (GetParam() == StoreKind::File) {
            // The old store must go first: assigning Open() directly would open the file a second
            // time while the first store still had it, because the right-hand side runs before the
            // old pointer is released.
            store_.reset();
            store_ = Open();
        }
        return *store_;
    }
    // Fetch the store through this on each use, as a reference kept across NextSession() dangles
    // once the file store has been replaced.
    SettingsStore& store() { return *store_; }

    TempDir dir_;
    LogCapture log_;
    // Declared last so that it is destroyed first, closing the file before the log capture ends
    // and the folder is removed.
    std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsValuesTest, IntsRoundTrip) {
    const std::vector<int> values = {0, 1, -1, 42, INT_MAX, INT_MIN};
    for (size_t i = 0; i < values.size(); ++i) store().SetInt("int" + std::to_string(i), values[i]);
    NextSession();
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_TRUE(store().HasKey("int" + std::to_string(i)));
        // The default 7 is not among the values, so a lost key cannot pass for a stored one, as a
        // lost 0 would with a default of 0.
        EXPECT_EQ(store().GetInt("int" + std::to_string(i), 7), values[i]);
    }
}

TEST_P(SettingsValuesTest, FloatsRoundTripBitForBit) {
    const std::vector<float> values = {0.0f,
                                       -0.0f,
                                       0.1f,
                                       1.0f / 3.0f,
                                       -2.5e-7f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < values.size(); ++i) store().SetFloat("float" + std::to_string(i), values[i]);
    // NaN is kept out of the list because its bits are not compared below, only that it is still a
    // NaN.
    store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    NextSession();
    for (size_t i = 0; i < values.size(); ++i) {
        float back = store().GetFloat("float" + std::to_string(i), 99.0f);
        // Comparing bits tells 0.0f (0x00000000) from -0.0f (0x80000000), which == treats as
        // equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(values[i])) << "value " << values[i];
    }
    EXPECT_TRUE(std::isnan(store().GetFloat("nan", 1.0f)));
}

TEST_P(SettingsValuesTest, AwkwardTextRoundTripsAsKeyAndValue) {
    const std::vector<std::string> texts = {
        "",
        "plain",
        "it's a \"quoted\" value",
        "'); DROP TABLE settings; --",
        "Größe – 設定 – 🎆",
        std::string("nul\0inside", 10),
        "line\nbreak\ttab",
        std::string(10000, 'k') + "end",
    };
    for (const std::string& text : texts) store().SetString(text, text);
    // 1048576 + 4 bytes, with a different ending so that a cut-off value is noticed.
    const std::string huge = std::string(1 << 20, 'x') + "tail";
    store().SetString("huge", huge);
    NextSession();
    for (const std::string& text : texts) EXPECT_EQ(store().GetString(text, "default"), text) << text;
    EXPECT_EQ(store().GetString("huge"), huge);
}

TEST_P(SettingsValuesTest, MissingKeysReadTheirDefaults) {
    store().SetInt("present", 1);
    NextSession();
    EXPECT_FALSE(store().HasKey("absent"));
    EXPECT_EQ(store().GetInt("absent", -5), -5);
    EXPECT_EQ(store().GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store().GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(store().GetInt("absent"), 0);
    EXPECT_EQ(store().GetString("absent"), "");
}

TEST_P(SettingsValuesTest, AnotherTypeReadsTheDefaultAndLeavesTheValue) {
    store().SetInt("int", 12);
    store().SetFloat("float", 0.75f);
    store().SetString("string", "34");
    NextSession();
    EXPECT_EQ(store().GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store().GetString("int", "none"), "none");
    EXPECT_EQ(store().GetInt("float", -1), -1);
    EXPECT_EQ(store().GetString("float", "none"), "none");
    // "34" would parse as a number, so getting -1 shows that a read never converts between types.
    EXPECT_EQ(store().GetInt("string", -1), -1);
    EXPECT_EQ(store().GetFloat("string", -1.0f), -1.0f);
    // A second round makes sure that the mismatched reads above did not change or drop anything
    // that then got saved.
    NextSession();
    EXPECT_EQ(store().GetInt("int"), 12);
    EXPECT_EQ(store().GetFloat("float"), 0.75f);
    EXPECT_EQ(store().GetString("string"), "34");
}

TEST_P(SettingsValuesTest, WritingAnotherTypeReplacesTheValue) {
    store().SetString("volume", "loud");
    NextSession();
    store().SetFloat("volume", 0.5f);
    store().SetInt("level", 3);
    // Here the type changes within one frame, whereas "volume" changes after its first type was
    // already saved.
    store().SetString("level", "three");  // same frame: the last write wins
    NextSession();
    EXPECT_EQ(store().GetFloat("volume"), 0.5f);
    EXPECT_EQ(store().GetString("volume", "gone"), "gone");
    EXPECT_EQ(store().GetString("level"), "three");
    EXPECT_EQ(store().GetInt("level", -1), -1);
}

// A value equal to the one in the cache may be skipped, but only when it really is the same.
TEST_P(SettingsValuesTest, ValuesChangingBackAndForthKeepTheLast) {
    store().SetInt("a", 1);
    store().SetFloat("zero", 0.0f);
    NextSession();
    store().SetInt("a", 2);
    store().SetFloat("zero", -0.0f);  // equal to 0 under ==, yet another value
    store().Flush();
    // The saved value went 1, 2, 1. A skip check must compare with the latest value, 2; comparing
    // with the 1 from the start of the session would drop this write and leave 2 behind.
    store().SetInt("a", 1);
    NextSession();
    EXPECT_EQ(store().GetInt("a"), 1);
    // signbit is needed since -0.0f == 0.0f holds, and the positive default makes a missing key
    // fail too.
    EXPECT_TRUE(std::signbit(store().GetFloat("zero", 1.0f)));
}

TEST_P(SettingsValuesTest, DeletedKeysStayDeleted) {
    store().SetInt("kept", 1);
    store().SetInt("deleted", 2);
    store().SetInt("readded", 3);
    NextSession();
    store().DeleteKey("deleted");
    store().DeleteKey("readded");
    // Order within a frame matters both ways: delete then set must leave 4, while set then delete
    // must leave nothing. Deleting a key that never existed must pass without a logged error.
    store().SetInt("readded", 4);
    store().SetInt("short-lived", 5);
    store().DeleteKey("short-lived");
    store().DeleteKey("never-existed");
    // Read before any Flush, so the delete has to show at once and not just after the frame ends.
    EXPECT_FALSE(store().HasKey("deleted"));
    NextSession();
    EXPECT_EQ(store().GetInt("kept"), 1);
    EXPECT_FALSE(store().HasKey("deleted"));
    EXPECT_EQ(store().GetInt("deleted", -1), -1);
    EXPECT_EQ(store().GetInt("readded"), 4);
    EXPECT_FALSE(store().HasKey("short-lived"));
}

TEST_P(SettingsValuesTest, DeleteAllDropsEverythingBeforeItOnly) {
    store().SetInt("old", 1);
    store().SetString("older", "x");
    NextSession();
    // Not yet flushed when DeleteAll runs, so clearing only the saved keys would let it come back
    // at the next Flush; "after" is written later and has to survive.
    store().SetInt("same-frame-before", 2);
    store().DeleteAll();
    EXPECT_FALSE(store().HasKey("old"));
    store().SetInt("after", 3);
    NextSession();
    EXPECT_FALSE(store().HasKey("old"));
    EXPECT_FALSE(store().HasKey("older"));
    EXPECT_FALSE(store().HasKey("same-frame-before"));
    EXPECT_EQ(store().GetInt("after"), 3);
    // This time nothing follows in the frame, so the clearing has to be saved on its own.
    store().DeleteAll();
    NextSession();
    EXPECT_FALSE(store().HasKey("after"));
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsValuesTest, ::testing::Values(StoreKind::Memory, StoreKind::File),
                         [](const auto& info) {
                             // Gives readable names such as
                             // Stores/SettingsValuesTest.IntsRoundTrip/File in place of an index.
                             return info.param == StoreKind::Memory ? "Memory" : "File";
                         });

}  // namespace
}  // namespace tf
