// Player scripts run by the real executable: what passes, what fails and how each says so.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app_run.h"

namespace {

using namespace tf::app_test;

// Adds to AppTest the running of one script. SetUp empties the folder once per test, so a second
// Play in the same test replaces script.json and stderr.txt but finds the data folder as the first
// run left it.
class ScriptRun : public AppTest {
  protected:
    // Runs `steps` (a JSON list) headless from a fresh data folder; stderr is kept apart.
    Outcome Play(const std::string& steps, const std::string& more = "") {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game is started to read it. A named stream could still hold the text
        // in its buffer.
        std::ofstream(dir / "script.json") << steps;
        // `more` goes into a shell command without quotes, so it can carry several options
        // separated by spaces. Passing a stderr file also means that `output` holds stdout alone.
        return Tallowfort(
            "--headless --script " + Dir() + "/script.json --data-dir " + Dir() + "/data " + more, "",
            dir / "stderr.txt");
    }
};

// A prepared player: the settings a step writes are there at once, in their types.
TEST_F(ScriptRun, APrepareStepWritesSettingsAsAnInstallationWouldHoldThem) {
    // The three values cover a whole number, a real number and a text. The real one is checked
    // against 0.019 instead of for equality with 0.02, which leaves room for rounding.
    Outcome r = Play(R"([
        {"prepare": {"item3": 2, "DentaTimeStable": 0.02, "linkShareAndroid": "https://example.org"}},
        {"expect": {"setting": "item3", "equals": 2}},
        {"expect": {"setting": "DentaTimeStable", "atLeast": 0.019}},
        {"expect": {"setting": "linkShareAndroid", "equals": "https://example.org"}}
    ])");
    EXPECT_EQ(r.status, 0) << r.output << r.errors;
}

TEST_F(ScriptRun, APlayerGoesFromTheMenuToMapOneAndEveryCheckHolds) {
    // The first raw string stops just after the quote that opens the picture's file name, so that
    // Dir() can be joined in; the second one goes on with /play.png and the closing quote.
    Outcome r = Play(R"([
        {"waitFor": "scene", "where": {"name": "Menu"}},
        {"expect": {"text": "ButtonPlay/Label", "equals": "PLAY"}},
        {"expect": {"object": "Button_BuyFireCreacker1", "active": false}, "note": "no buy bar on the Menu"},
        {"tap": "ButtonPlay"},
        {"tap": "SelectMap/1"},
        {"waitFor": "scene", "where": {"name": "GamePlay"}, "timeout": 30},
        {"expect": {"setting": "Map", "equals": 1}},
        {"expect": {"object": "Button_BuyFireCreacker1", "active": true}, "timeout": 5},
        {"wait": 1.5},
        {"screenshot": ")" +
                     Dir() + R"(/play.png"}
    ])");
    EXPECT_EQ(r.status, 0) << r.output << r.errors;
    // The 10 is the length of the list above, so adding or removing a step means changing it here
    // too.
    EXPECT_NE(r.output.find("all 10 steps passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.errors, "") << "a passing script says nothing on stderr";
    EXPECT_TRUE(fs::exists(dir / "play.png"));
}

// A step that fails ends the run at once with status 1 and one stderr line: the step's number,
// what it expected and what it found.
struct Failing {
    // Becomes the last part of the test's name, so GoogleTest needs it unique within the suite and
    // made of ASCII letters and digits. SetUp builds the folder name from it as well, which gives
    // each case its own folder.
    std::string name;
    // One or more JSON objects separated by commas, without the list's brackets, which the test
    // adds.
    std::string steps;  // after waiting for the Menu, which is step 1
    std::string more;   // further command-line options
    // Each text must occur somewhere in the stderr line; their order is not checked.
    std::vector<std::string> said;
};

// GoogleTest finds this through the parameter's namespace when it prints a case; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Failing& c, std::ostream* os) {
    *os << c.name;
}

// ScriptRun already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FailingScript : public ScriptRun, public ::testing::WithParamInterface<Failing> {};

TEST_P(FailingScript, ExitsWithOneNamingTheStepWhatItExpectedAndWhatItFound) {
    const Failing& c = GetParam();
    // For WrongSetting this gives a list of two steps, the wait and the expect, which is why its
    // message must say "step 2".
    Outcome r = Play(R"([{"waitFor": "scene", "where": {"name": "Menu"}}, )" + c.steps + "]", c.more);
    EXPECT_EQ(r.status, 1) << r.output << r.errors;
    // Lines counts newline characters, so the message must end in one and nothing else may be
    // written to stderr.
    EXPECT_EQ(Lines(r.errors), 1u) << r.errors;
    for (const std::string& part : c.said)
        EXPECT_NE(r.errors.find(part), std::string::npos) << part << " in " << r.errors;
}

