// The mission pop-up: the unlock rule and the result codes it stores per difficulty, the line the
// map board then shows (praise, a defeat hint or the current mission, and where the target
// marker points), the first pop-up of a launch, the flicker, the no-connection notice, the
// mission table file and the one instance kept across scene loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "end_level_fixture.h"
#include "level/game_data.h"
#include "play/mission_popup_texts.h"
#include "support/captured_log.h"
#include "support/step_world.h"

namespace tf::end_level_testing {
namespace {

// Drives the mission pop-up in a world whose Menu and GamePlay scenes are empty, against progress
// written to the settings. SetAddMap turns a win into a highest map and a result code stored per
// difficulty. DisplayMissionPopup turns that code, or the bare progress at the first pop-up of a
// launch, into a line, a map target and the isFlick flag. A test therefore makes the pop-up,
// writes progress, loads a scene and then asks for the line. Statics are reset around each test
// because they outlive the world. The mission table tests load files directly and need no world.
bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
// Colours are compared exactly, so this holds as long as the pop-up copies an entry of its list
// unchanged instead of blending it.
bool Contains(const std::vector<Color>& list, Color c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

class MissionPopupTest : public progress_testing::ProgressTest {
  protected:
    // The scenes build nothing, but their names matter: DisplayMissionPopup hides the line in
    // GamePlay and shows it in Menu.
    MissionPopupTest() {
        ResetPanelStatics();
        for (const char* scene : {"Menu", "GamePlay"}) world.RegisterScene(scene, [](World&) {});
    }
    ~MissionPopupTest() override { ResetPanelStatics(); }

    // Call this before the helpers below that read the line, since they go through missionPopup.
    // The number of templates limits which map can still open.
    MissionPopup& Make(int templates = 50) {
        missionPopup = EnsureMissionPopup(world).Get();
        missionPopup->numberMapTemplates = templates;
        return *missionPopup;
    }
    // Runs a frame after asking for the scene, so that the load is done before a test calls the
    // pop-up.
    void Open(const std::string& scene) {
        world.LoadScene(scene);
        Step();
    }
    void Step(int frames = 1) { test::StepWorld(world, frames); }
    // Progress of difficulty L: highest map, "Wined" and the stars of maps 1.. in order.
    void Progress(int L, int mapMax, int won, const std::vector<int>& stars) {
        // The difficulty goes first: SetMapWon takes none as an argument, so it has to find L
        // already current.
        CurrentPlay::levelGcoin = L;
        WriteSetting(keys::MapMax(L), mapMax);
        MissionPopup::SetMapWon(won);
        StoreStars(stars);
    }
    const std::string& Line() const { return missionPopup->textMission->text; }
    bool LineShown() const { return missionPopup->textMission->gameObject()->activeSelf(); }
    int Target() const { return GameState::GetMapTarget({}); }
    // How often the mission line goes from shown to hidden over `frames` frames.
    int HidesOver(int frames) {
        // Counts changes from shown to hidden between two neighbouring frames. A line that is
        // already hidden at the start adds nothing, and neither does one that hides and returns
        // within a single step.
        int hides = 0;
        for (int i = 0; i < frames; ++i) {
            const bool was = LineShown();
            Step();
            hides += was && !LineShown() ? 1 : 0;
        }
        return hides;
    }

    World world;
    // Not owned: the object belongs to the world. Null until Make has run.
    MissionPopup* missionPopup = nullptr;
};

// --- The unlock rule.

struct UnlockCase {
    const char* what;
    int L;
    // Highest open map and highest map won before the win is reported.
    int mapMax, won;
    // Stars by map, the first entry being map 1. They already include the win under test, because
    // SetAddMap is given a map number and no stars.
    std::vector<int> stars;
    int mapWon;
    int templates;
    // The code is youWin, mapNotMax or, when stars hold the unlock back, how many are missing.
    // wonAfter is the higher of the old value and the map just won, so replaying map 1 after map 3
    // leaves 3.
    int mapMaxAfter, code, wonAfter;
};

// Uses WithParamInterface because MissionPopupTest already brings the gtest Test base;
// TestWithParam would add a second one.
class MissionPopupUnlockTest : public MissionPopupTest, public testing::WithParamInterface<UnlockCase> {};

TEST_P(MissionPopupUnlockTest, OpensAtMostOneMapAndStoresTheResult) {
    const UnlockCase& c = GetParam();
    Make(c.templates);
    Progress(c.L, c.mapMax, c.won, c.stars);
    missionPopup->SetAddMap(c.mapWon);
    EXPECT_EQ(GameState::GetMapMax(), c.mapMaxAfter) << c.what;
    EXPECT_EQ(MissionPopup::GetStarMission(), c.code) << c.what;
    EXPECT_EQ(MissionPopup::GetMapWon(), c.wonAfter) << c.what;
    // The log is the witness for the score: the entry must be there when the highest map rose and
    // must be absent when it stayed, even if the code is youWin, as with map 49 of 50.
    const bool published = logText().find("Pobup.SubmitScore") != std::string::npos;
    EXPECT_EQ(published, c.mapMaxAfter > c.mapMax) << c.what << ": the score goes out with each new map";
    // A win on a higher difficulty must leave the code of difficulty 1 untouched, still at its
    // noMission default.
    if (c.L != 1) {
        EXPECT_EQ(ReadSetting(keys::StarMission(1)), MissionPopup::noMission)
            << "each difficulty keeps its own";
    }
}

// Full stars on each map leave the map limit as the one thing that can keep the next map closed.
// The round brackets matter: they ask for that many entries of 5, where braces would list
// elements.
std::vector<int> Fives(int maps) {
    return std::vector<int>(static_cast<size_t>(maps), 5);
}

// The codes follow from the mission table checked further down, where entry n - 1 is the star
// total needed to go beyond map n. Stars {2, 2} make 4 against 5 for map 2, so 1 is missing; four
// maps with 1 star make 4 against 12, so 8 are missing. On hard, {0, 1} counts as 5 + 1 = 6 and
// passes the 5. Full stars on 49 maps give 245 against 235, so it is the limit and not the stars
// that keeps map 50 shut.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionPopupUnlockTest,
    testing::Values(
        UnlockCase{"first launch: map 1 needs no stars", 1, 1, 0, {1}, 1, 50, 2, MissionPopup::youWin, 1},
        UnlockCase{"map 2 won with 2, map 1 holds 2: one star missing", 1, 2, 1, {2, 2}, 2, 50, 2, 1, 2},
        UnlockCase{
            "an older map won before the newest", 1, 3, 2, {5, 5, 0}, 1, 50, 3, MissionPopup::mapNotMax, 2},
        UnlockCase{"an older map's stars complete the unlock",
                   1,
                   3,
                   3,
                   {5, 5, 2},
                   1,
                   50,
                   4,
                   MissionPopup::youWin,
                   3},
        UnlockCase{"newest won, stars still missing", 1, 4, 4, {1, 1, 1, 1}, 2, 50, 4, 8, 4},
        UnlockCase{"hard: map 1 counts as five stars", 2, 2, 0, {0, 1}, 2, 50, 3, MissionPopup::youWin, 2},
        UnlockCase{
            "very hard: map 1 counts as five stars", 3, 2, 0, {0, 1}, 2, 50, 3, MissionPopup::youWin, 2},
        UnlockCase{"map 49 won with every star: the bonus map stays closed", 1, 49, 48, Fives(49), 49, 50, 49,
                   MissionPopup::youWin, 49},
        UnlockCase{"map 48 of 50 opens map 49", 1, 48, 47, Fives(48), 48, 50, 49, MissionPopup::youWin, 48},
        UnlockCase{"ten regular maps: map 9 opens map 10", 1, 9, 8, Fives(9), 9, 10, 10, MissionPopup::youWin,
                   9},
        UnlockCase{"ten regular maps: map 10 is the last", 1, 10, 9, Fives(10), 10, 10, 10,
                   MissionPopup::youWin, 10}));

// --- What the map board then shows.

enum class Family { exact, praise, praiseAllOpen, hint };

// One stored state and what the board must make of it. Praise and hints come from lists of several
// lines, so those families are checked by membership and leave the text empty.
struct DisplayCase {
    const char* what;
    int L;
    int mapMax, won;
    std::vector<int> stars;
    // Written straight to the settings without going through SetAddMap, so it need not equal the
    // shortage that the stars would give.
    int code;
    Family family;
    std::string text;  // for Family::exact
    // A value of 7 means the marker has not moved, as the test puts it there beforehand.
    int target;
    bool flick;
};

class MissionPopupDisplayTest : public MissionPopupTest, public testing::WithParamInterface<DisplayCase> {};

TEST_P(MissionPopupDisplayTest, ShowsTheMessageOfTheStoredCode) {
    const DisplayCase& c = GetParam();
    Make(10);
    // Otherwise this would count as the first pop-up of the launch, which ignores the stored code.
    MissionPopup::isStartGame = false;
    Progress(c.L, c.mapMax, c.won, c.stars);
    MissionPopup::SetStarMission(c.code);
    // Map 7 is the answer of no row that moves the marker, so finding it afterwards proves that
    // the target was left alone. The text set next does the same job for the line.
    GameState::SetMapTarget(7);
    missionPopup->textMission->text = "the line before";
    Open("Menu");
    // Opening the board again without playing gives the same family of message.
    for (int opening = 1; opening <= 2; ++opening) {
        missionPopup->DisplayMissionPopup();
        EXPECT_TRUE(LineShown()) << c.what;
        switch (c.family) {
            case Family::exact:
                EXPECT_EQ(Line(), c.text) << c.what;
                break;
            case Family::praise:
                EXPECT_TRUE(Contains(mission_popup_texts::Praise(c.mapMax), Line()))
                    << c.what << ": " << Line();
                EXPECT_TRUE(Contains(missionPopup->lis_ColorWin, missionPopup->textMission->color)) << c.what;
                break;
            case Family::praiseAllOpen:
                EXPECT_TRUE(Contains(mission_popup_texts::PraiseAllMapsOpen(), Line()))
                    << c.what << ": " << Line();
                break;
            case Family::hint:
                EXPECT_TRUE(Contains(mission_popup_texts::DefeatHints(), Line())) << c.what << ": " << Line();
                EXPECT_TRUE(Contains(missionPopup->lis_ColorFail, missionPopup->textMission->color))
                    << c.what;
                // The background has to take the very colour picked for the hint, not just another
                // one from the same list.
                EXPECT_EQ(missionPopup->objBackGroundText->color, missionPopup->textMission->color) << c.what;
                break;
        }
        EXPECT_EQ(Target(), c.target) << c.what;
        EXPECT_EQ(missionPopup->isFlick, c.flick) << c.what;
    }
}

// With mapNotMax the stars decide the wording: {5, 1} makes 6 against 5 for map 2, so winning map
// 2 is enough, while {5, 1, 0} makes 6 against 8 for map 3, so the line asks for five stars on map
// 2, the first map below five. In the row with {5, 5, 0} that first map is 3, the newest and not
// yet won, so the line asks for a win there instead of five stars.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionPopupDisplayTest,
    testing::Values(
        DisplayCase{"one star missing: map 1 is the first under five",
                    1,
                    2,
                    2,
                    {2, 2},
                    1,
                    Family::exact,
                    "You need to win 5 stars map 1",
                    1,
                    true},
        DisplayCase{"hard: the star mission skips map 1",
                    2,
                    3,
                    3,
                    {0, 2, 1},
                    5,
                    Family::exact,
                    "You need to win 5 stars map 2",
                    2,
                    true},
        DisplayCase{"an older map won, stars enough: win the newest",
                    1,
                    2,
                    1,
                    {5, 1},
                    MissionPopup::mapNotMax,
                    Family::exact,
                    "You need to win map 2 to unlock map 3",
                    2,
                    true},
        DisplayCase{"an older map won, stars missing: five stars",
                    1,
                    3,
                    2,
                    {5, 1, 0},
                    MissionPopup::mapNotMax,
                    Family::exact,
                    "You need to win 5 stars map 2",
                    2,
                    true},
        DisplayCase{"the newest map unplayed comes first",
                    1,
                    3,
                    2,
                    {5, 5, 0},
                    2,
                    Family::exact,
                    "You need to win map 3 to unlock map 4",
                    3,
                    true},
        DisplayCase{"a map opened", 1, 3, 2, {5, 5, 0}, MissionPopup::youWin, Family::praise, "", 3, false},
        DisplayCase{"the last regular map won: no new map to praise", 1, 10, 10, Fives(10),
                    MissionPopup::youWin, Family::praiseAllOpen, "", 10, false},
        DisplayCase{"a defeat keeps the target",
                    1,
                    3,
                    2,
                    {5, 5, 0},
                    MissionPopup::youLose,
                    Family::hint,
                    "",
                    7,
                    false},
        DisplayCase{"nothing played yet keeps the line",
                    1,
                    3,
                    2,
                    {5, 5, 0},
                    MissionPopup::noMission,
                    Family::exact,
                    "the line before",
                    7,
                    false},
        DisplayCase{"a new player is sent to the tutorial",
                    1,
                    1,
                    0,
                    {},
                    MissionPopup::noMission,
                    Family::exact,
                    mission_popup_texts::kTutorial,
                    7,
                    false}));

// --- The first pop-up of a launch.

struct StartCase {
    const char* what;
    int mapMax, won;
    std::vector<int> stars;
    // When false, text is not compared, but the target still is.
    bool shown;
    std::string text;
    int target;
};

class MissionPopupStartTest : public MissionPopupTest, public testing::WithParamInterface<StartCase> {};

TEST_P(MissionPopupStartTest, TellsWhereTheGameStands) {
    const StartCase& c = GetParam();
    Make();
    Progress(1, c.mapMax, c.won, c.stars);
    GameState::SetMapTarget(7);
    // A defeat would show a hint and keep the target, so any use of the stored code here would be
    // noticed.
    MissionPopup::SetStarMission(MissionPopup::youLose);  // the first pop-up ignores the last play
    Open("Menu");
    missionPopup->DisplayMissionPopup();
    // The flag is cleared even when nothing is shown, so a new player's next display already goes
    // by the stored code.
    EXPECT_FALSE(MissionPopup::isStartGame) << c.what;
    EXPECT_EQ(LineShown(), c.shown) << c.what;
    if (c.shown) {
        EXPECT_EQ(Line(), c.text) << c.what;
    }
    EXPECT_EQ(Target(), c.target) << c.what;
}

// All rows with three maps are measured against 8 stars: {5, 1, 1} makes 7 and falls short, {5, 5,
// 1} makes 11 and passes. After that, whether map 3 itself has been won decides between the task
// and the congratulation.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionPopupStartTest,
    testing::Values(StartCase{"a new player sees nothing", 1, 0, {}, false, "", 7},
                    StartCase{"stars missing", 3, 3, {5, 1, 1}, true, "You need to win 5 stars map 2", 2},
                    StartCase{"stars enough, newest not won",
                              3,
                              2,
                              {5, 5, 1},
                              true,
                              "You need to win map 3 to unlock map 4",
                              3},
                    StartCase{"stars enough, newest won",
                              3,
                              3,
                              {5, 5, 1},
                              true,
                              "Congratulations you have unlocked map 3",
                              3}));

