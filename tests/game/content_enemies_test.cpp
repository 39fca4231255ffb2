// The enemy kinds file: broken fixtures name the kind, the field and the reason; the shipped file
// holds the 18 kinds with land kinds first and the two boats last.
#include <gtest/gtest.h>

#include "content_test_support.h"
#include "enemies/enemies_data.h"

namespace tf {
namespace {

using content_testing::Fixture;
using content_testing::HasProblem;

using BrokenEnemies = content_testing::BrokenFixture;

// Checks ReadEnemiesFile from both sides. Each parameter row names a faulty JSON fixture, and the
// reader must answer with a single problem, matched through HasProblem by path and reason. The
// shipped enemies.json then goes through the same reader and must give no problems, 16 land kinds
// and two boats.
class ContentEnemiesBroken : public ::testing::TestWithParam<BrokenEnemies> {};

TEST_P(ContentEnemiesBroken, ReportsTheKindFieldAndReason) {
    const BrokenEnemies& c = GetParam();
    const EnemyData data = ReadEnemiesFile(Fixture(c.file));
    // A size of one catches follow-on problems set off by a single fault. As an EXPECT it lets the
    // path check below run too, so a failure shows both.
    EXPECT_EQ(data.problems.size(), 1u) << testing::PrintToString(data.problems);
    EXPECT_TRUE(HasProblem(data.problems, c.path, c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    ContentFixtures, ContentEnemiesBroken,
    ::testing::Values(
        BrokenEnemies{"enemies_bad_look.json", "kinds[0].look",
                      "\"enemy.99\" is not a picture of the game's art"},
        BrokenEnemies{"enemies_bad_bar_look.json", "healthBarLook", "\"enemy.bar\" is not a picture"},
        BrokenEnemies{"enemies_boat_first.json", "kinds[1].isBoat", "a land kind after a boat"},
        BrokenEnemies{"enemies_duplicate_name.json", "kinds[1].name", "\"Enemy1\" names an earlier kind too"},
        BrokenEnemies{"enemies_no_land.json", "kinds", "at least one land kind"},
        BrokenEnemies{"enemies_bad_heart.json", "kinds[0].heart", "must be a number from 1"},
        BrokenEnemies{"enemies_no_name.json", "kinds[0]", "the template has no name"},
        BrokenEnemies{"enemies_unknown_key.json", "kinds[0].armour", "unknown key"}));

TEST(ContentEnemies, TheShippedKindsAreTheWaveTemplatesAndTheBoats) {
    const EnemyData data = ReadEnemiesFile(content_testing::DataDir() + "/enemies.json");
    // Stops here with the reader's own words, because the counts below would otherwise fail
    // without saying why.
    ASSERT_TRUE(data.problems.empty()) << testing::PrintToString(data.problems);
    ASSERT_EQ(data.kinds.size(), 18u);
    EXPECT_EQ(data.Counts().land, 16);
    EXPECT_EQ(data.BoatTemplateNames(), (std::vector<std::string>{"Enemy17", "Enemy18"}));
    const std::vector<std::string> land = data.LandTemplateNames();
    // Together with the two boats, the first and last names pin the file order: Enemy1 to Enemy16,
    // then Enemy17 and Enemy18.
    EXPECT_EQ(land.front(), "Enemy1");
    EXPECT_EQ(land.back(), "Enemy16");
    for (const EnemySpec& layout : data.kinds)
        EXPECT_GT(layout.getMoney, 0) << layout.name << " pays nothing when killed";
}

}  // namespace
}  // namespace tf