// Step numbers in the expected texts count the wait put in front: TheGameQuitsUnderIt has three
// steps of its own, and its last one, the wait of 5, is step 4. The short timeouts keep the cases
// that can only fail by waiting from taking long.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FailingScript,
    ::testing::Values(
        Failing{"WrongSetting",
                R"({"expect": {"setting": "Coin", "atLeast": 1}})",
                "",
                {"step 2", R"(expected setting "Coin" at least 1)", "found it is not set"}},
        Failing{"WrongText",
                R"({"expect": {"text": "ButtonPlay/Label", "equals": "START"}})",
                "",
                {"step 2", R"(the text of "ButtonPlay/Label" equal to "START")", R"(found "PLAY")"}},
        // The quit pop-up's veil lies over the Menu's buttons: the tap is refused, not made.
        Failing{"HiddenUnderAPanel",
                R"({"key": "back"}, {"tap": "ButtonPlay", "timeout": 2})",
                "",
                {"step 3", R"(expected to tap "ButtonPlay")", R"("ButtonPlay" is hidden under "Veil")"}},
        Failing{"NoSuchObject",
                R"({"tap": "ButtonStart", "timeout": 0.5})",
                "",
                {"step 2", R"(no active object named "ButtonStart")"}},
        Failing{"TooFewNamesakes",
                R"({"tap": "ButtonPlay#2", "timeout": 0.5})",
                "",
                {"step 2", R"(only 1 active object(s) named "ButtonPlay", not 2)"}},
        Failing{"EventThatNeverComes",
                R"({"waitFor": "scene", "where": {"name": "GamePlay"}, "timeout": 1})",
                "",
                {"step 2", R"(the event "scene" with name: "GamePlay" within 1 s)",
                 R"(found only "scene" with name: "SceneStart")"}},
        Failing{"TheGameQuitsUnderIt",
                R"({"key": "back"}, {"tap": "Yes"}, {"wait": 5})",
                "",
                {"step 4", "found the game quit"}},
        Failing{"TheRunEndsFirst",
                R"({"wait": 60})",
                "--frames 200",
                {"step 2", "found the run stopped after --frames 200"}}),
    [](const ::testing::TestParamInfo<Failing>& info) { return info.param.name; });

// A map the Play scene refuses ends a script at once, failing the step under way with the reason,
// unless the script waits for exactly that.
TEST_F(ScriptRun, AMapWithDamagedDataEndsTheScriptAtOnceUnlessItWaitsForTheRefusal) {
    const fs::path content = dir / "content";
    // The damage is done to a copy inside the test's folder, so the shipped data stays whole for
    // other tests and TearDown removes the copy.
    fs::copy(TF_DATA_ROOT, content, fs::copy_options::recursive);
    // Opening the stream empties the copied map first. What replaces it is well-formed JSON, but a
    // list.
    std::ofstream(content / "maps" / "map01.json") << "[]";
    const std::string more = "--content " + content.string();
    Outcome ended =
        Play(R"([{"waitFor": "levelStart", "timeout": 30}, {"tap": "ButtonWave"}])", "--map 1 " + more);
    EXPECT_EQ(ended.status, 1) << ended.output << ended.errors;
    // Takes the last line, as earlier ones are allowed here. Starting at size - 2 skips the final
    // newline: in "a\nb\n" the search starts at index 2, finds the newline at 1 and leaves "b\n".
    // With a single line rfind gives npos, and npos + 1 is 0, so the whole text is kept.
    const std::string last = ended.errors.substr(ended.errors.rfind('\n', ended.errors.size() - 2) + 1);
    for (const char* part :
         {"step 1", "expected the map to be played", "found map 1 cannot be played:", "map01.json"})
        EXPECT_NE(last.find(part), std::string::npos) << part << " in " << last;
    // Here the refusal is the awaited event, so the run goes on: the second step still executes
    // and reads the message on the screen.
    Outcome expected = Play(R"([{"waitFor": "levelRefused", "where": {"map": 1}},
                                {"expect": {"text": "Refusal", "contains": "cannot be played"}}])",
                            "--map 1 " + more);
    EXPECT_EQ(expected.status, 0) << expected.output << expected.errors;
}