// Relies on the fixture's reset leaving isStartGame true. If the level cleared the flag, the board
// would go by the stored code and never say where the game stands.
TEST_F(MissionPopupTest, ALaunchIntoALevelKeepsTheFirstPopUpForTheBoard) {
    Make();
    Progress(1, 3, 2, {5, 5, 1});
    Open("GamePlay");
    missionPopup->DisplayMissionPopup();
    EXPECT_FALSE(LineShown()) << "a level only hides the line";
    EXPECT_TRUE(MissionPopup::isStartGame);
    Open("Menu");
    missionPopup->DisplayMissionPopup();
    EXPECT_EQ(Line(), "You need to win map 3 to unlock map 4");
    EXPECT_FALSE(MissionPopup::isStartGame);
}

// --- The flicker.

TEST_F(MissionPopupTest, ATapRestartsTheFlickerInsteadOfOverlappingIt) {
    Make();
    MissionPopup::isStartGame = false;
    // Four stars against the five for map 2 fit the stored code 1, a star mission, which is what
    // sets isFlick.
    Progress(1, 2, 2, {2, 2});
    MissionPopup::SetStarMission(1);
    Open("Menu");
    missionPopup->DisplayMissionPopup();
    ASSERT_TRUE(missionPopup->isFlick);
    missionPopup->FlickerTextMission();
    // Four frames are chosen to stop inside a hidden half; a change of the blink timing has to
    // move this number too.
    EXPECT_EQ(HidesOver(4), 1);
    EXPECT_FALSE(LineShown()) << "caught in a hidden half";
    missionPopup->FlickerTextMission();
    EXPECT_TRUE(LineShown()) << "a new flicker starts shown";
    // The count starts from a shown line, so all three blinks are seen. Sixty frames also leave
    // time for the flicker to end, which the two checks below depend on.
    EXPECT_EQ(HidesOver(60), 3) << "one flicker of three blinks, not two at once";
    EXPECT_TRUE(LineShown());
    EXPECT_FALSE(missionPopup->cor_FlickTex.running());
}

