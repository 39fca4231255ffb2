// The end panel: the six buttons each panel offers, what a win stores, the count-ups of stars and
// Gcoin in real time while the game is paused, the settings panel opened and closed by the
// settings button, and the outro after the last regular map.
#include <gtest/gtest.h>

#include <cmath>

#include "end_level_fixture.h"
#include "level/button_game_names.h"
#include "level/game_data.h"
#include "platform/core/log.h"

namespace tf::end_level_testing {
namespace {

// Plays a level to a win, a loss or a pause and reads back what the end panel shows and what was
// stored. MakeLevel builds the controller, the controls and the panel; Win, AddHearts(-30) or
// ButtonSetting then opens the panel. Saved stars, the highest map and CurrentPlay::xGcoin have to
// be in place before the win, since the result depends on them. The panel works while the time
// scale is 0, so its waits run in real time and the tests step through them.
const std::vector<std::string> kSocial = {"Back To Map", "Rate Game", "More_Game", "InviteFace", "FaceBook"};

// Gives the six names in the order of the button group's children, as the comparison is by
// position. The first may repeat one of the others: a gift win gives "Back To Map" twice.
std::vector<std::string> WithFirst(const std::string& first) {
    std::vector<std::string> names{first};
    names.insert(names.end(), kSocial.begin(), kSocial.end());
    return names;
}

// --- Which buttons each panel offers.

struct PanelCase {
    const char* what;
    const char* type;  // "Win", "Fail" or "Pause"
    // 1 for an ordinary play; a larger factor marks a gift play, whose Gcoin is multiplied by it.
    int xGcoin;
    int mapMax;
    int map;
    // What the controls are told about both kinds of video. The rows show it deciding the first
    // button when a gift play is paused.
    bool videoReady;
    // The expected object name, which is also the button's text except on the loss panel.
    const char* first;
    const char* board;  // the board picture's field
};

// EndLevelTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class EndPanelButtonsTest : public EndLevelTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(EndPanelButtonsTest, OffersTheButtonsOfItsCase) {
    const PanelCase& c = GetParam();
    CurrentPlay::xGcoin = c.xGcoin;
    WriteSetting(keys::MapMax(1), c.mapMax);
    GameController* gc = MakeLevel(c.map, 4);
    gc->OffHand();
    // Can be set after the level is made, because the services' lambdas read this member when they
    // are called.
    videoReady = c.videoReady;
    const std::string type = c.type;
    if (type == "Win") {
        Win(*gc, 5);  // one star: never enough to open another map
        // The win panel opens after a delay, so the test waits that long and a little more. A loss
        // needs one step here, and the settings button none.
        StepSeconds(EndLevelPanel::kWinPanelSeconds + 0.1);
    } else if (type == "Fail") {
        gc->AddHearts(-30);
        Step();
    } else {
        controls->ButtonSetting();
    }
    EXPECT_EQ(ButtonNames(*gc), WithFirst(c.first)) << c.what;
    // The loss panel's first button keeps its name and says plainly what it offers.
    EXPECT_EQ(FirstButtonText(*gc), type == "Fail" ? std::string("Try Again") : c.first) << c.what;
    EXPECT_TRUE(Panel(*gc)->activeSelf()) << c.what;
    EXPECT_EQ(SecondGroup(*gc)->activeSelf(), type != "Win") << c.what;
    const std::string board = c.board;
    EXPECT_EQ(BoardPicture(*gc), board == "win"    ? gc->spriteWin
                                 : board == "lose" ? gc->spriteYouLose
                                                   : gc->spritePause)
        << c.what;
    // An open panel blocks items and sets isButtonYouLose, whichever way it was opened. Closing
    // the settings panel reverses both flags.
    EXPECT_FALSE(gc->isUseItem) << c.what;
    EXPECT_TRUE(gc->isButtonYouLose) << c.what;
}

// In the first two rows map 2 is won with one star. With a highest map of 3 the next map is
// already open, so "Next Map" is offered; with a highest map of 2 one star does not open map 3,
// and the mission can only be restarted.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndPanelButtonsTest,
    testing::Values(
        PanelCase{"win below the highest map", "Win", 1, 3, 2, false, "Next Map", "win"},
        PanelCase{"win on the highest map, no unlock", "Win", 1, 2, 2, false, "Restart Mission", "win"},
        PanelCase{"win of a gift play", "Win", 5, 3, 2, false, "Back To Map", "win"},
        PanelCase{"loss", "Fail", 1, 3, 2, false, "Restart Mission", "lose"},
        PanelCase{"settings, ordinary play", "Pause", 1, 3, 2, false, "Restart Mission", "pause"},
        PanelCase{"settings, gift play with a video", "Pause", 10, 3, 2, true, "Restart Mission", "pause"},
        PanelCase{"settings, gift play without a video", "Pause", 10, 3, 2, false, "Back To Map", "pause"}));

