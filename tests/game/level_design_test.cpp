// The level's designer values in data/level.json and their loader.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "level/level_design.h"
#include "level/level_rules.h"
#include "level_test_fixture.h"

namespace tf {
namespace {

using level_testing::LevelTest;

// Gives each test its own scratch folder, made in the constructor and removed in the destructor,
// so the loader reads real files and the messages can be matched against a known path.
class LevelDesignTest : public LevelTest {
  protected:
    LevelDesignTest() {
        // mkdtemp needs the six X's at the end and replaces them in place, so the pattern is a
        // writable string and dir_ is copied after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "tf-level-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
        dir_ = pattern;
    }
    ~LevelDesignTest() override {
        // With an error code remove_all reports a failed delete instead of throwing; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Write(const std::string& text) {
        const std::string path = dir_ + "/level.json";
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the path is returned. Each call replaces the previous text.
        std::ofstream(path) << text;
        return path;
    }
    std::string dir_;
};

TEST_F(LevelDesignTest, TheGamesFileCoversEveryMapAndLoadsCleanly) {
    const LevelDesign d = LoadLevelDesign();
    EXPECT_EQ(logText(), "");
    EXPECT_EQ(d.hearts, 30);
    EXPECT_GT(d.timeEndGame, 0);
    EXPECT_EQ(d.stepCoin, 10);
    EXPECT_EQ(d.colorButtonFireNotMoney.a, 1);
}

TEST_F(LevelDesignTest, KeysLeftOutKeepTheirDefaults) {
    const LevelDesign d = LoadLevelDesign(Write(R"({"hearts": 12})"));
    EXPECT_EQ(logText(), "");
    EXPECT_EQ(d.hearts, 12);
    // Comparing with a fresh LevelDesign keeps this test valid when one of these defaults changes;
    // the literal 30 in the tests below would have to follow a new hearts default.
    const LevelDesign defaults;
    EXPECT_EQ(d.timeEndGame, defaults.timeEndGame);
    EXPECT_EQ(d.stepCoin, defaults.stepCoin);
    EXPECT_EQ(d.colorButtonFireNotMoney, defaults.colorButtonFireNotMoney);
}

TEST_F(LevelDesignTest, BadFilesNameTheFileTheKeyAndTheValueAndGiveTheDefaults) {
    struct Case {
        const char* text;
        std::string error;
    };
    // Each error is what must directly follow "error: <path>: ". A nested key is dotted, and an
    // error about the whole file has no key.
    const Case cases[] = {
        {R"({"hearts": 0})", "hearts: must be a number from 1 to 9999 (got 0)"},
        {R"({"hearts": 2.5})", "hearts: must be a whole number (got 2.5)"},
        {R"({"stepCoin": 41})", "stepCoin: must be a number from 1 to 40 (got 41)"},
        {R"({"timeEndGame": "2"})", "timeEndGame: must be a number from 0 to 60 (got \"2\")"},
        {R"({"timeEndGame": -1})", "timeEndGame: must be a number from 0 to 60 (got -1)"},
        {R"({"setMoney": [0, 200]})", "setMoney: unknown key"},
        {R"({"colorButtonFireNotMoney": {"r": 2}})",
         "colorButtonFireNotMoney.r: must be a number from 0 to 1 (got 2)"},
        {R"({"colorButtonFireNotMoney": {"red": 1}})", "colorButtonFireNotMoney.red: unknown key"},
        {R"({"colorButtonFireNotMoney": [1, 0, 0]})",
         "colorButtonFireNotMoney: must be an object (got [1,0,0])"},
        {R"({"helht": 30})", "helht: unknown key"},
        {R"([30])", "must be an object (got [30])"},
        {R"({"hearts": 30,)", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case writes the same path, so without clearing, lines logged for an earlier case
        // could satisfy the checks of a later one.
        log::ClearCaptured();
        const std::string path = Write(c.text);
        const LevelDesign d = LoadLevelDesign(path);
        EXPECT_NE(logText().find("error: " + path + ": " + c.error), std::string::npos) << logText();
        EXPECT_NE(logText().find("the level uses its default values"), std::string::npos);
        EXPECT_EQ(d.hearts, 30);
    }
}

TEST_F(LevelDesignTest, AMissingFileIsAnError) {
    const std::string path = dir_ + "/none.json";
    const LevelDesign d = LoadLevelDesign(path);
    EXPECT_NE(logText().find("error: " + path + ": cannot be read"), std::string::npos) << logText();
    EXPECT_EQ(d.hearts, 30);
}

TEST_F(LevelDesignTest, TheDesignSetsUpTheLevel) {
    LevelDesign d;
    d.hearts = 20;
    d.timeEndGame = 0.5f;
    d.stepCoin = 5;
    d.colorButtonFireNotMoney = {0.2f, 0.2f, 0.2f, 1};
    // Stored before the controller wakes, since map 2 decides the start money: entry 2 of {0, 300,
    // 400} is 400.
    store().SetInt("Map", 2);
    GameController* gc = MakeController([&](GameController& c) {
        d.ApplyTo(c);
        c.setMoney = {0, 300, 400};  // the map files' start money, put on by the Play scene
    });
    EXPECT_EQ(gc->GetHeart(), 20);
    EXPECT_EQ(gc->heartsAtStart, 20);
    EXPECT_EQ(gc->GetMoney(), 400);
    EXPECT_EQ(gc->stepCoin, 5);
    EXPECT_EQ(gc->colorButtonFireNotMoney, d.colorButtonFireNotMoney);
    // Takes the 20 hearts to 0, which starts the wait before the end screen. At 60 frames a second
    // 0.5 s is 30 frames: nothing after 29, "end Fail" on the 30th.
    gc->AddHearts(-20);
    Step(29);
    EXPECT_EQ(seamLog.Count("end Fail"), 0);
    Step(1);
    EXPECT_EQ(seamLog.Count("end Fail"), 1) << "timeEndGame 0.5 s";
}

}  // namespace
}  // namespace tf
