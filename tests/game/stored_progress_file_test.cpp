// Progress written through the wrappers survives closing and reopening the settings file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "level/game_data.h"
#include "level/information_enemy.h"
#include "progress/game_state.h"
#include "progress/save_item.h"
#include "progress_test_support.h"

namespace tf {
namespace {

using progress_testing::ProgressTest;
using progress_testing::ResetGameStatics;

// Acts out app runs on one settings file in a scratch folder made for the test. Launch resets the
// game statics and opens the file as the current store, and Quit flushes and closes it, so stored
// progress read after the next Launch has to come from the file. The tests write and read progress
// between those two calls.
class StoredProgressFileTest : public ProgressTest {
  protected:
    StoredProgressFileTest() {
        // mkdtemp fills in the X's in place, so the pattern must be a writable string; afterwards
        // it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "tf-progress-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
        dir_ = pattern;
    }
    ~StoredProgressFileTest() override {
        // With an error_code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Opens the settings file as the engine's store, as a launch does.
    void Launch() {
        ResetGameStatics();
        store_ = OpenFileSettings(dir_ + "/settings.db");
        SettingsStore::SetCurrent(store_.get());
    }
    void Quit() {
        store_->Flush();
        store_.reset();
    }

    std::string dir_;
};

TEST_F(StoredProgressFileTest, ProgressOfAPlaySurvivesAReopen) {
    Launch();
    GameData::SetLevelMap(EnumLevelMap::hard);
    GameState::SetMapMax(6);
    GameState::SetStar(4, 3);
    GameState::SetMapTarget(5);
    GameState::SetUserName("Ann");
    GameState::SetUserScore(6);
    SaveItem::AddCoin(750);
    SaveItem::AddNumberItem(NameItem::item2, 3);
    GameData::AddLevelFC(4);
    GameData::AddLevelFC(4);
    InformationEnemy::StoreAllKinds();
    GameState::AddFriend("Bo", "2", 4, std::make_shared<const Picture>(1, 1));
    Quit();

    Launch();
    EXPECT_EQ(CurrentPlay::levelGcoin, 1);  // statics start over at each launch
    EXPECT_TRUE(GameState::GetLisObjFriend().empty());
    // This read has to come before the progress reads: it moves levelGcoin from 1 to 2, the
    // difficulty the progress was saved under.
    EXPECT_EQ(GameData::GetLevelMap(), EnumLevelMap::hard);
    EXPECT_EQ(CurrentPlay::levelGcoin, 2);
    EXPECT_EQ(GameState::GetMapMax(), 6);
    EXPECT_EQ(GameState::GetStar(4), 3);
    EXPECT_EQ(GameState::GetMapTarget(nullptr), 5);
    EXPECT_EQ(GameState::GetUserName(), "Ann");
    EXPECT_EQ(GameState::GetUserScore(), 6);
    EXPECT_EQ(SaveItem::GetCoin(), 750);
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item2), 3);
    EXPECT_EQ(GameData::GetLevelIndex(4), 2);
    EXPECT_EQ(GameData::GetLevelMultiplierFC(4), 1.16f);  // floats round-trip exactly
    EXPECT_EQ(GameData::GetInformationEnemy(9).heart, 12000);

    CurrentPlay::levelGcoin = 1;  // normal's progress was never touched
    EXPECT_EQ(GameState::GetMapMax(), 1);
    EXPECT_EQ(GameState::GetStar(4), 0);
    Quit();
}

// The top index is 4, so the fifth upgrade leaves it at min(5, 4) = 4. Each upgrade is read back
// in a separate launch.
TEST_F(StoredProgressFileTest, UpgradesUpToTheTopLevelSurviveReopens) {
    for (int level = 1; level <= 5; ++level) {
        Launch();
        GameData::AddLevelFC(1);
        Quit();
        Launch();
        EXPECT_EQ(GameData::GetLevelIndex(1), std::min(level, 4)) << level;
        Quit();
    }
}

}  // namespace
}  // namespace tf
