// A tap on something locked in the Menu answers with the rule that opens it, through the same
// taps a player makes; an open map still starts as ever.
#include <gtest/gtest.h>

#include "menu/locked_taps.h"
#include "menu_test_fixture.h"
#include "platform/render/text_renderer.h"

namespace tf {
namespace {

using menu_testing::MenuTest;

// Checks the sentences that explain a lock, first as plain text and then on the screen. The table
// test calls the functions that build the lines with chosen progress and star counts. The scene
// tests tap locked maps and buttons in a real Menu and read back the line it shows, which depends
// on the board being open.
struct LineCase {
    const char* what;
    int map, mapMax, playable, held, needed;
    const char* line;
};

TEST(MenuLockedLines, SayTheRuleThatOpensTheMap) {
    for (const LineCase& c : {
             // The rows follow the choice of line. Map 5 with 4 reached is next: 12 stars of 15
             // adds the star rule, while exactly 15 drops it. Map 7 is beyond the next one, so it
             // names map 4 instead. Map 12 is further on too, but lies above the 10 playable maps,
             // and that answer wins.
             LineCase{"the next map", 2, 1, 10, 0, 0, "Win map 1 to open map 2"},
             LineCase{"the next map, stars short", 5, 4, 10, 12, 15,
                      "Win map 4 and hold 15 stars in all to open map 5"},
             LineCase{"the next map, stars enough", 5, 4, 10, 15, 15, "Win map 4 to open map 5"},
             LineCase{"a map further on", 7, 4, 10, 20, 15, "Maps open one by one: win map 4 first"},
             LineCase{"a map still to come", 12, 4, 10, 20, 15, "Map 12 is coming soon"},
         })
        EXPECT_EQ(MenuLockedTaps::MapLine(c.map, c.mapMax, c.playable, c.held, c.needed), c.line) << c.what;
    EXPECT_EQ(MenuLockedTaps::DifficultyLine(2), "Open map 11 of NORMAL to play HARD");
    EXPECT_EQ(MenuLockedTaps::DifficultyLine(3), "Open map 11 of HARD to play VERY HARD");
}

class MenuLockedTapsTest : public MenuTest {
  protected:
    // Gives an empty string when the holder or its line doesn't exist or is hidden, so a test can
    // compare the result without checking for null.
    std::string Line() {
        GameObject* line = world().Find("LockedTaps/Line");
        const GameObject* holder = world().Find("LockedTaps");
        line = holder ? holder->FindChild("Line") : nullptr;
        return line && line->activeInHierarchy() ? line->GetComponent<TextRenderer>()->text : "";
    }
};

TEST_F(MenuLockedTapsTest, ALockedMapAndALockedDifficultySayWhatOpensThem) {
    Open();
    OpenBoard();
    Tap(*Button(2));
    EXPECT_EQ(Line(), "Win map 1 to open map 2");
    EXPECT_FALSE(InPlay());
    Tap(*Controls().btnChooseLevelMap.objBtnHard);
    EXPECT_EQ(Line(), MenuLockedTaps::DifficultyLine(2));
    // Map 1 is open, so the line from the locked button must stay as it was.
    Tap(*Button(1), 10);
    EXPECT_EQ(Line(), MenuLockedTaps::DifficultyLine(2)) << "an open map says nothing new";
}

TEST_F(MenuLockedTapsTest, TheTitleScreenHidesTheBoardSoItsLocksSayNothing) {
    Open();
    // The board has not been opened, so these taps hit the same locked things as above but must
    // get no answer.
    Tap(*Button(2));
    Tap(*Controls().btnChooseLevelMap.objBtnHard);
    EXPECT_EQ(Line(), "");
}

}  // namespace
}  // namespace tf
