// Map progress per difficulty, the mission target and its callback, and the friends list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/game_data.h"
#include "platform/render/picture.h"
#include "progress/game_state.h"
#include "progress/save_item.h"
#include "progress_test_support.h"

namespace tf {
namespace {

using progress_testing::ProgressTest;

// Checks map progress, the mission target and the friends list kept by GameState.
// CurrentPlay::levelGcoin decides which set of store keys the progress calls use, so the tests set
// it before reading or writing. The target also drives a callback: GetMapTarget installs it and
// SetMapTarget runs it. Friends live in a static list, apart from the difficulty.
class GameStateTest : public ProgressTest {
  protected:
    // Shared by the friend tests, which need a picture that is not null; its content does not
    // matter.
    std::shared_ptr<const Picture> picture_ = std::make_shared<const Picture>(2, 2);
};

TEST_F(GameStateTest, FreshInstallOpensMapOneInNormalAndMapsOneAndTwoInTheHarderModes) {
    struct Case {
        int levelGcoin;
        int mapMax;
        int starsOfMap1;
    };
    const Case cases[] = {{1, 1, 0}, {2, 2, 5}, {3, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelGcoin);
        CurrentPlay::levelGcoin = c.levelGcoin;
        EXPECT_EQ(GameState::GetMapMax(), c.mapMax);
        EXPECT_EQ(GameState::GetMapMax(c.levelGcoin), c.mapMax);
        EXPECT_EQ(GameState::GetStar(1), c.starsOfMap1);
        EXPECT_EQ(GameState::GetStar(2), 0);
        // With no target stored, the highest unlocked map is the target. Passing nullptr asks for
        // the value without supplying a callback.
        EXPECT_EQ(GameState::GetMapTarget(nullptr), c.mapMax);
    }
}

// Each value is checked twice, in the store under its literal key and through the getter. The
// suffixes are not uniform: the target key takes a bare 2 or 3, the others an underscore first.
// Saved progress depends on these spellings.
TEST_F(GameStateTest, WritesGoToTheKeysOfTheDifficultyInForce) {
    struct Case {
        int levelGcoin;
        const char* mapMaxKey;
        const char* starKey;
        const char* targetKey;
    };
    const Case cases[] = {
        {1, "MapMax", "NumberStar4", "SetMapTargetttt"},
        {2, "MapMax_2", "NumberStar4_2", "SetMapTargetttt2"},
        {3, "MapMax_3", "NumberStar4_3", "SetMapTargetttt3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelGcoin);
        store().DeleteAll();
        CurrentPlay::levelGcoin = c.levelGcoin;
        GameState::SetMapMax(6);
        GameState::SetStar(4, 3);
        GameState::SetMapTarget(5);
        EXPECT_EQ(store().GetInt(c.mapMaxKey), 6);
        EXPECT_EQ(store().GetInt(c.starKey), 3);
        EXPECT_EQ(store().GetInt(c.targetKey), 5);
        EXPECT_EQ(GameState::GetMapMax(), 6);
        EXPECT_EQ(GameState::GetStar(4), 3);
        EXPECT_EQ(GameState::GetMapTarget(nullptr), 5);
    }
}

// Map progress and stars belong to a difficulty, while coins and items are shared by all of them.
TEST_F(GameStateTest, SwitchingDifficultySwitchesProgressButNotGcoinOrItems) {
    CurrentPlay::levelGcoin = 1;
    GameState::SetMapMax(9);
    GameState::SetStar(3, 4);
    SaveItem::AddCoin(700);
    SaveItem::AddNumberItem(NameItem::item2, 2);

    CurrentPlay::levelGcoin = 2;
    // Hard mode starts at its own default of 2, although map 9 is open in normal.
    EXPECT_EQ(GameState::GetMapMax(), 2);
    EXPECT_EQ(GameState::GetStar(3), 0);
    EXPECT_EQ(GameState::GetMapMax(1), 9);  // another difficulty's progress on request
    EXPECT_EQ(SaveItem::GetCoin(), 700);
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item2), 2);

