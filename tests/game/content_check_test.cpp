// The content check over a whole data folder, and LoadMap refusing a map whose data is wrong.
#include <gtest/gtest.h>

#include <sstream>

#include "app/check_content.h"
#include "content_test_support.h"
#include "enemy_test_fixture.h"
#include "play/load_map.h"

namespace tf {
namespace {

using content_testing::DataDir;
using content_testing::Fixture;
using content_testing::HasProblem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ContentCheck, TheShippedDataHasNoProblems) {
    std::ostringstream out;
    EXPECT_EQ(CheckContent(DataDir(), out), 0) << out.str();
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 1u) << out.str();
    EXPECT_NE(lines[0].find("10 map file(s): 0 problem(s)"), std::string::npos) << lines[0];
}

TEST(ContentCheck, EveryProblemOfAFolderIsPrintedWithItsFile) {
    const std::string dir = Fixture("data_bad");
    std::ostringstream out;
    EXPECT_EQ(CheckContent(dir, out), 7) << out.str();
    const std::vector<std::string> lines = Lines(out.str());
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map02.json: isTurnAutomatic", "never be won"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map04.json", "not a map file in sequence"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/readme.txt", "not a map file in sequence"));
    EXPECT_TRUE(HasProblem(lines, dir + "/missions.json: missionStar", "must hold 100"));
    EXPECT_TRUE(HasProblem(lines, dir + "/gift.json: hourTarget", "must be a number"));
    EXPECT_TRUE(HasProblem(lines, dir + "/camera.json: indicators", "must be a number"));
    EXPECT_TRUE(HasProblem(lines, dir + "/items.json: bomb.radius", "must be a number"));
    EXPECT_NE(out.str().find("2 map file(s): 7 problem(s)"), std::string::npos) << out.str();
}

TEST(ContentCheck, AFolderWithoutDataIsReportedNotFatal) {
    std::ostringstream out;
    EXPECT_EQ(CheckContent(Fixture("no_such_folder"), out), 8) << out.str();
    EXPECT_NE(out.str().find("enemies.json: cannot be read"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("/maps: cannot be read"), std::string::npos) << out.str();
}

class ContentLoadMap : public enemy_testing::EnemyTest {};

TEST_F(ContentLoadMap, AMapWithBadDataIsRefusedWithItsProblemsAndNothingIsRegistered) {
    const MapLoadResult result = LoadMap(Fixture("data_bad"), 2, world());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(world().HasTemplate(result.templateName));
    EXPECT_TRUE(HasProblem(result.problems, Fixture("data_bad") + "/maps/map02.json: isTurnAutomatic",
                           "never be won"));
    EXPECT_NE(logText().find("map 2 cannot be played"), std::string::npos) << logText();
}

TEST_F(ContentLoadMap, AMissingMapIsRefused) {
    const MapLoadResult result = LoadMap(DataDir(), 11, world());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(HasProblem(result.problems, DataDir() + "/maps/map11.json", "cannot be read"));
}

TEST_F(ContentLoadMap, ASoundMapIsRegisteredWithItsStartMoney) {
    const MapLoadResult result = LoadMap(Fixture("data_bad"), 1, world(), MapBuildOptions{0});
    ASSERT_TRUE(result.ok) << testing::PrintToString(result.problems);
    EXPECT_EQ(result.templateName, "Map1");
    EXPECT_EQ(result.setMoney, 200);
    EXPECT_NE(world().Template("Map1"), nullptr);
}

}  // namespace
}  // namespace tf
