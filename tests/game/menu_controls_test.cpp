// The Menu's controls: opening the board, choosing a map and the way to play, the difficulty
// buttons, the bonus map, the gift panel, the quit pop-up and the online buttons.
#include <gtest/gtest.h>

#include "menu_test_fixture.h"
#include "platform/render/animator.h"
#include "platform/render/picture_library.h"

namespace tf {
namespace {

using menu_testing::kCloseFrames;
using menu_testing::kOpenFrames;
using menu_testing::MenuTest;

// Drives the Menu through scripted taps, drags and Back presses, then reads the outcome from
// stored settings, the static play values and the scene's own objects. Tests write the progress
// settings first and open the Menu after that, because what is locked or shown follows from them.
// A press is followed by a number of frames, and many checks depend on that number: a few frames
// catch the Menu before it changes scene, more let a panel or a scene change finish. Requests to
// the outside, such as web pages, quitting and sharing, are counted in asked.
class MenuControls : public MenuTest {
  protected:
    int StoredMap() { return ReadSetting(keys::Map()); }
    GameObject& Named(const char* name) { return *world().Find(name); }
    Vec3 QuitPopUpAt() { return Controls().popup->position(); }
};

TEST_F(MenuControls, PlayOpensTheBoardAndATapOnAnOpenMapGoesToPlayThroughTheLoadingScene) {
    // With 3 as the highest open map, maps 1 to 3 accept a tap and map 4 is locked.
    WriteSetting(keys::MapMax(1), 3);
    Open();
    EXPECT_FALSE(BoardOpen());
    OpenBoard();
    // The play button lies on the same screen as the board, so its collider is off once the board
    // is open and it can't take a tap meant for a map.
    EXPECT_FALSE(Named("ButtonPlay").GetComponent<Collider2D>()->enabled());
    // Starts from 7 so that the 1 checked below can only come from the tap.
    CurrentPlay::xGcoin = 7;
    Tap(*Button(2), 3);
    EXPECT_EQ(StoredMap(), 2);
    EXPECT_EQ(CurrentPlay::xGcoin, 1);
    EXPECT_TRUE(Controls().isLoadScene);
    EXPECT_NEAR(Distance2D(Target().position(), Button(2)->position()), 0, 1e-4f);
    engine.RunFrames(kCloseFrames);
    EXPECT_TRUE(InPlay()) << "Menu, then SceneLoading, then GamePlay";
}

TEST_F(MenuControls, TapsThatChooseNoMap) {
    struct Case {
        const char* name;
        bool openFirst;
        int map;
        Vec2 drag;  // screen pixels between press and release
    };
    // Each row breaks one condition. Map 4 is above the stored maximum of 3; the others aim at map
    // 2, which is open, so only the drag or the closed board can be the reason for the refusal.
    // Ten pixels make 0.1 world units, and twelve pixels upwards test the other axis.
    for (const Case& c :
         {Case{"a locked map", true, 4, {}}, Case{"a drag of 0.1 world units", true, 2, {10, 0}},
          Case{"a drag upwards", true, 2, {0, 12}},
          Case{"a map before the board has opened", false, 2, {}}}) {
        SCOPED_TRACE(c.name);
        // The rows share one process, so statics left by the row before would otherwise decide how
        // this Menu opens.
        menu_testing::ResetMenuStatics();
        WriteSetting(keys::MapMax(1), 3);
        // Map 1 is stored beforehand and is no row's target, so a wrongly accepted press would
        // change it.
        WriteSetting(keys::Map(), 1);
        Open();
        if (c.openFirst) OpenBoard();
        const Vec2 at = ScreenOf(*Button(c.map));
        // With an empty drag the press and the release fall on the same point, which makes a plain
        // tap.
        Play(InputScript().Drag(Next(), at, at + c.drag, 3), 8);
        EXPECT_EQ(StoredMap(), 1);
        EXPECT_FALSE(Controls().isLoadScene);
    }
}

TEST_F(MenuControls, AfterAMapIsChosenFurtherTapsAreIgnored) {
    WriteSetting(keys::MapMax(1), 3);
    Open();
    OpenBoard();
    Tap(*Button(3), 3);
    // Map 1 is open as well, so only the earlier choice of map 3 can make this tap fail.
    Tap(*Button(1), 3);
    EXPECT_EQ(StoredMap(), 3);
}

TEST_F(MenuControls, ATapOnEmptyBoardSpaceOnlyFlickersTheMission) {
    WriteSetting(keys::MapMax(1), 3);
    Open();
    OpenBoard();
    Tap(Vec2{400, 470});
    EXPECT_FALSE(Controls().isLoadScene);
    EXPECT_TRUE(BoardOpen());
}

// Hard needs map 11 of normal and very hard needs map 11 of hard. The pairs 10, 11 and 11, 10 open
// one button each, which shows that the two are not mixed up. With normal at 10 and map 10 already
// won, hard still stays locked.
TEST_F(MenuControls, DifficultyButtonsOpenAtTheirThresholds) {
    struct Case {
        int normalMax, hardMax;
        bool hard, veryHard;
        int normalWon = 0;  // the last map won while it was normal's highest
    };
    // Map 11 open is what counts: winning map 10 before map 11 opens (too few stars) opens nothing.
    for (const Case& c : {Case{1, 2, false, false}, Case{10, 11, false, true}, Case{11, 10, true, false},
                          Case{11, 11, true, true}, Case{30, 2, true, false}, Case{10, 2, false, false, 9},
                          Case{10, 2, false, false, 10}, Case{49, 49, true, true, 49}}) {
        // Each button looks at its own difficulty's progress only.
        SCOPED_TRACE(testing::Message() << "normal " << c.normalMax << ", hard " << c.hardMax);
        menu_testing::ResetMenuStatics();
        WriteSetting(keys::MapMax(1), c.normalMax);
        WriteSetting(keys::MapMax(2), c.hardMax);
        // Written for each row, zero included, so a won map from one row can't carry over to the
        // next.
        WriteSetting(keys::Won(1), c.normalWon);
        Open();
        const BtnChooseLevelMap& b = Controls().btnChooseLevelMap;
        EXPECT_EQ(b.objBtnHard->GetComponent<Collider2D>()->enabled(), c.hard);
        EXPECT_EQ(b.objBtnVeryHard->GetComponent<Collider2D>()->enabled(), c.veryHard);
        // A locked button shows the shared lock picture in place of its own, so picture and
        // collider must change together.
        EXPECT_EQ(Look(b.objBtnHard.Get()),
                  c.hard ? b.spr_BtnHard : PictureLibrary::Shared().Get("menu.level.lock"));
        EXPECT_EQ(Look(b.objBtnNormal.Get()), b.spr_BtnChooseNormal) << "the difficulty in force";
    }
}

TEST_F(MenuControls, TwoTapsOnADifficultySwitchToItsBoard) {
    // Eleven is the lowest value that unlocks hard; with less, the taps below would meet a locked
    // button.
    WriteSetting(keys::MapMax(1), 11);
    Open();
    OpenBoard();
    GameObject& hard = *Controls().btnChooseLevelMap.objBtnHard;
    Tap(hard);
    EXPECT_EQ(Look(&hard), Controls().btnChooseLevelMap.spr_BtnChooseHard) << "the first tap highlights";
    EXPECT_EQ(ReadSetting(keys::LevelMap()), "");
    Tap(hard, 3);
    EXPECT_EQ(ReadSetting(keys::LevelMap()), "hard");
    EXPECT_EQ(CurrentPlay::levelGcoin, 2);
    // The old Menu has to close before the new one opens, so both durations are added. The
    // reference to the hard button belongs to the old Menu; the checks below fetch their objects
    // afresh.
    engine.RunFrames(kCloseFrames + kOpenFrames);
    EXPECT_EQ(Board().objectSelectMap->name(), "MapHard");
    EXPECT_TRUE(BoardOpen()) << "the new Menu opens on the board";
    EXPECT_FALSE(GameData::isSetSelectLevelMap) << "and takes input again";
    EXPECT_TRUE(Tappable(2));
}

TEST_F(MenuControls, ConfirmingTheDifficultyInForceChangesNothing) {
    Open();
    OpenBoard();
    GameObject& normal = *Controls().btnChooseLevelMap.objBtnNormal;
    Tap(normal);
    // Twenty frames leave time for a board switch to show itself, if one had wrongly begun.
    Tap(normal, 20);
    EXPECT_FALSE(GameData::isSetSelectLevelMap);
    EXPECT_FALSE(world().Find("SelectMap")->GetComponent<Animator>()->GetBool("isClose"));
    // A switch that began and never ended would leave input blocked, so a normal map tap is tried
    // last.
    Tap(*Button(1), 3);
    EXPECT_EQ(StoredMap(), 1) << "still responsive";
    EXPECT_TRUE(Controls().isLoadScene);
}

TEST_F(MenuControls, TheBonusMarkerStartsTheBonusMapOnce) {
    WriteSetting(keys::MapMax(1), 6);
    Open();
    OpenBoard();
    GameObject& bonus = *Board().objMapBonus;
    // Asserted first, because a tap on a hidden marker would make the later checks fail for a
    // misleading reason.
    ASSERT_TRUE(bonus.activeInHierarchy());
    Tap(bonus, 3);
    EXPECT_EQ(StoredMap(), GameData::GetMapBonusIndex());
    // The value tells the ways to play apart: 1 for a map from the board, 2 for the bonus map and
    // 5 for the gift.
    EXPECT_EQ(CurrentPlay::xGcoin, 2);
    // Taking the bonus clears the flag, which is what limits it to one use.
    EXPECT_FALSE(GameData::isBonus);
    EXPECT_NEAR(Distance2D(Target().position(), bonus.position()), 0, 1e-4f);
}

TEST_F(MenuControls, GoingToTheBackgroundWithdrawsTheBonus) {
    Open();
    // Pause and resume come in successive frames, so the check also shows that coming back doesn't
    // restore the bonus.
    Play(InputScript().AppPause(Next()).AppResume(Next() + 1), 3);
    EXPECT_FALSE(GameData::isBonus);
}

TEST_F(MenuControls, TheBackKeyTogglesTheQuitPopUpAtMostEveryThirdOfASecond) {
    Open();
    // Taken before the first press, as the place the pop-up must return to at the end.
    const Vec3 hidden = QuitPopUpAt();
    Back(2);
    EXPECT_TRUE(Controls().IsQuitPopUpShown());
    // This press comes only a few frames after the first, inside the 0.3 s in which another one is
    // ignored.
    Back(2);
    EXPECT_TRUE(Controls().IsQuitPopUpShown()) << "0.3 s have not passed";
    // Thirty frames serve two ends: the pop-up finishes its move, and the wait runs out so that
    // the next press counts.
    engine.RunFrames(30);
    EXPECT_NEAR(Distance(QuitPopUpAt(), Controls().posAppearPopup->position()), 0, 1e-4f);
    Back(30);
    EXPECT_FALSE(Controls().IsQuitPopUpShown());
    EXPECT_NEAR(Distance(QuitPopUpAt(), hidden), 0, 1e-4f);
}

TEST_F(MenuControls, TheQuitPopUpQuitsOrOpensTheDevelopersPageOrGoesAway) {
    Open();
    Back(30);
    Tap(Named("Moregame"));
    ASSERT_EQ(asked.urls.size(), 1u);
    EXPECT_EQ(asked.urls[0], ReadSetting(Controls().linkMoreGame));
    // Opening the page must neither quit nor close the pop-up, since Yes is tapped on it next.
    EXPECT_EQ(asked.quits, 0);
    Tap(Named("Yes"));
    EXPECT_EQ(asked.quits, 1);
    // Quitting is only counted here, so the Menu runs on and the pop-up can still be sent away.
    Tap(Vec2{60, 240}, 30);
    EXPECT_FALSE(Controls().IsQuitPopUpShown()) << "a tap anywhere else sends it away";
    EXPECT_FALSE(Controls().isLoadScene);
}

TEST_F(MenuControls, TheSiblingGameIconShowsPastMapEighteenAndOpensItsStorePage) {
    WriteSetting(keys::MapMax(1), 18);
    Open();
    EXPECT_FALSE(Controls().objIconQuarrelmoor->activeSelf());
    WriteSetting(keys::MapMax(1), 19);
    // The scene is loaded again so that a Menu starting with 19 stored decides about the icon; 18
    // is the last value that hides it.
    world().LoadScene(kMenuScene);
    engine.RunFrames(2);
    ASSERT_TRUE(Controls().objIconQuarrelmoor->activeSelf());
    // The address is stored before the tap, so the expected page is known exactly.
    WriteSetting(Controls().linkQuarrelmoor, "https://example.org/quarrelmoor");
    Tap(*Controls().objIconQuarrelmoor);
    EXPECT_EQ(asked.urls, std::vector<std::string>{"https://example.org/quarrelmoor"});
}

TEST_F(MenuControls, InviteNeedsTheConnectionAndLogsInFirst) {
    Open();
    GameObject& invite = Named("btnInvite");
    Tap(invite);
    EXPECT_EQ(asked.invites, 0);
    EXPECT_TRUE(MissionPopup::instance->textInternet->gameObject()->activeSelf())
        << "the no-connection notice";
    asked.connected = true;
    // One press does both steps: it logs in and then invites, without asking for a second tap.
    Tap(invite);
    EXPECT_EQ(asked.logins, 1);
    EXPECT_EQ(asked.invites, 1);
    Tap(invite);
    EXPECT_EQ(asked.logins, 1) << "already logged in";
    EXPECT_EQ(asked.invites, 2);
    EXPECT_GE(asked.checks, 3) << "every press checks the connection";
}

TEST_F(MenuControls, TheScreenshotFlashesThenShares) {
    Open();
    Tap(Named("btnScreenShot"), 1);
    // Three frames after the press the flash is still on and nothing has been shared. Eight frames
    // later the flash must be gone and the share made once, so a change to the flash's length
    // needs new counts here.
    engine.RunFrames(2);
    EXPECT_TRUE(Controls().obj_WhenScreenShot->activeSelf());
    EXPECT_EQ(asked.shares, 0);
    engine.RunFrames(8);
    EXPECT_FALSE(Controls().obj_WhenScreenShot->activeSelf());
    EXPECT_EQ(asked.shares, 1);
}

// Opens the Menu with map 5 reached and gives it two more frames, so each gift test starts from a
// running Menu. PressGift waits 40 frames for the panel to come into view.
class MenuGift : public MenuControls {
  protected:
    void SetUp() override {
        WriteSetting(keys::MapMax(1), 5);
        Open();
        engine.RunFrames(2);
    }
    void PressGift() { Tap(Named("btnGift"), 40); }
    bool Showing(const Handle<GameObject>& text) { return text->activeSelf(); }
};

TEST_F(MenuGift, AReadyGiftOffersItsPlayAndYesPlaysIt) {
    PressGift();
    EXPECT_TRUE(Controls().IsGiftPanelShown());
    EXPECT_TRUE(Showing(Controls().textGift));
    EXPECT_FALSE(Showing(Controls().textDecreaseTime));
    // Set as soon as the panel offers the play, before Yes is pressed.
    EXPECT_EQ(CurrentPlay::xGcoin, 5);
    Back(30);
    EXPECT_FALSE(Controls().IsQuitPopUpShown()) << "the Back key waits while the gift panel shows";
    Tap(Named("btnGiftYes"), 3);
    EXPECT_TRUE(Controls().isLoadScene);
    const int map = StoredMap();
    // The gift picks its own map, so the test checks the range, 2 to 18, and not one number.
    EXPECT_GE(map, 2);
    EXPECT_LT(map, 19);
    EXPECT_EQ(CurrentPlay::xGcoin, 5);
    EXPECT_TRUE(Gift::IsWaiting(Gift::instance->GetTimeRemain())) << "the next gift waits again";
}

TEST_F(MenuGift, WhileWaitingYesOffersTheVideoAndNoClosesThePanel) {
    // Waiting, with a video to shorten the wait: the only time a waiting gift can be pressed.
    Gift::instance->seams.isGiftVideoReady = [] { return true; };
    // Starts a full wait, which turns the ready gift into a waiting one; the two frames after it
    // let the Menu take note.
    Gift::instance->NextTimeTarget(Gift::kFullWait);
    engine.RunFrames(2);
    PressGift();
    EXPECT_TRUE(Showing(Controls().textDecreaseTime));
    Tap(Named("btnGiftYes"));
    EXPECT_EQ(asked.giftVideos, 1);
    // While the gift waits, Yes asks for the video and must not start a map. The panel stays open,
    // so No can still be tapped.
    EXPECT_FALSE(Controls().isLoadScene);
    Tap(Named("btnGiftNo"), 40);
    EXPECT_FALSE(Controls().IsGiftPanelShown());
}

}  // namespace
}  // namespace tf
