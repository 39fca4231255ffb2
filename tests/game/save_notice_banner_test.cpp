// The player is told on screen what became of their progress, from the settings store's own
// notices, with real files damaged the way players' files get damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "presentation/save_notice_banner.h"
#include "presentation_fixture.h"
#include "settings/settings_test_support.h"

namespace tf {
namespace {

using testing::SmallDisk;
using testing::TempDir;

struct DamageCase {
    const char* name;
    // Leaves `path` on `disk` as the player's machine has it and opens the store there.
    std::function<std::unique_ptr<SettingsStore>(const std::string& path, SmallDisk& disk)> open;
    const char* heading;
    const char* detail;  // a part of the line under it
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

void WriteProgress(const std::string& path) {
    auto store = OpenFileSettings(path);
    store->SetInt("MapMax", 3);
    store->SetInt("Coin", 740);
}

const DamageCase kDamageCases[] = {
    // Byte 18 above 2: SQLite reads the file and refuses every write.
    {"AFileSqliteWillNotWrite",
     [](const std::string& path, SmallDisk&) {
         WriteProgress(path);
         std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
         file.seekp(18);
         file.put(3);
         file.close();
         return OpenFileSettings(path);
     },
     "Saved progress was damaged", "it was kept as settings.db.corrupt-1"},
    {"AFolderThatCannotBeWritten",
     [](const std::string& path, SmallDisk& disk) {
         WriteProgress(path);
         EXPECT_TRUE(disk.SetReadOnly(true));
         return OpenFileSettings(path);
     },
     "Progress will not be kept", "cannot be saved to settings.db"},
    {"AFullDisk",
     [](const std::string& path, SmallDisk& disk) {
         auto store = OpenFileSettings(path);
         store->SetInt("MapMax", 3);
         store->Flush();
         disk.Fill();
         for (int i = 0; i < 200; ++i) store->SetString("record" + std::to_string(i), std::string(400, 'r'));
         store->Flush();
         return store;
     },
     "Progress could not be saved", "the disk is full; it is tried again as you play"},
};

class SaveNoticeBannerTest : public presentation_testing::PresentationTest,
                             public ::testing::WithParamInterface<DamageCase> {
  protected:
    ~SaveNoticeBannerTest() override { SettingsStore::SetCurrent(nullptr); }
};

TEST_P(SaveNoticeBannerTest, TellsThePlayerWhatBecameOfTheirProgressThenGoesAway) {
    TempDir dir;
    SmallDisk disk(dir.File("disk"), "512k");
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    const std::string path = dir.File("disk/settings.db");
    std::unique_ptr<SettingsStore> store = GetParam().open(path, disk);
    SettingsStore::SetCurrent(store.get());

    SaveNoticeBanner::Create(world);
    Step();
    SaveNoticeBanner& banner = *SaveNoticeBanner::instance;
    EXPECT_EQ(SaveNoticeBanner::Showing(), GetParam().heading);
    EXPECT_NE(banner.detail->text.find(GetParam().detail), std::string::npos) << banner.detail->text;
    EXPECT_EQ(banner.detail->text.find(dir.File("disk")), std::string::npos)
        << "a player reads the file's name, not its folders: " << banner.detail->text;
    EXPECT_TRUE(banner.heading->IsActiveAndEnabled() && banner.bar->IsActiveAndEnabled());

    Step(static_cast<int>(SaveNoticeBanner::kShownSeconds * 60) + 2);
    EXPECT_EQ(SaveNoticeBanner::Showing(), "");
    EXPECT_FALSE(banner.heading->IsActiveAndEnabled() || banner.bar->IsActiveAndEnabled());
    disk.SetReadOnly(false);
}

INSTANTIATE_TEST_SUITE_P(Damaged, SaveNoticeBannerTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A full disk that frees up again: the retried write goes through and the player hears so, after
// the notice that it had failed.
TEST_F(SaveNoticeBannerTest, ANoticeWaitsForTheOneShowing) {
    TempDir dir;
    SmallDisk disk(dir.File("disk"), "512k");
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    std::unique_ptr<SettingsStore> store = kDamageCases[2].open(dir.File("disk/settings.db"), disk);
    SettingsStore::SetCurrent(store.get());
    SaveNoticeBanner::Create(world);
    Step();
    disk.Unfill();
    store->Flush();
    Step(60);
    EXPECT_EQ(SaveNoticeBanner::Showing(), "Progress could not be saved");
    Step(static_cast<int>(SaveNoticeBanner::kShownSeconds * 60));
    EXPECT_EQ(SaveNoticeBanner::Showing(), "Progress is saved again");
}

}  // namespace
}  // namespace tf