TEST_F(MissionPopupTest, NoFlickerWithoutAMission) {
    Make();
    MissionPopup::isStartGame = false;
    Progress(1, 3, 2, {5, 5, 0});
    // A defeat gives a hint and leaves isFlick false; FlickerTextMission must then start no
    // coroutine.
    MissionPopup::SetStarMission(MissionPopup::youLose);
    Open("Menu");
    missionPopup->DisplayMissionPopup();
    missionPopup->FlickerTextMission();
    EXPECT_FALSE(missionPopup->cor_FlickTex.running());
}

// --- The no-connection notice.

TEST_F(MissionPopupTest, TheNoticeHoldsInRealTimeThenFadesOut) {
    Make();
    // With scaled time stopped, a notice that waited or faded in game time would stay up for good.
    world.time().SetTimeScale(0);  // a paused level
    missionPopup->DisplayInternetPopup();
    TextRenderer& text = *missionPopup->textInternet;
    EXPECT_EQ(text.text, "You need to connect internet.");
    EXPECT_TRUE(text.gameObject()->activeSelf());
    EXPECT_EQ(missionPopup->obj_BackGroundTextInternet->color, Color::Black());
    // At 60 frames a second this is 144 frames, just inside the hold. The 30 frames that follow
    // bring it to 2.9 s, in the middle of the fade.
    Step(static_cast<int>(2.4 * 60));
    EXPECT_EQ(text.color.a, 1);

    Step(30);
    EXPECT_LT(text.color.a, 1) << "fading";
    missionPopup->DisplayInternetPopup();
    EXPECT_EQ(text.color.a, 1) << "a new notice starts over";
    // The hold counts again from the second call, so it takes 150 frames plus 55 for the fade. Had
    // the first notice's fade gone on, it would have spoiled the full alpha checked above.
    Step(static_cast<int>(2.5 * 60) + 55);
    EXPECT_EQ(text.color.a, 0);
    EXPECT_FALSE(text.gameObject()->activeSelf());
    EXPECT_FALSE(missionPopup->obj_BackGroundTextInternet->gameObject()->activeSelf());
}

