// The content check over a whole data folder, and LoadMap refusing a map whose data is wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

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
    EXPECT_NE(lines[0].find("50 map file(s): 0 problem(s)"), std::string::npos) << lines[0];
}

TEST(ContentCheck, EveryProblemOfAFolderIsPrintedWithItsFile) {
    const std::string dir = Fixture("data_bad");
    std::ostringstream out;
    EXPECT_EQ(CheckContent(dir, out), 9) << out.str();
    const std::vector<std::string> lines = Lines(out.str());
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map01.json: tutorial", "map 1 teaches the game"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map01.json: buildSpots[1] at (0.50, 1.80)",
                           "under the map and wave bar"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map02.json: isTurnAutomatic", "never be won"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map04.json", "not a map file in sequence"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/readme.txt", "not a map file in sequence"));
    EXPECT_TRUE(HasProblem(lines, dir + "/missions.json: missionStar", "must hold 100"));
    EXPECT_TRUE(HasProblem(lines, dir + "/gift.json: hourTarget", "must be a number"));
    EXPECT_TRUE(HasProblem(lines, dir + "/camera.json: indicators", "must be a number"));
    EXPECT_TRUE(HasProblem(lines, dir + "/items.json: bomb.radius", "must be a number"));
    EXPECT_NE(out.str().find("2 map file(s): 9 problem(s)"), std::string::npos) << out.str();
}

TEST(ContentCheck, AFolderWithoutDataIsReportedNotFatal) {
    std::ostringstream out;
    EXPECT_EQ(CheckContent(Fixture("no_such_folder"), out), 8) << out.str();
    EXPECT_NE(out.str().find("enemies.json: cannot be read"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("/maps: cannot be read"), std::string::npos) << out.str();
}

// A copy of the shipped data with one map file broken in one way: the check fails and names that
// file, whichever of the campaign's maps it is.
TEST(ContentCheck, ABrokenCopyOfAnyShippedMapIsNamed) {
    struct Case {
        int map;
        const char* path;
        const char* reason;
        std::function<void(nlohmann::json&)> breakIt;
    };
    const Case cases[] = {
        {12, "isTurnAutomatic", "never be won", [](nlohmann::json& m) { m["isTurnAutomatic"] = false; }},
        {31, "isMapBonus", "only the bonus map", [](nlohmann::json& m) { m["isMapBonus"] = true; }},
        {50, "isMapBonus", "must be true", [](nlohmann::json& m) { m["isMapBonus"] = false; }},
        {50, "lands", "moving ground", [](nlohmann::json& m) { m.erase("lands"); }},
        {45, "roads[0].isSea", "road 0 must be a land road",
         [](nlohmann::json& m) { m["roads"][0]["isSea"] = true; }},
        {49, "parameterMap", "a map needs at least one wave",
         [](nlohmann::json& m) { m["parameterMap"] = nlohmann::json::array(); }},
        // The field under the interface: map 2's top spot half under the wave plate, map 10's sea
        // lane low enough for the buy bar to hide its boats.
        {2, "buildSpots[0] at (0.50, 1.80)", "under the map and wave bar",
         [](nlohmann::json& m) {
             m["buildSpots"][0] = {0.5, 1.8};
         }},
        {10, "roads[1] at (-3.28, -1.74)", "passes under the buy bar",
         [](nlohmann::json& m) {
             for (auto& p : m["roads"][1]["points"]) p[1] = p[1].get<double>() - 0.6;
         }},
    };
    std::string scratch = (std::filesystem::temp_directory_path() / "tf-content-XXXXXX").string();
    ASSERT_NE(mkdtemp(scratch.data()), nullptr) << scratch;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "map " << c.map << ", " << c.path);
        const std::string dir = scratch + "/data" + std::to_string(i);
        std::filesystem::copy(DataDir(), dir, std::filesystem::copy_options::recursive);
        const std::string file = MapFilePath(dir, c.map);
        nlohmann::json map = nlohmann::json::parse(std::ifstream(file));
        c.breakIt(map);
        std::ofstream(file) << map.dump(1);
        std::ostringstream out;
        EXPECT_EQ(CheckContent(dir, out), 1) << out.str();
        EXPECT_TRUE(HasProblem(Lines(out.str()), file + ": " + c.path, c.reason)) << out.str();
    }
    std::filesystem::remove_all(scratch);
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
    const MapLoadResult result = LoadMap(DataDir(), 51, world());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(HasProblem(result.problems, DataDir() + "/maps/map51.json", "cannot be read"));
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