// A script that cannot run is refused before the game starts: status 2 and one line naming the
// step and what is wrong with it.
struct Malformed {
    std::string name;
    // The whole script, brackets included, because the list itself can be what is wrong, as in
    // NotJson and NotAList. Nothing is put in front, so step numbers are those of the text.
    std::string script;
    std::vector<std::string> said;
};

void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.name;
}

class MalformedScript : public ScriptRun, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedScript, ExitsWithTwoNamingTheStepAndTheReason) {
    const Malformed& c = GetParam();
    Outcome r = Play(c.script);
    // Status 2 sets a script that was refused apart from one that ran and failed a step, which
    // ends with 1.
    EXPECT_EQ(r.status, 2) << r.output << r.errors;
    EXPECT_EQ(Lines(r.errors), 1u) << r.errors;
    EXPECT_NE(r.errors.find("script.json"), std::string::npos) << r.errors;
    for (const std::string& part : c.said)
        EXPECT_NE(r.errors.find(part), std::string::npos) << part << " in " << r.errors;
    // A run that starts leaves settings.db in its data folder, so its absence shows that the
    // refusal came first. This holds only while the test calls Play once, on a fresh folder.
    EXPECT_FALSE(fs::exists(dir / "data" / "settings.db")) << "nothing ran";
}

// Several faults sit behind valid steps, as in DragToNowhere, whose two waits of 0 are within the
// allowed range and put the fault at step 3. The misspelt "timout" is the very fault UnknownKey
// tests, so it must stay as it is.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MalformedScript,
    ::testing::Values(
        Malformed{"NotJson", R"([{"tap": "ButtonPlay"},])", {"not JSON"}},
        Malformed{"NotAList", R"({"tap": "ButtonPlay"})", {"a list of steps"}},
        Malformed{
            "NoAction", R"([{"tap": "ButtonPlay"}, {"note": "and then?"}])", {"step 2", "has no action"}},
        Malformed{"TwoActions", R"([{"tap": "ButtonPlay", "wait": 1}])", {"step 1", "one action a step"}},
        Malformed{"UnknownKey",
                  R"([{"wait": 1}, {"tap": "ButtonPlay", "timout": 2}])",
                  {"step 2", R"("timout" is not part of a "tap" step)"}},
        Malformed{"UnknownKeyName", R"([{"key": "spacebar"}])", {"step 1", R"(no key is called "spacebar")"}},
        Malformed{"NegativeWait", R"([{"wait": -1}])", {"step 1", "from 0 to 86400"}},
        Malformed{"NoComparison",
                  R"([{"expect": {"setting": "Coin"}}])",
                  {"step 1", R"(needs "equals" or "atLeast" or "atMost")"}},
        Malformed{"OrderedText",
                  R"([{"expect": {"setting": "LevelMap", "atLeast": "hard"}}])",
                  {"step 1", R"("atLeast" needs a number)"}},
        Malformed{"CountFromZero", R"([{"tap": "Tower#0"}])", {"step 1", "must count from 1"}},
        Malformed{"DragToNowhere",
                  R"([{"wait": 0}, {"wait": 0}, {"drag": "Button_BuyFireCreacker1"}])",
                  {"step 3", R"(needs "to")"}},
        Malformed{
            "BadPosition", R"([{"drag": "Button_BuyFireCreacker1", "to": [1, "2"]}])", {"step 1", "[x, y]"}},
        Malformed{"PrepareNothing", R"([{"prepare": {}}])", {"step 1", R"("prepare" must be an object)"}},
        Malformed{"PrepareAList",
                  R"([{"prepare": {"item1": [1]}}])",
                  {"step 1", R"("prepare" value of "item1" must be a number or a text)"}},
        Malformed{"WheelNowhere", R"([{"wheel": 2}])", {"step 1", R"(needs "at")"}},
        Malformed{"WheelOfNothing", R"([{"wheel": 0, "at": [0, 0]}])", {"step 1", "notches"}},
        Malformed{"HeldShotWithoutAFile",
                  R"([{"drag": "Button_BuyFireCreacker1", "to": [1, 2], "screenshotHeld": 3}])",
                  {"step 1", R"("screenshotHeld" must name a picture file)"}}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return info.param.name; });

}  // namespace