// --- One pop-up for the whole run.

TEST_F(MissionPopupTest, OnePopUpIsKeptAcrossSceneLoads) {
    MissionPopup& first = Make();
    Open("GamePlay");
    Open("Menu");
    // Asking again must hand back the existing pop-up; a fresh one would lose the line and fields
    // set on the first.
    EXPECT_EQ(EnsureMissionPopup(world).Get(), &first);
    EXPECT_EQ(MissionPopup::instance.Get(), &first);

    GameObject* copy = world.CreateObject("Pobup copy");
    copy->AddComponent<MissionPopup>();
    // The copy is looked up after a frame, which gives its removal time to happen.
    Step();
    EXPECT_EQ(MissionPopup::instance.Get(), &first);
    EXPECT_EQ(world.Find("Pobup copy"), nullptr) << "a later copy removes itself";
}

// --- The mission table file.

TEST(MissionPopupMissionTable, TheShippedFileHoldsTheDesignedTable) {
    // Star totals by map, starting with 0 because map 1 needs none and ending with 500, five stars
    // on each of 100 maps. The comparison is exact, so a change to the shipped file has to be
    // repeated here.
    const MissionTable expected = {
        0,   5,   8,   12,  14,  19,  24,  28,  35,  40,  44,  48,  55,  60,  66,  70,  75,  80,  85,  90,
        95,  100, 105, 110, 112, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170, 175, 180, 185,
        190, 200, 205, 210, 215, 220, 225, 230, 235, 250, 255, 260, 265, 270, 275, 280, 285, 290, 295, 300,
        305, 310, 315, 320, 325, 330, 335, 340, 345, 350, 355, 360, 365, 370, 375, 380, 385, 390, 395, 400,
        405, 410, 415, 420, 425, 430, 435, 440, 445, 450, 455, 460, 465, 470, 475, 480, 485, 490, 495, 500};
    MissionTableLoad load = LoadMissionTable();
    EXPECT_TRUE(load.problems.empty()) << testing::PrintToString(load.problems);
    ASSERT_TRUE(load.table.has_value());
    EXPECT_EQ(*load.table, expected);
}