// --- The win's count-ups.

// Each change of a label, with the frame it happened on.
struct LabelChanges {
    std::vector<int> values;
    std::vector<int> frames;
    void See(const TextRenderer& label, int frame) {
        // A label not yet written is skipped, as std::stoi throws on empty text.
        if (label.text.empty()) return;
        const int v = std::stoi(label.text);
        // Repeats are dropped, so a value that stays for many frames is stored once, with the
        // frame on which it first appeared.
        if (!values.empty() && values.back() == v) return;
        values.push_back(v);
        frames.push_back(frame);
    }
};

// Frames between two resumes of a real-time wait of `seconds`: the first frame at or past it.
int FramesOf(float seconds) {
    // Rounds up, since a wait can end only on a frame. The small subtraction keeps float error
    // from adding a frame: with frames of 1/60 s, a wait of 0.1 s may come out as 6.0000001 and
    // would become 7 without it.
    return static_cast<int>(std::ceil(seconds / GameTime::kFrameSeconds - 1e-6));
}

TEST_F(EndLevelTest, FiveStarsOnNormalCountTheGcoinOfEachStarThenTheBalance) {
    WriteSetting(keys::Coin(), 1000);
    GameController* gc = MakeLevel(1, 3);
    Win(*gc, 30);
    ASSERT_EQ(SaveItem::GetCoin(), 1400) << "the award is credited at the win";
    EXPECT_EQ(world.time().timeScale(), 0) << "the panel runs with the game paused";

    LabelChanges panelGcoin, balance;
    // Samples after each single step, because the gaps checked below are counted in frames.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        Step();
        panelGcoin.See(*gc->tex_GCoin, frame);
        balance.See(*gc->labelGcoin, frame);
    }

    std::vector<int> expected;
    // Running totals: the five stars are worth 40, 50, 60, 100 and 150.
    const int ends[] = {0, 40, 90, 150, 250, 400};
    // Each star counts up in ten steps, so the first goes 0, 4, 8 to 36 and the second 40, 45 to
    // 85. A star's end value is left out because it equals the next star's start and LabelChanges
    // stores it once; the last total, 400, has no successor and is added by itself.
    for (int s = 0; s < 5; ++s)
        for (int v = ends[s]; v < ends[s + 1]; v += (ends[s + 1] - ends[s]) / 10) expected.push_back(v);
    expected.push_back(400);
    EXPECT_EQ(panelGcoin.values, expected);
    for (size_t i = 1; i < panelGcoin.frames.size(); ++i) {
        const int gap = panelGcoin.frames[i] - panelGcoin.frames[i - 1];
        // Index 10 holds 40, the end of the first star, so indexes 11, 21, 31 and 41 are the first
        // steps of later stars. Index 1 also gives remainder 1 but is a plain step from 0 to 4,
        // hence the i > 1.
        const bool nextStar = i > 1 && i % 10 == 1;  // the star's own wait comes first
        if (!nextStar) {
            EXPECT_EQ(gap, FramesOf(EndLevelPanel::kGcoinStepSeconds)) << "step " << i;
        }
    }

    std::vector<int> counted{1000};
    for (int v = 1010; v <= 1400; v += 10) counted.push_back(v);
    EXPECT_EQ(balance.values, counted) << "40 steps of 10 up to the saved balance";
    // Starts at 2 because the gap before index 1 runs from the old balance to the first step and
    // so holds the wait for the stars.
    for (size_t i = 2; i < balance.frames.size(); ++i)
        EXPECT_EQ(balance.frames[i] - balance.frames[i - 1], FramesOf(EndLevelPanel::kBalanceStepSeconds));
    EXPECT_EQ(StarsShown(*gc), 5);
    EXPECT_EQ(gc->totalGcoinEndGame, 400);
    EXPECT_EQ(GameState::GetStar(1), 5);
}

