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

// Splits a report so that a problem's file and reason can be looked for on the same line. A final
// newline adds no empty entry: "a\nb\n" gives two lines, so the number of lines can be checked
// exactly.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ContentCheck, TheShippedDataHasNoProblems) {
    std::ostringstream out;
    // The return value is the number of problems, and the report goes to the stream. Sound data
    // still prints one line, the summary.
    EXPECT_EQ(CheckContent(DataDir(), out), 0) << out.str();
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 1u) << out.str();
    EXPECT_NE(lines[0].find("50 map file(s): 0 problem(s)"), std::string::npos) << lines[0];
}

TEST(ContentCheck, EveryProblemOfAFolderIsPrintedWithItsFile) {
    const std::string dir = Fixture("data_bad");
    std::ostringstream out;
    // The twelve problems are the twelve looked for below, so the exact total also shows that
    // nothing else was reported. A change to the fixture folder has to be matched here and in the
    // summary line at the end.
    EXPECT_EQ(CheckContent(dir, out), 12) << out.str();
    const std::vector<std::string> lines = Lines(out.str());
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map01.json: tutorial", "map 1 teaches the game"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map01.json: buildSpots[1] at (0.50, 1.80)",
                           "under the map and wave bar"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map02.json: isTurnAutomatic", "never be won"));
    // Map 3 is a gap with map 4 after it and gets a line of its own. From map 5 on nothing
    // follows, so one line covers the whole run up to map 50.
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/map03.json", "missing; the game plays maps 1 to 50"));
    EXPECT_TRUE(
        HasProblem(lines, dir + "/maps/map05.json", "missing (and every map after it through map50.json)"));
    EXPECT_TRUE(HasProblem(lines, dir + "/maps/readme.txt", "not a map file in sequence"));
    EXPECT_TRUE(HasProblem(lines, dir + "/missions.json: missionStar", "must hold 100"));
    EXPECT_TRUE(HasProblem(lines, dir + "/gift.json: hourTarget", "must be a number"));
    EXPECT_TRUE(HasProblem(lines, dir + "/camera.json: indicators", "must be a number"));
    EXPECT_TRUE(HasProblem(lines, dir + "/items.json: bomb.radius", "must be a number"));
    EXPECT_TRUE(HasProblem(lines, dir + "/firecrackers.json", "cannot be read"));
    EXPECT_TRUE(HasProblem(lines, dir + "/sounds.json", "cannot open"));
    // The three files counted are maps 1, 2 and 4; readme.txt is reported as a problem but not
    // counted as a map.
    EXPECT_NE(out.str().find("3 map file(s): 12 problem(s)"), std::string::npos) << out.str();
}

TEST(ContentCheck, AFolderWithoutDataIsReportedNotFatal) {
    std::ostringstream out;
    // Ten is far fewer than the fifty maps that are absent, because a folder that cannot be read
    // is reported once and not map by map.
    EXPECT_EQ(CheckContent(Fixture("no_such_folder"), out), 10) << out.str();
    EXPECT_NE(out.str().find("enemies.json: cannot be read"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("/maps: cannot be read"), std::string::npos) << out.str();
}

// A copy of the shipped data with one map file broken in one way: the check fails and names that
// file, whichever of the campaign's maps it is.
TEST(ContentCheck, ABrokenCopyOfAnyShippedMapIsNamed) {
    // The path is the text expected right after the file's name, and the reason is a part of the
    // message. Each edit must break exactly one rule, since the check below expects a count of 1.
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
             // The message quotes the spot's coordinates, so these numbers and the "(0.50, 1.80)"
             // in the expected path must change together.
             m["buildSpots"][0] = {0.5, 1.8};
         }},
        {10, "roads[1] at (-3.28, -1.74)", "passes under the buy bar",
         [](nlohmann::json& m) {
             // Lowers the whole lane by 0.6, keeping its shape. The point reported at y -1.74
             // therefore lies at -1.14 in the shipped map.
             for (auto& p : m["roads"][1]["points"]) p[1] = p[1].get<double>() - 0.6;
         }},
    };
    // mkdtemp overwrites the X's in place, which is why the string is not const; afterwards it
    // holds the name of the folder really created.
    std::string scratch = (std::filesystem::temp_directory_path() / "tf-content-XXXXXX").string();
    ASSERT_NE(mkdtemp(scratch.data()), nullptr) << scratch;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "map " << c.map << ", " << c.path);
        // Each case gets a fresh copy, data0, data1 and so on, so one map's damage cannot add to
        // the next case's count.
        const std::string dir = scratch + "/data" + std::to_string(i);
        std::filesystem::copy(DataDir(), dir, std::filesystem::copy_options::recursive);
        const std::string file = MapFilePath(dir, c.map);
        nlohmann::json map = nlohmann::json::parse(std::ifstream(file));
        c.breakIt(map);
        // The temporary stream is flushed and closed at the end of this statement, so the check
        // reads the complete file.
        std::ofstream(file) << map.dump(1);
        std::ostringstream out;
        EXPECT_EQ(CheckContent(dir, out), 1) << out.str();
        EXPECT_TRUE(HasProblem(Lines(out.str()), file + ": " + c.path, c.reason)) << out.str();
    }
    std::filesystem::remove_all(scratch);
}