struct BadFileCase {
    const char* what;
    std::string content;
    std::string problem;  // after "<file>: "
};

class MissionPopupMissionFileTest : public testing::TestWithParam<BadFileCase> {};

// Builds a list of 100 entries, "0, 2, 3, ..., 100", that is acceptable as it stands, so a case
// can spoil one thing at a time. An argument replaces the first entry; an empty one keeps the 0.
std::string Hundred(const std::string& replaceFirst = "") {
    std::string list = replaceFirst.empty() ? "0" : replaceFirst;
    for (int k = 2; k <= 100; ++k) list += ", " + std::to_string(k);
    return list;
}

TEST_P(MissionPopupMissionFileTest, IsRefusedWithTheKeyAndTheStrictestRuleStands) {
    const BadFileCase& c = GetParam();
    test::CapturedLog captured;
    // One file per case: the cases may run side by side in separate processes.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("tf_missions_test_" + std::to_string(::getpid()) + ".json"))
                                 .string();
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the load reads it.
    std::ofstream(file) << c.content;
    MissionTableLoad load = LoadMissionTable(file);
    // Removed before the checks, since a failing ASSERT leaves the test at once and would leave
    // the file behind.
    std::filesystem::remove(file);
    EXPECT_FALSE(load.table.has_value()) << c.what;
    ASSERT_EQ(load.problems.size(), 1u) << c.what << testing::PrintToString(load.problems);
    // Searching backwards from position 0 can match at the start alone, so this tests for a prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(load.problems[0].rfind(file + ": " + c.problem, 0), 0u) << c.what << ": " << load.problems[0];
    EXPECT_NE(captured.text().find(load.problems[0]), std::string::npos) << c.what << ": logged";
}