TEST_F(EndLevelTest, StarsAppearOneByOneAfterThePanelOpens) {
    GameController* gc = MakeLevel(1, 3);
    Win(*gc, 26);  // 26 of 30 is above 7/10 but not 9/10: three stars
    StepSeconds(EndLevelPanel::kWinPanelSeconds + 0.05);
    EXPECT_TRUE(Panel(*gc)->activeSelf());
    EXPECT_EQ(StarsShown(*gc), 0) << "the stars wait " << EndLevelPanel::kFirstStarSeconds << " s";
    StepSeconds(EndLevelPanel::kFirstStarSeconds);
    EXPECT_EQ(StarsShown(*gc), 1);
    StepSeconds(8);
    EXPECT_EQ(StarsShown(*gc), 3);
    // Three stars add up to 40 + 50 + 60.
    EXPECT_EQ(gc->tex_GCoin->text, "150");
}

// --- What a win stores.

struct StoredStarsCase {
    int stored;
    int hearts;
    // The larger of the stored count and the one just earned: 28 of 30 hearts is above 9/10 and
    // earns four stars, which replace 2.
    int expected;
};

class EndLevelStoredStarsTest : public EndLevelTest, public testing::WithParamInterface<StoredStarsCase> {};

TEST_P(EndLevelStoredStarsTest, KeepsTheBestStarCount) {
    const StoredStarsCase& c = GetParam();
    WriteSetting(keys::MapMax(1), 3);
    // The list starts at map 1, so the second entry belongs to map 2, the map played here.
    StoreStars({5, c.stored});
    Win(*MakeLevel(2, 3), c.hearts);
    EXPECT_EQ(GameState::GetStar(2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndLevelStoredStarsTest,
                         testing::Values(StoredStarsCase{4, 16, 4},    // a one-star replay keeps 4
                                         StoredStarsCase{2, 28, 4},    // a better one raises it
                                         StoredStarsCase{0, 30, 5}));  // the first win stores it

TEST_F(EndLevelTest, AGiftWinStoresNothingAndOffersTheWayBack) {
    CurrentPlay::xGcoin = 5;
    WriteSetting(keys::MapMax(1), 2);
    WriteSetting(keys::Won(1), 2);
    StoreStars({5, 2});
    // Puts a known value in place, so that a win that wrote the mission state would show.
    MissionPopup::SetStarMission(MissionPopup::youLose);
    GameController* gc = MakeLevel(2, 3);
    Win(*gc, 30);
    // The balance starts at 0 here, so it equals the award: 400 for five stars, times the gift
    // factor.
    EXPECT_EQ(SaveItem::GetCoin(), 5 * 400);
    EXPECT_EQ(ButtonNames(*gc)[0], "Back To Map");
    EXPECT_EQ(ButtonNames(*gc)[1], "Back To Map");
    EXPECT_EQ(GameState::GetMapMax(), 2) << "a gift win opens no map";
    EXPECT_EQ(MissionPopup::GetStarMission(), MissionPopup::youLose) << "nor touches the mission";
    EXPECT_EQ(GameState::GetStar(2), 2) << "nor stores its five stars";

    StepSeconds(12);
    EXPECT_EQ(gc->tex_GCoin->text, "2000") << "the stars count the gift's Gcoin";
    EXPECT_EQ(CurrentPlay::xGcoin, 1) << "the play's factor ends with the win display";
}

// --- The settings panel.

TEST_F(EndLevelTest, TheSettingsButtonOpensThePanelAndClosesItAgain) {
    GameController* gc = MakeLevel(2, 3);
    gc->OffHand();
    std::vector<std::string> hints;
    // Records the states in order, so the comparison at the end also proves that opening and
    // closing report once each.
    controls->seams.setVideoHintState = [&](const std::string& s) { hints.push_back(s); };

    controls->ButtonSetting();
    EXPECT_TRUE(Panel(*gc)->activeSelf());
    EXPECT_EQ(world.time().timeScale(), 0);
    EXPECT_FALSE(gc->tex_GCoin->gameObject()->activeSelf());
    EXPECT_FALSE(gc->isUseItem);

    // The same button toggles: with the panel open it closes it and sets the time scale back to 1.
    controls->ButtonSetting();
    EXPECT_FALSE(Panel(*gc)->activeSelf());
    EXPECT_EQ(world.time().timeScale(), 1) << "closing the panel resumes the game";
    EXPECT_TRUE(gc->isUseItem);
    EXPECT_FALSE(gc->isButtonYouLose);
    EXPECT_EQ(hints, (std::vector<std::string>{"clickOnSetting", "clickOffSetting"}));
}

TEST_F(EndLevelTest, LeavingThroughTheSettingsPanelRecordsAMapThatDoesNotAdvance) {
    GameController* gc = MakeLevel(2, 3);
    gc->OffHand();
    controls->ButtonSetting();
    controls->ButtonBack();
    EXPECT_EQ(MissionPopup::GetStarMission(), MissionPopup::mapNotMax);
}

// --- A loss.

TEST_F(EndLevelTest, ALossRecordsTheFailedMissionAndShowsTheLossPanel) {
    WriteSetting(keys::MissionTarget(1), 1);
    GameController* gc = MakeLevel(1, 3);
    // A level starts with 30 hearts, so this takes the last one and brings on the loss.
    gc->AddHearts(-30);
    Step();
    EXPECT_EQ(MissionPopup::GetStarMission(), MissionPopup::youLose);
    EXPECT_EQ(ReadSetting(keys::MissionTarget(1)), 1) << "a loss keeps the target";
    EXPECT_FALSE(gc->tex_GCoin->gameObject()->activeSelf());
    EXPECT_EQ(world.time().timeScale(), 0);
}

TEST_F(EndLevelTest, EachPanelSaysWhatHappenedAndTheLossOffersToTryAgain) {
    auto heading = [] { return EndLevelPanel::instance->heading.Get(); };
    GameController* gc = MakeLevel(2, 3);
    ASSERT_NE(heading(), nullptr);
    controls->ButtonSetting();
    Step();
    EXPECT_FALSE(heading()->gameObject()->activeInHierarchy()) << "the settings panel's badge says it";
    controls->ButtonSetting();
    Step();

    gc->AddHearts(-30);
    StepSeconds(gc->timeEndGame + 1);
    EXPECT_TRUE(heading()->gameObject()->activeInHierarchy());
    EXPECT_EQ(heading()->text, EndLevelPanel::kLossHeading);
    EXPECT_EQ(FirstButtonText(*gc), EndLevelPanel::kTryAgain);
    // The name identifies what the button does and the text is what the player reads, so the two
    // are checked apart.
    EXPECT_EQ(ButtonNames(*gc)[0], ButtonEndGame::restartMission) << "it still restarts the map";
}

TEST_F(EndLevelTest, TheWinPanelIsHeadedVictoryWithItsMap) {
    Win(*MakeLevel(2, 3), 30);
    StepSeconds(EndLevelPanel::kWinPanelSeconds + 1);
    const TextRenderer* heading = EndLevelPanel::instance->heading.Get();
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->gameObject()->activeInHierarchy());
    EXPECT_EQ(heading->text, "VICTORY \u00b7 MAP 2");
}

// --- The outro.

struct OutroCase {
    const char* what;
    int templates;  // map templates of the game, bonus map included
    int mapMax;
    int map;
    // The first entry is map 1; an empty list leaves the stars unset.
    std::vector<int> stars;  // before the win
    bool outro;
    // Read right after the win, before the panel has finished its display.
    int mapMaxAfter;
};

class EndLevelOutroTest : public EndLevelTest, public testing::WithParamInterface<OutroCase> {};

TEST_P(EndLevelOutroTest, FollowsTheWinOfTheLastRegularMap) {
    const OutroCase& c = GetParam();
    bool outroLoaded = false;
    // The scene's loader does nothing but raise the flag, so the test learns whether the outro was
    // asked for without building it.
    world.RegisterScene("SceneOutro", [&](World&) { outroLoaded = true; });
    WriteSetting(keys::MapMax(1), c.mapMax);
    WriteSetting(keys::Won(1), c.mapMax);
    StoreStars(c.stars);
    Win(*MakeLevel(c.map, c.templates), 30);
    EXPECT_EQ(GameState::GetMapMax(), c.mapMaxAfter) << c.what;
    // Long enough for the stars and the balance to finish counting, after which the outro is due.
    StepSeconds(16);
    EXPECT_EQ(outroLoaded, c.outro) << c.what;
}

std::vector<int> FiveStarsOn(int maps) {
    return std::vector<int>(static_cast<size_t>(maps), 5);
}

// With 50 templates the last regular map is 49, so winning 48 with 47 five-star maps opens 49 and
// shows no outro. With three templates map 3 is the last, and replaying map 1 does not lead to the
// outro even though map 3 is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndLevelOutroTest,
    testing::Values(
        // With 50 templates, map 50 is the bonus map: winning map 49 with every star must not
        // open it as a regular map, and the outro must still follow.
        OutroCase{"map 49 of 50, enough stars", 50, 49, 49, FiveStarsOn(48), true, 49},
        OutroCase{"map 49 of 50, stars missing", 50, 49, 49, {}, true, 49},
        OutroCase{"map 48 of 50 opens map 49", 50, 48, 48, FiveStarsOn(47), false, 49},
        // Fewer maps than the full game: the last one is regular, and it leads to the outro.
        OutroCase{"map 3 of 3", 3, 3, 3, FiveStarsOn(2), true, 3},
        OutroCase{"map 2 of 3 opens map 3", 3, 2, 2, FiveStarsOn(1), false, 3},
        OutroCase{"an older map than the last", 3, 3, 1, FiveStarsOn(3), false, 3}));