// Every file the game loads is checked, and a file that is gone is named: the Play scene counts
// the map files from 1, so a map missing anywhere up to the bonus map cut the campaign short
// without a word. Each case breaks a copy of the shipped data in a few ways at once (each problem
// on a line of its own) and puts it back after.
TEST(ContentCheck, AFileOfTheShippedDataThatIsGoneOrBrokenIsNamedInOneLine) {
    namespace fs = std::filesystem;
    std::string scratch = (fs::temp_directory_path() / "tf-content-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(scratch.data()), nullptr) << scratch;
    const std::string dir = scratch + "/data";
    fs::copy(DataDir(), dir, fs::copy_options::recursive);
    // 20,000 opening brackets and as many closing ones are well-formed JSON, so the depth is the
    // one thing wrong with it.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    // Takes a path relative to the data folder, parses that file, applies the change and writes it
    // back. The file must still be readable JSON when this is called.
    auto edit = [&](const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(dir + "/" + file));
        change(j);
        std::ofstream(dir + "/" + file) << j.dump(1);
    };
    struct Problem {
        const char* file;  // the file its line starts with
        const char* reason;
    };
    // The cases share one folder, so touched has to name each file that breakIt removes or
    // changes. One left out would stay broken and raise the next case's count.
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::vector<Problem> problems;     // every problem the check must print, and no other
        std::vector<std::string> touched;  // put back from the shipped data after the case
    };
    const Case cases[] = {
        {"gone or wrong",
         [&] {
             // Five files go but three lines are expected: map 20 is a lone gap, maps 30 to 32 are
             // a run reported at its first map, and map 50 has its own wording as the bonus map.
             for (const char* f : {"maps/map20.json", "maps/map30.json", "maps/map31.json", "maps/map32.json",
                                   "maps/map50.json"})
                 fs::remove(dir + "/" + f);
             // The price becomes text, and the problem is expected to name the field by its path,
             // minigun.price.
             edit("firecrackers.json", [](nlohmann::json& j) { j["minigun"]["price"] = "cheap"; });
             edit("sounds.json", [](nlohmann::json& j) { j.erase("GameController.clipWin"); });
         },
         {{"maps/map20.json", "missing; the game plays maps 1 to 50"},
          {"maps/map30.json", "missing (and every map after it through map32.json)"},
          {"maps/map50.json",
           "missing; the game plays maps 1 to 50 numbered without gaps, map 50 the bonus map"},
          {"firecrackers.json", "minigun.price"},
          {"sounds.json", "the game's clip 'GameController.clipWin' is missing"}},
         {"maps/map20.json", "maps/map30.json", "maps/map31.json", "maps/map32.json", "maps/map50.json",
          "firecrackers.json", "sounds.json"}},
        {"nested 20,000 levels deep",
         [&] {
             // One file of each kind, since the depth limit has to hold for firecrackers, sounds
             // and maps alike and must end in a reported problem, not a crash.
             for (const char* f : {"firecrackers.json", "sounds.json", "maps/map07.json"})
                 std::ofstream(dir + "/" + f) << deep;
         },
         {{"firecrackers.json", "nested more than 100 levels deep"},
          {"sounds.json", "nested more than 100 levels deep"},
          {"maps/map07.json", "nested more than 100 levels deep"}},
         {"firecrackers.json", "sounds.json", "maps/map07.json"}},
        {"firecrackers.json deleted",
         [&] { fs::remove(dir + "/firecrackers.json"); },
         {{"firecrackers.json", "cannot be read"}},
         {"firecrackers.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        std::ostringstream out;
        // The count must match the list exactly, so a breakage that set off a second message would
        // fail here even if the expected lines were all found.
        EXPECT_EQ(CheckContent(dir, out), static_cast<int>(c.problems.size())) << out.str();
        for (const Problem& p : c.problems)
            EXPECT_TRUE(HasProblem(Lines(out.str()), dir + "/" + p.file, p.reason)) << out.str();
        // Copying brings back deleted files and replaces edited ones. Without overwrite_existing,
        // the copy would throw on a file that is still there.
        for (const std::string& f : c.touched)
            fs::copy_file(DataDir() + "/" + f, dir + "/" + f, fs::copy_options::overwrite_existing);
    }
    fs::remove_all(scratch);
}

// Adds nothing to the enemy fixture, whose world and log the tests below use; the separate class
// gives them a suite name of their own.
class ContentLoadMap : public enemy_testing::EnemyTest {};

TEST_F(ContentLoadMap, AMapWithBadDataIsRefusedWithItsProblemsAndNothingIsRegistered) {
    const MapLoadResult result = LoadMap(Fixture("data_bad"), 2, world());
    EXPECT_FALSE(result.ok);
    // A refused map must leave no template behind, or the world could still build the level from
    // bad data.
    EXPECT_FALSE(world().HasTemplate(result.templateName));
    EXPECT_TRUE(HasProblem(result.problems, Fixture("data_bad") + "/maps/map02.json: isTurnAutomatic",
                           "never be won"));
    // The refusal must also reach the log, besides the problems handed back in the result.
    EXPECT_NE(logText().find("map 2 cannot be played"), std::string::npos) << logText();
}

TEST_F(ContentLoadMap, AMissingMapIsRefused) {
    // One past the last of the 50 maps, so the file does not exist in the shipped data.
    const MapLoadResult result = LoadMap(DataDir(), 51, world());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(HasProblem(result.problems, DataDir() + "/maps/map51.json", "cannot be read"));
}

TEST_F(ContentLoadMap, ASoundMapIsRegisteredWithItsStartMoney) {
    // CheckContent reports two problems in this same map file, its tutorial and a build spot, yet
    // the map loads here: LoadMap refuses for fewer reasons than the full check.
    const MapLoadResult result = LoadMap(Fixture("data_bad"), 1, world(), MapBuildOptions{0});
    // Stops on a refusal and prints the problems, since the name, money and template checked below
    // mean something only for a loaded map.
    ASSERT_TRUE(result.ok) << testing::PrintToString(result.problems);
    EXPECT_EQ(result.templateName, "Map1");
    EXPECT_EQ(result.setMoney, 200);
    EXPECT_NE(world().Template("Map1"), nullptr);
}

}  // namespace
}  // namespace tf