// A first entry of 6 is more than the 5 stars map 1 can give. For the fraction, substr(4) drops
// "0, 2" and "0, 4.5" takes its place, so the list still has 100 entries and one fault. Cases are
// named by index because their descriptions contain spaces, which gtest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionPopupMissionFileTest,
    testing::Values(
        BadFileCase{"not JSON", "{\"missionStar\": [0, 5", "is not valid JSON"},
        BadFileCase{"no table", "{}", "missionStar"},
        BadFileCase{"a short table", "{\"missionStar\": [0, 5, 8]}", "missionStar: must hold 100"},
        BadFileCase{"more stars than the maps hold", "{\"missionStar\": [" + Hundred("6") + "]}",
                    "missionStar[0]"},
        BadFileCase{"a fraction", "{\"missionStar\": [0, 4.5" + Hundred().substr(4) + "]}", "missionStar[1]"},
        BadFileCase{"an unknown key", "{\"missionStar\": [" + Hundred() + "], \"extra\": 1}", "extra"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return "Case" + std::to_string(info.index); });

TEST(MissionPopupMissionTable, AMissingFileIsRefused) {
    test::CapturedLog captured;
    MissionTableLoad load = LoadMissionTable("/nonexistent/missions.json");
    EXPECT_FALSE(load.table.has_value());
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_EQ(load.problems[0], "/nonexistent/missions.json: cannot be read");
}

TEST(MissionPopupMissionTable, TheFallbackNeverOpensAMapEarlierThanTheDesignedTable) {
    const MissionTable strictest = StrictestMissionTable();
    // Read without a check, so this depends on the shipped file loading, which the first table
    // test covers.
    const MissionTable designed = *LoadMissionTable().table;
    // Entry by entry, the fallback may ask for as many stars or more, so a file that fails to load
    // can delay an unlock but not give one away.
    for (size_t i = 0; i < strictest.size(); ++i) EXPECT_GE(strictest[i], designed[i]) << "entry " << i;
}

}  // namespace
}  // namespace tf::end_level_testing