    CurrentPlay::levelGcoin = 1;
    EXPECT_EQ(GameState::GetStar(3), 4);
}

// For the harder modes the stored 2 is ignored and 5 is returned. Normal mode has no such rule and
// gives back the stored 1.
TEST_F(GameStateTest, MapOneOfTheHarderModesIsWorthFiveWhateverIsStored) {
    store().SetInt("NumberStar1_2", 2);
    store().SetInt("NumberStar1", 1);
    CurrentPlay::levelGcoin = 2;
    EXPECT_EQ(GameState::GetStar(1), 5);
    CurrentPlay::levelGcoin = 1;
    EXPECT_EQ(GameState::GetStar(1), 1);
}

// GetMapTarget does two jobs: it returns the target and keeps the callback for later changes.
// Installing the callback does not run it.
TEST_F(GameStateTest, TargetCallbackIsInstalledEvenWithoutATargetAndRunsOnEveryChange) {
    int runs = 0;
    EXPECT_EQ(GameState::GetMapTarget([&runs] { ++runs; }), 1);
    EXPECT_EQ(runs, 0);
    GameState::SetMapTarget(3);
    // Setting the same target again still runs the callback, so it signals each call and not just
    // a different value.
    GameState::SetMapTarget(3);
    EXPECT_EQ(runs, 2);

    int laterRuns = 0;  // asking again replaces the callback
    // The callback refers to a local counter, so it must not run once the test has returned. There
    // is a single slot: the first callback gets no more calls after this.
    EXPECT_EQ(GameState::GetMapTarget([&laterRuns] { ++laterRuns; }), 3);
    GameState::SetMapTarget(4);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(laterRuns, 1);
}

TEST_F(GameStateTest, SetMapTargetWithoutACallbackOnlyWritesTheKey) {
    GameState::SetMapTarget(8);
    EXPECT_EQ(store().GetInt("SetMapTargetttt"), 8);
    // No callback is installed at this point, so the call above had nothing to run and must cope
    // with that.
    EXPECT_FALSE(GameState::actionSetTarget);
}

TEST_F(GameStateTest, StoredTargetBelowOneMeansTheHighestUnlockedMap) {
    CurrentPlay::levelGcoin = 3;
    store().SetInt("MapMax_3", 7);
    // Map numbers start at 1, so zero and negative values all count as no target and give the 7
    // stored as highest map.
    for (int stored : {-1, 0, -5}) {
        store().SetInt("SetMapTargetttt3", stored);
        EXPECT_EQ(GameState::GetMapTarget(nullptr), 7) << stored;
    }
}

// An entry without a name or without a picture is dropped silently. Repeated ids are kept as
// separate entries.
TEST_F(GameStateTest, FriendsNeedANameAndAPictureAndAreNotDeduplicated) {
    GameState::AddFriend("", "1", 4, picture_);
    GameState::AddFriend("Bo", "2", 4, nullptr);
    EXPECT_TRUE(GameState::GetLisObjFriend().empty());

    GameState::AddFriend("Ann", "7", 3, picture_);
    GameState::AddFriend("Ann", "7", 5, picture_);
    GameState::AddFriend("Cy", "9", 1, picture_);
    ASSERT_EQ(GameState::GetLisObjFriend().size(), 3u);
    // The getter hands out the list itself and not a copy, so later changes show through it.
    EXPECT_EQ(&GameState::GetLisObjFriend(), &GameState::lisObjFriend);

    // Only the first entry with the id is updated: it goes from 3 to 12, and the second entry with
    // id 7 keeps its 5. An id that is not in the list changes nothing.
    GameState::SetFriendNewScore("7", 12);
    GameState::SetFriendNewScore("404", 99);
    const auto& friends = GameState::GetLisObjFriend();
    EXPECT_EQ(friends[0].score, 12);
    EXPECT_EQ(friends[1].score, 5);
    EXPECT_EQ(friends[2].score, 1);
    EXPECT_EQ(friends[2].sprite, picture_);
}

}  // namespace
}  // namespace tf
