// The firecracker data file and its loader.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "firecrackers/firecracker_tables_loader.h"
#include "platform/core/log.h"

namespace tf {
namespace {

using nlohmann::json;

// Checks that the firecracker data file either loads into complete tables or is refused with a
// list of problems. Most bad files are made by parsing the game's own file, changing it, writing
// it to a scratch folder and loading it by path. A refused load carries no tables, and its
// problems name the file, the path of the value and the reason. The log is captured for the length
// of each test, because problems must be reported there as well.
class FirecrackerTableLoader : public ::testing::Test {
  protected:
    FirecrackerTableLoader() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tf-firecrackers-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and the folder name may be copied to dir_ only after the call. ADD_FAILURE is
        // used because the fatal ASSERT macros cannot return from a constructor.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
        dir_ = pattern;
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
    }
    ~FirecrackerTableLoader() override {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters in a destructor:
        // an exception leaving it would end the whole test program.
        std::filesystem::remove_all(dir_, ec);
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
    }
    // The game's own file, to be broken one value at a time.
    static json GameFile() {
        // Parsed anew on every call, so a change made to one copy does not carry over to the next
        // case.
        std::ifstream in(FirecrackerTablesPath());
        return json::parse(in);
    }
    std::string Write(const std::string& text) {
        const std::string path = dir_ + "/firecrackers.json";
        // The temporary stream is closed at the end of this statement, so the text is on file
        // before the path is returned. Each call overwrites the previous file of the same name.
        std::ofstream(path) << text;
        return path;
    }
    std::string dir_;
};

TEST_F(FirecrackerTableLoader, TheGamesFileLoadsCleanly) {
    const FirecrackerTablesLoad load = LoadFirecrackerTables();
    EXPECT_TRUE(load.problems.empty()) << testing::PrintToString(load.problems);
    // Fatal, since the tables are dereferenced below.
    ASSERT_TRUE(load.tables);
    ASSERT_NE(GameFirecrackerTables(), nullptr);
    const FirecrackerTables& t = *load.tables;
    EXPECT_EQ(t.Kind(1)->name, "MINIGUN");
    EXPECT_EQ(t.Kind(4)->name, "ROCKET");
    // Kinds run from 1 to 6, and a number outside them gives a null pointer, so callers must check
    // before using the result.
    EXPECT_EQ(t.Kind(0), nullptr);
    EXPECT_EQ(t.Kind(7), nullptr);
    // The burst part is present just for kinds 1 and 4, and callers can test for it like a
    // pointer.
    for (int kind : {1, 4}) EXPECT_TRUE(t.Kind(kind)->burst) << kind;
    for (int kind : {2, 3, 5, 6}) EXPECT_FALSE(t.Kind(kind)->burst) << kind;
    EXPECT_TRUE(t.Kind(6)->lightning);
    EXPECT_EQ(t.MinigunIntervals(), t.Kind(1)->burst->timeDelayTurnGunEachLevel);
    EXPECT_EQ(t.Kind(4)->speedMoveCartridge, 1.2468f);
}

// Each row breaks a single value and expects exactly one problem, so a bad value must not set off
// follow-on complaints from the checks that compare it with other values.
TEST_F(FirecrackerTableLoader, EveryBadValueIsNamedByFilePathAndReason) {
    struct Case {
        const char* pointer;  // where the game's file is changed
        json value;
        std::string problem;  // after "<file>: "
    };
    // The rows cover wrong types, fractions, ranges, list lengths, unknown keys and rules between
    // values. The text after "got" is the value as JSON, which is why the string "50" keeps its
    // quotes. Replacing the whole laser object gives one problem, not one for each key it no
    // longer has.
    const Case cases[] = {
        {"/minigun/price", "50", "minigun.price: must be a whole number from 1 to 100000 (got \"50\")"},
        {"/minigun/price", 49.5, "minigun.price: must be a whole number (got 49.5)"},
        {"/slow/moneyUpEachLevel/2", -1,
         "slow.moneyUpEachLevel[2]: must be a whole number from 0 to 100000 (got -1)"},
        {"/laser/timeUpEachLevel", json::array({3, 5, 7, 10}),
         "laser.timeUpEachLevel: must be a list of 5 numbers (got [3,5,7,10])"},
        {"/rocket/timeHellfire", 30, "rocket.timeHellfire: must be a list of 5 numbers (got 30)"},
        {"/burnFire/multiDamageHellfire", 0,
         "burnFire.multiDamageHellfire: must be a number from 1 to 10 (got 0)"},
        {"/rocket/burst/numberCartridgeOfTurnEachLevel/0", 1.5,
         "rocket.burst.numberCartridgeOfTurnEachLevel[0]: must be a whole number (got 1.5)"},
        {"/minigun/burst/timeDelayTurnGunEachLevel/4", 0,
         "minigun.burst.timeDelayTurnGunEachLevel[4]: must be a number from 0.05 to 60 (got 0)"},
        {"/lightning/lightning/numberCartridgeLightEachLevel/4", 11,
         "lightning.lightning.numberCartridgeLightEachLevel[4]: must be a whole number from 1 to 10 (got "
         "11)"},
        {"/lightning/lightning/sphereCartridgeLight/0", 3,
         "lightning.lightning.sphereCartridgeLight[0]: must be a number from 0.1 to 2.4 (got 3)"},
        {"/laser/speedRotation", 0, "laser.speedRotation: must be a number from 1 to 3600 (got 0)"},
        {"/minigun/moneyUpEachLevel/0", 40, "minigun.moneyUpEachLevel[0]: must equal the price 50 (got 40)"},
        // Paid at level 2: the price 50, then 50 and 90 for the two upgrades.
        {"/minigun/priceSellEachLevel/2", 191,
         "minigun.priceSellEachLevel[2]: must not exceed the 190 paid up to level 2 (got 191)"},
        {"/slow/burst", json::object(), "slow.burst: unknown key"},
        {"/rocket/speedMoveCartridge", json(nullptr),
         "rocket.speedMoveCartridge: must be a number from 0.1 to 20 (got null)"},
        {"/laser/speed", 1, "laser.speed: unknown key"},
        {"/laser", json::array(), "laser: must be an object (got [])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        json file = GameFile();
        // A JSON pointer to a key that does not exist creates it, which is how the rows for
        // unknown keys add theirs. A number in the pointer picks a list element, so
        // "/slow/moneyUpEachLevel/2" changes the third entry.
        file[json::json_pointer(c.pointer)] = c.value;
        const std::string path = Write(file.dump());
        // Cleared for each row, so the messages found below come from this load.
        log::ClearCaptured();
        const FirecrackerTablesLoad load = LoadFirecrackerTables(path);
        EXPECT_FALSE(load.tables);
        // Fatal, because the next line reads the first problem.
        ASSERT_EQ(load.problems.size(), 1u) << testing::PrintToString(load.problems);
        EXPECT_EQ(load.problems[0], path + ": " + c.problem);
        // The same text must reach the log as an error, followed or preceded by a line saying that
        // the data as a whole is refused.
        EXPECT_NE(log::Captured().find("error: " + path + ": " + c.problem), std::string::npos)
            << log::Captured();
        EXPECT_NE(log::Captured().find("the firecracker data is refused"), std::string::npos);
    }
}

// Loading does not stop at the first problem. Two kinds with faults inside, one missing kind and
// one unknown kind must all appear in a single result.
TEST_F(FirecrackerTableLoader, AllProblemsOfAFileAreReportedTogether) {
    json file = GameFile();
    file["minigun"].erase("timeHellfire");
    file.erase("lightning");
    file["rocket"]["burst"]["timeDelayOneCartridgeInTurn"][1] = 0;
    file["shotgun"] = json::object();
    const std::string path = Write(file.dump());
    const FirecrackerTablesLoad load = LoadFirecrackerTables(path);
    EXPECT_FALSE(load.tables);
    // The order is part of the check: problems follow the order of the kinds, and the unknown key
    // comes last. It is not the order of the keys in the file, since dump() sorts them and would
    // put lightning before minigun.
    EXPECT_EQ(load.problems,
              (std::vector<std::string>{
                  path + ": minigun.timeHellfire: missing",
                  path + ": rocket.burst.timeDelayOneCartridgeInTurn[1]: must be a number from 0.01 "
                         "to 10 (got 0)",
                  path + ": lightning: missing",
                  path + ": shotgun: unknown key",
              }));
}

// Covers files that fail before any single value can be checked: JSON cut off halfway, valid JSON
// whose top level is a list, and a path where no file exists.
TEST_F(FirecrackerTableLoader, UnreadableFilesAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {"not JSON", "{\"minigun\": ", "not valid JSON"},
        {"not an object", "[1, 2]", "must be an object (got [1,2])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.text);
        const FirecrackerTablesLoad load = LoadFirecrackerTables(path);
        EXPECT_FALSE(load.tables);
        ASSERT_FALSE(load.problems.empty());
        // rfind with position 0 matches only at the start of the string, so this is a prefix test.
        // It leaves room for details after the expected text, such as where parsing failed.
        EXPECT_EQ(load.problems[0].rfind(path + ": " + c.problem, 0), 0u) << load.problems[0];
    }
    // Never written, so the load has to report the failed read instead of a parsing problem.
    const std::string missing = dir_ + "/none.json";
    const FirecrackerTablesLoad load = LoadFirecrackerTables(missing);
    EXPECT_FALSE(load.tables);
    EXPECT_EQ(load.problems, (std::vector<std::string>{missing + ": cannot be read"}));
}

}  // namespace
}  // namespace tf