TEST_F(EndLevelTest, AnOutroThatIsNotThereIsReportedAndThePanelStays) {
    // SceneOutro is deliberately not registered in this test, so loading it fails and must leave a
    // log entry and the open panel.
    GameController* gc = MakeLevel(3, 3);
    WriteSetting(keys::MapMax(1), 3);
    Win(*gc, 30);
    StepSeconds(16);
    EXPECT_NE(log::Captured().find("no scene named \"SceneOutro\""), std::string::npos);
    EXPECT_TRUE(Panel(*gc)->activeSelf());
}

// --- The count-ups the video rewards use.

TEST_F(EndLevelTest, MoneyAndGcoinCountUpsEndOnTheirTarget) {
    GameController* gc = MakeLevel(1, 3);
    StepSeconds(0.1);  // the level has written its own labels
    EndLevelPanel* panel = EndLevelPanel::instance.Get();
    ASSERT_NE(panel, nullptr);
    LabelChanges money, gcoin;
    // The arguments are target, start and step size: 400 rises by 100 to 700.
    panel->DisplayMoneyToMoney(700, 400, 100);
    // Here the third argument is the number of steps, not their size: 200 Gcoin over 20 steps
    // gives 10 a step.
    panel->DisplayGCoinToCoin(1200, 1000, 20, true);
    for (int frame = 0; frame < 120; ++frame) {
        // Read before the step, so that frame 0 catches the start values as the two calls left
        // them.
        money.See(*gc->labelMoney, frame);
        gcoin.See(*gc->labelGcoin, frame);
        Step();
    }
    EXPECT_EQ(money.values, (std::vector<int>{400, 500, 600, 700}));
    std::vector<int> counted;
    for (int v = 1000; v <= 1200; v += 10) counted.push_back(v);
    EXPECT_EQ(gcoin.values, counted) << "20 steps, then the target";
}

}  // namespace
}  // namespace tf::end_level_testing
