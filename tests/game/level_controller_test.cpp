// The level controller in a bare world: set-up from the stored map, money and hearts, labels, the
// buy-button tint, the alarm, waves and the hearts-for-video offer, the tutorial hand, and the
// level decided once.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "level/game_data.h"
#include "level_test_fixture.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/ui_game.h"
#include "progress/save_item.h"

namespace tf {
namespace {

using level_testing::LevelTest;

// Builds a level controller in a bare world and checks what it does with stored settings, money,
// hearts, waves and the end of the level. MakeController lets a test fill fields and seams during
// construction, so set-up already sees them. Outside effects such as the mission pop-up, the pause
// and the end screen are recorded in seamLog in call order, while texts are read from the labels
// and errors from the captured log. Tests that build several controllers destroy the controller
// and its map between rounds, because maps are looked up by name.
class GameControllerTest : public LevelTest {
  protected:
    // The template that was placed: the root named after it.
    GameObject* PlacedMap(const std::string& name) const { return world.Find(name); }
    // Matches a part of the captured log, so the expected text may leave out whatever surrounds
    // it.
    bool Logged(const std::string& text) const { return logText().find(text) != std::string::npos; }
};

// --- Set-up.

TEST_F(GameControllerTest, StoredMapIsReadAsTheSettingsLayerClampsIt) {
    struct Case {
        const char* what;
        void (*store)(SettingsStore&);
        int mapIndex;
    };
    // Three templates exist, so a stored 4 plays map 3 and -7 plays map 1. A value of the wrong
    // type counts as nothing stored: the string "2" and the float 2.0 both give map 1.
    const Case cases[] = {
        {"nothing stored", [](SettingsStore&) {}, 1},
        {"map 2", [](SettingsStore& s) { s.SetInt("Map", 2); }, 2},
        {"negative", [](SettingsStore& s) { s.SetInt("Map", -7); }, 1},
        {"zero", [](SettingsStore& s) { s.SetInt("Map", 0); }, 1},
        {"beyond the templates", [](SettingsStore& s) { s.SetInt("Map", 4); }, 3},
        {"huge", [](SettingsStore& s) { s.SetInt("Map", INT_MAX); }, 3},
        {"a string", [](SettingsStore& s) { s.SetString("Map", "2"); }, 1},
        {"a float", [](SettingsStore& s) { s.SetFloat("Map", 2.0f); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases store different types under the same key, so the earlier value is wiped first.
        store().DeleteAll();
        c.store(store());
        GameController* gc = MakeController();
        EXPECT_EQ(gc->mapIndex, c.mapIndex);
        EXPECT_NE(PlacedMap("Map" + std::to_string(c.mapIndex)), nullptr);
        EXPECT_EQ(labels.map->text, "MAP " + std::to_string(c.mapIndex));
        world.Destroy(gc->gameObject());
        // All three names are tried because a wrong index would have placed another map, which
        // would then be found in the next case.
        for (int m = 1; m <= 3; ++m)
            if (GameObject* placed = PlacedMap("Map" + std::to_string(m))) world.Destroy(placed);
        Step();
    }
}

TEST_F(GameControllerTest, SetUpPlacesTheMapAtItsOwnPositionUnrotatedAndFindsItsWaveController) {
    store().SetInt("Map", 2);
    TestMapConfig config;
    // An uneven position shows that the map keeps the place its template gives it and is not moved
    // to the origin.
    config.position = {1.5f, -2, 0};
    GameController* gc = MakeController([](GameController&) {}, 3, config);
    GameObject* placed = PlacedMap("Map2");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->position(), (Vec3{1.5f, -2, 0}));
    EXPECT_EQ(placed->rotation(), 0);
    ASSERT_TRUE(gc->enemyMoveControllerScript);
    EXPECT_EQ(gc->enemyMoveControllerScript->gameObject()->parent(), placed);
    EXPECT_EQ(GameController::instance.Get(), gc);
    // The pop-up's display is the single outside call that set-up makes.
    EXPECT_EQ(seamLog.calls, (std::vector<std::string>{"mission display"}));
}

TEST_F(GameControllerTest, SetUpResetsTheLevelStatics) {
    // Both statics start with values left over from a finished level; without the reset the new
    // level would count as already ended.
    GameController::isEndGame = true;
    GameController::numberFirecracker = 1;
    GameController* gc = MakeController([](GameController& c) { c.hearts = 12; });
    EXPECT_FALSE(GameController::isEndGame);
    EXPECT_EQ(GameController::numberFirecracker, 0);
    EXPECT_EQ(gc->heartsAtStart, 12);
}

TEST_F(GameControllerTest, StartMoneyOfTheStoredMapWithTheDifficulty) {
    store().SetInt("Map", 3);
    CurrentPlay::levelGcoin = 2;
    // The list is indexed by map number, so slot 0 is not used here: map 3 gives 500, doubled by
    // levelGcoin to 1000. Start money is not a gain, hence the total of 0.
    GameController* gc = MakeController([](GameController& c) { c.setMoney = {0, 100, 200, 500}; });
    EXPECT_EQ(gc->GetMoney(), 1000);
    EXPECT_EQ(gc->GetMoneyTotal(), 0);
}

TEST_F(GameControllerTest, AMapPastTheTemplatesPlaysTheLastWithItsMoney) {
    // The index is clamped to 3 before the money is looked up, so slot 3 is read and not a slot
    // past the end.
    store().SetInt("Map", 9);
    GameController* gc = MakeController([](GameController& c) { c.setMoney = {0, 100, 200, 300}; });
    EXPECT_EQ(gc->mapIndex, 3);
    EXPECT_EQ(gc->GetMoney(), 300);
}

TEST_F(GameControllerTest, GiftPlayTitleAndSavedGcoinLabel) {
    // With an xGcoin of 5 the title no longer shows the map number.
    CurrentPlay::xGcoin = 5;
    store().SetInt("Coin", 123456);
    MakeController();
    EXPECT_EQ(labels.map->text, "GIFT");
    EXPECT_EQ(labels.gcoin->text, "123456");
    EXPECT_EQ(labels.gcoin->fontSize, 16);
}

TEST_F(GameControllerTest, MissingOrBrokenTemplatesAreClearErrors) {
    struct Case {
        const char* what;
        std::vector<std::string> objectMap;
        std::string error;
    };
    // This template exists but adds no child, which separates a missing wave controller from a
    // missing template.
    world.RegisterTemplate("Bare", [](GameObject&) {});
    const Case cases[] = {
        {"no template list",
         {},
         "GameController: objectMap lists no map templates; map 1 has nothing to place"},
        {"unknown template", {"Nowhere"}, "GameController: map 1: there is no template named \"Nowhere\""},
        {"no wave controller",
         {"Bare"},
         "GameController: map template \"Bare\" has no child \"EnemyMoveController\" with a wave controller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the log keeps an error of the previous case from satisfying this one.
        log::ClearCaptured();
        GameController* gc = MakeController([&](GameController& g) { g.objectMap = c.objectMap; }, 0);
        EXPECT_TRUE(Logged(c.error)) << logText();
        EXPECT_FALSE(gc->enemyMoveControllerScript);
        // The level stays usable after the error: money is set, calling a wave only logs, and
        // hearts still go from 30 to 29.
        EXPECT_EQ(gc->GetMoney(), 120);
        gc->CallNextWave();
        EXPECT_TRUE(Logged("GameController.CallNextWave: map 1 has no wave controller")) << logText();
        gc->AddHearts(-1);
        EXPECT_EQ(labels.health->text, "29");
        world.Destroy(gc->gameObject());
        Step();
    }
}

TEST_F(GameControllerTest, MissionPopUpFailuresAreSwallowed) {
    GameController* gc = MakeController([](GameController& c) {
        // The two seams throw different things on purpose. The runtime_error has a text that
        // appears in the log; the thrown int 7 has none, so its message goes without the bracketed
        // part.
        c.seams.displayMissionPopup = [] { throw std::runtime_error("pop-up gone"); };
        c.seams.setStarMission = [](int) { throw 7; };
        c.hearts = 1;
    });
    EXPECT_EQ(labels.map->text, "MAP 1") << "set-up went on";
    EXPECT_TRUE(Logged("the mission pop-up's DisplayPobupMission failed (pop-up gone); the level goes on"));
    gc->YouLose();
    EXPECT_TRUE(Logged("the mission pop-up's SetStarMission failed; the level goes on"));
    // The pause and the end screen still follow the failed star call. The pop-up calls are absent
    // because the throwing seams replaced the recording ones.
    EXPECT_EQ(seamLog.calls, (std::vector<std::string>{"pause endGame", "end Fail"}));
}

// --- Money, hearts and labels.

TEST_F(GameControllerTest, MoneyGainsAndSpendingWithTheLabelsAndTint) {
    GameObject* buttons = world.CreateObject("Buttons");
    std::vector<ButtonFireSprite> records;
    // With 150 to start with, the first button is affordable and the second is not, so both tints
    // are seen at once.
    for (int price : {100, 200}) {
        GameObject* b = world.CreateObject("Button_BuyFireCreacker", buttons);
        records.push_back({b->AddComponent<SpriteRenderer>(), b->AddComponent<TextRenderer>(), price});
    }
    GameController* gc = MakeController([&](GameController& c) {
        c.setMoney = {0, 150};
        c.buttonFireSprite = records;
        // The configured alpha of 0.3 is not taken over: the expected tint below is the same
        // colour with alpha 1.
        c.colorButtonFireNotMoney = {0.5f, 0.25f, 0.125f, 0.3f};
    });
    const Color shortTint{0.5f, 0.25f, 0.125f, 1};
    auto tints = [&] {
        return std::vector<Color>{records[0].buttonBuyFire->color, records[0].moneyBuyFireText->color,
                                  records[1].buttonBuyFire->color, records[1].moneyBuyFireText->color};
    };
    EXPECT_EQ(tints(), (std::vector<Color>{Color::White(), Color::White(), shortTint, shortTint}));

    // 150 + 60 = 210 covers both prices, so both buttons turn white.
    gc->AddMoney(60, true);
    EXPECT_EQ(labels.money->text, "210");
    EXPECT_EQ(tints(), (std::vector<Color>{Color::White(), Color::White(), Color::White(), Color::White()}));
    gc->AddMoney(-150, false);
    EXPECT_EQ(gc->GetMoney(), 60);
    EXPECT_EQ(labels.money->text, "210") << "no refresh without isDisplayText";
    // Adding 0 with the display flag is a plain refresh. The balance is now 60, below both prices,
    // so the tints catch up with the earlier spending.
    gc->AddMoney(0, true);
    EXPECT_EQ(tints(), (std::vector<Color>{shortTint, shortTint, shortTint, shortTint}));
    gc->AddMoney(5, false);
    // The gains are 60, 0 and 5; the 150 spent are left out.
    EXPECT_EQ(gc->GetMoneyTotal(), 65) << "spending does not lower the gains";
}

TEST_F(GameControllerTest, LabelsBounceWhenTheTweensAreThere) {
    // The bounce needs a UiGame in the world, so it is created before the controller.
    world.CreateObject("UiGame")->AddComponent<UiGame>();
    GameController* gc = MakeController();
    Step(3);  // the Gcoin label's set-up bounce is over
    gc->AddMoney(10, true);
    gc->AddHearts(-1);
    Step(2);
    EXPECT_GT(labels.money->gameObject()->localScale().x, 1.1f);
    EXPECT_GT(labels.health->gameObject()->localScale().x, 1.1f);
    // Twenty more frames bring the scale back to exactly 1, so repeated bounces do not add up.
    Step(20);
    EXPECT_EQ(labels.money->gameObject()->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(GameControllerTest, WaveAndHeartLabels) {
    GameController* gc = MakeController();
    gc->SetWave(2);
    gc->SetNumberWaveMax(8);
    // Hearts may rise above the starting 30; there is no cap at the start value here.
    gc->AddHearts(3);
    EXPECT_EQ(labels.wave->text, "WAVE 2/8");
    EXPECT_EQ(labels.health->text, "33");
    EXPECT_EQ(gc->GetHeart(), 33);
}

TEST_F(GameControllerTest, EveryLabelAndObjectMayBeMissing) {
    // Nothing scene-set at all but the map.
    GameObject* obj = world.CreateObject("GameController");
    // The object is inactive while its fields are set, so that set-up, which runs on activation,
    // finds the map list and the hearts.
    obj->SetActive(false);
    auto* gc = obj->AddComponent<GameController>();
    gc->objectMap = level_testing::RegisterTestMaps(world, 1);
    gc->hearts = 2;
    obj->SetActive(true);
    gc->AddMoney(10, true);
    gc->DisplayNumberEnemyInWave(3, true);
    gc->DisplayTimeNextWave("5");
    gc->OnOffAlarm("On");
    gc->Alarm();
    gc->DisplayTextGcoin(-10);
    gc->CallNextWave();
    gc->OnHandTest();
    gc->CallSoundSingle(nullptr);
    // Both hearts go at once, which must still decide the level with no label to write to.
    gc->AddHearts(-2);
    StepSeconds(3);
    EXPECT_TRUE(GameController::isEndGame);
}

TEST_F(GameControllerTest, EnemyCounterNeverNegativeAndKeepsItsLargestCountUntilTheCountdown) {
    Handle<GameObject> backing = world.CreateObject("obj_BackgroundTextNumberEnemy");
    Handle<GameObject> boat = world.CreateObject("objIconBoat");
    GameController* gc = MakeController([&](GameController& c) {
        c.obj_BackgroundTextNumberEnemy = backing;
        c.objIconBoat = boat;
    });
    // A countdown before the first count hides the backing and the boat, which start out visible.
    gc->DisplayTimeNextWave("8");
    EXPECT_FALSE(backing->activeSelf());
    EXPECT_FALSE(boat->activeSelf());
    // This local type hides the fixture's Step function inside this test, so no frames can be
    // stepped by that name below.
    struct Step {
        int number;
        bool isSea;
        const char* shown;
    };
    // The second number is the largest count so far: 5, 3 and -2 are shown against 5, then 7
    // raises it and 1 is shown against 7. A negative count reads as 0.
    const Step steps[] = {
        {5, false, "5/5"}, {3, false, "3/5"}, {-2, false, "0/5"}, {7, false, "7/7"}, {1, true, "1/7"}};
    for (const Step& s : steps) {
        gc->DisplayNumberEnemyInWave(s.number, s.isSea);
        EXPECT_EQ(labels.enemies->text, s.shown) << s.number;
        EXPECT_TRUE(backing->activeSelf());
    }
    EXPECT_TRUE(boat->activeSelf());
    // The countdown forgets the largest count. The next wave's 2 therefore reads "2/2" and not
    // "2/7".
    gc->DisplayTimeNextWave("3");
    EXPECT_EQ(labels.enemies->text, "");
    EXPECT_EQ(labels.countdown->text, "3");
    EXPECT_FALSE(backing->activeSelf());
    EXPECT_FALSE(boat->activeSelf());
    gc->DisplayNumberEnemyInWave(2, false);
    EXPECT_EQ(labels.enemies->text, "2/2");
    EXPECT_FALSE(boat->activeSelf());
}

TEST_F(GameControllerTest, GcoinLabelShowsTheBalanceForMinusTenAndShrinksItsFont) {
    GameController* gc = MakeController();
    labels.gcoin->fontSize = 20;
    struct Case {
        int gcoin;
        const char* text;
        int fontSize;
    };
    // The order of the rows matters because the font only shrinks. Five digits keep the 20 set
    // above and six bring it to 16; the single digit that follows stays at 16. Seven, eight and
    // nine digits give 14, 12 and 10.
    const Case cases[] = {{99999, "99999", 20},     {123456, "123456", 16},     {5, "5", 16},
                          {2000000, "2000000", 14}, {12345678, "12345678", 12}, {150000000, "150000000", 10}};
    for (const Case& c : cases) {
        gc->DisplayTextGcoin(c.gcoin);
        EXPECT_EQ(labels.gcoin->text, c.text);
        EXPECT_EQ(labels.gcoin->fontSize, c.fontSize) << c.gcoin;
    }
    SaveItem::AddCoin(777);
    // The value -10 is a request for the saved balance, not an amount to show.
    gc->DisplayTextGcoin(-10);
    EXPECT_EQ(labels.gcoin->text, "777");
}

// --- Signs.

TEST_F(GameControllerTest, AlarmSignShowsForItsGameTimeAndNewWaveSignFollowsItsSwitch) {
    Handle<GameObject> alarm = world.CreateObject("objectAlarm");
    Handle<GameObject> newWave = world.CreateObject("alarmNewWaveEnemy");
    alarm->SetActive(false);
    GameController* gc = MakeController([&](GameController& c) {
        c.objectAlarm = alarm;
        c.alarmNewWaveEnemy = newWave;
    });
    gc->Alarm();
    EXPECT_TRUE(alarm->activeSelf());
    world.time().SetTimeScale(0);
    // Two hundred frames are well over the sign's duration, so a timer that ignored the pause
    // would have hidden it.
    Step(200);
    EXPECT_TRUE(alarm->activeSelf()) << "game time stands still while paused";
    world.time().SetTimeScale(1);
    Step(111);  // 1.85 s
    EXPECT_TRUE(alarm->activeSelf());
    // Frame 112 ends the sign, so it lasts just over 1.85 seconds of game time.
    Step(1);
    EXPECT_FALSE(alarm->activeSelf());

    // Only the exact text "On" shows the sign. The lower-case "on" and the empty text hide it, and
    // the second "On" checks that it can come back.
    for (const char* type : {"On", "Off", "on", "On", ""}) {
        gc->OnOffAlarm(type);
        EXPECT_EQ(newWave->activeSelf(), std::string(type) == "On") << '"' << type << '"';
    }
}

// --- Waves and the hearts-for-video offer.

TEST_F(GameControllerTest, NextWaveAsksTheWaveControllerAndOffersHeartsWhenLow) {
    struct Case {
        int hearts;
        int limit;
        int calls;
        int offers;
    };
    // An offer needs fewer than 20 hearts and stops at the limit: 19 hearts with limit 2 give two
    // offers in three calls, exactly 20 give none, and limit 0 gives none however low the hearts
    // are.
    const Case cases[] = {{19, 2, 3, 2}, {20, 2, 3, 0}, {5, 1, 2, 1}, {19, 0, 1, 0}};
    TestMapConfig waitForTheButton;
    // Without this the first wave could start by itself, and the later check for enemies would not
    // prove that CallNextWave did it.
    waitForTheButton.releaseAtStart = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hearts) + " hearts, limit " + std::to_string(c.limit));
        seamLog.calls.clear();
        GameController* gc = MakeController(
            [&](GameController& g) {
                g.hearts = c.hearts;
                // The seam holds a reference to the current case, which is sound because the
                // controller is destroyed before the loop moves on.
                g.seams.numberWatchVideoToAddHeart = [&] { return c.limit; };
            },
            1, waitForTheButton);
        Step();
        auto* waves = dynamic_cast<TestWaveController*>(gc->enemyMoveControllerScript.Get());
        ASSERT_NE(waves, nullptr);
        EXPECT_TRUE(waves->enemies.empty());
        for (int i = 0; i < c.calls; ++i) gc->CallNextWave();
        EXPECT_FALSE(waves->enemies.empty()) << "the wave was called";
        EXPECT_EQ(seamLog.Count("offer"), c.offers);
        // The controller's own counter has to agree with the offers made, because it is compared
        // with the limit.
        EXPECT_EQ(gc->indexWatchVideo, c.offers);
        world.Destroy(gc->gameObject());
        world.Destroy(world.Find("Map1"));
        Step();
    }
}

// --- Tutorial hand.

TEST_F(GameControllerTest, TutorialHandPointsAtTheFreeSpotOrTurnsOff) {
    Handle<GameObject> hand = world.CreateObject("objHand");
    GameObject* path = world.CreateObject("HandPath", hand.Get());
    Animator* animator = path->AddComponent<Animator>();
    // The seam reads this variable by reference, so changing it later changes the answer of the
    // same controller.
    int freeSpot = 3;
    GameController* gc = MakeController([&](GameController& c) {
        c.objHand = hand;
        c.seams.posPutFirecrackerIndex = [&] { return freeSpot; };
    });
    // The hand is hidden first so that the next call has to switch it on.
    hand->SetActive(false);
    gc->OnHandTest();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(gc->isOffHand);
    // The free spot's index is passed to the animator on the hand's child as it is.
    EXPECT_EQ(animator->GetInteger("TypeHand"), 3);
    EXPECT_EQ(seamLog.Count("camera"), 1);

    gc->OffHandTest();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(gc->isOffHand) << "OffHandTest only hides the hand";

    // An index of -1 means that no spot is free: the hand goes off, the flag is raised and the
    // camera is not called again.
    freeSpot = -1;
    gc->OnHandTest();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(gc->isOffHand);
    EXPECT_EQ(seamLog.Count("camera"), 1);
}

// --- The level decided once.

class GameControllerEndTest : public GameControllerTest {
  protected:
    GameController* MakeLevel(int hearts) {
        return MakeController([&](GameController& c) {
            c.hearts = hearts;
            // One second is 60 frames, which lets the tests check the frame before the end
            // sequence and the frame of it.
            c.timeEndGame = 1;
        });
    }
    std::vector<std::string> EndCalls() const {
        std::vector<std::string> calls = seamLog.calls;
        // The set-up call is removed so that the lists compared below hold just what the end of
        // the level caused.
        std::erase(calls, "mission display");
        return calls;
    }
};

TEST_F(GameControllerEndTest, HeartsLostAtZeroRunTheLossOnce) {
    GameController* gc = MakeLevel(2);
    gc->AddHearts(-1);
    EXPECT_FALSE(GameController::isEndGame);
    gc->AddHearts(-1);
    EXPECT_TRUE(GameController::isEndGame) << "decided at once";
    // The level is already decided, so these losses neither schedule a second end nor take the
    // hearts below 0.
    gc->AddHearts(-1);
    gc->AddHearts(-3);
    EXPECT_EQ(world.pendingScheduledCalls(), 1u) << "\"YouLose\" scheduled once";
    EXPECT_EQ(gc->GetHeart(), 0);
    EXPECT_EQ(labels.health->text, "0");
    // After 59 frames the one-second delay has one frame left; the step below completes it.
    Step(59);
    EXPECT_TRUE(EndCalls().empty()) << "the end sequence waits timeEndGame";
    Step(1);
    EXPECT_EQ(EndCalls(), (std::vector<std::string>{"pause endGame", "mission -1", "end Fail"}));
    gc->AddHearts(-1);
    EXPECT_FALSE(gc->IsInvoking("YouLose")) << "not scheduled again";
    // A direct call is refused too, so the guard lies in YouLose and not only in AddHearts.
    gc->YouLose();
    StepSeconds(3);
    EXPECT_EQ(EndCalls().size(), 3u) << "no second end sequence";
}

TEST_F(GameControllerEndTest, EnemyCounterIsEmptiedWhenTheLevelEnds) {
    // The second round can start because setting up a new controller clears isEndGame, left true
    // by the first.
    for (bool win : {false, true}) {
        GameController* gc = MakeLevel(1);
        gc->DisplayNumberEnemyInWave(4, false);
        if (win)
            gc->YouWin();
        else
            gc->YouLose();
        EXPECT_EQ(labels.enemies->text, "") << (win ? "won" : "lost");
        world.Destroy(gc->gameObject());
        world.Destroy(world.Find("Map1"));
        Step();
    }
}

TEST_F(GameControllerEndTest, ALostLevelCannotBeWon) {
    GameController* gc = MakeLevel(1);
    gc->AddHearts(-1);
    // The win comes in the gap between the decision and the delayed end sequence. It must change
    // nothing, so no Gcoin is credited either.
    gc->YouWin();
    StepSeconds(3);
    EXPECT_EQ(EndCalls(), (std::vector<std::string>{"pause endGame", "mission -1", "end Fail"}));
    EXPECT_EQ(SaveItem::GetCoin(), 0);
    EXPECT_TRUE(Logged("GameController.YouWin: the level is already lost; no win"));
}

TEST_F(GameControllerEndTest, AWonLevelCannotBeLost) {
    GameController* gc = MakeLevel(30);
    gc->YouWin();
    EXPECT_TRUE(GameController::isEndGame);
    EXPECT_EQ(SaveItem::GetCoin(), 400) << "credited at once";
    gc->YouWin();
    // Losing all 30 hearts after the win must not start the loss, and the second YouWin above must
    // not credit another 400.
    gc->AddHearts(-30);
    gc->YouLose();
    StepSeconds(3);
    EXPECT_EQ(EndCalls(), (std::vector<std::string>{"pause endGame", "end Win"}));
    EXPECT_EQ(SaveItem::GetCoin(), 400);
    EXPECT_TRUE(Logged("YOU WIN"));
    EXPECT_TRUE(Logged("GameController.YouLose: the level is already won; no loss"));
}

TEST_F(GameControllerEndTest, TheEndSequenceWaitsInGameTime) {
    GameController* gc = MakeLevel(30);
    gc->YouWin();
    world.time().SetTimeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(EndCalls().empty());
    world.time().SetTimeScale(2);
    // At time scale 2, 30 frames make the one second of game time that the sequence waits for.
    Step(30);
    EXPECT_EQ(EndCalls(), (std::vector<std::string>{"pause endGame", "end Win"}));
}

// --- Stars, Gcoin and the rate note.

TEST_F(GameControllerEndTest, GcoinOfTheStarsByKindOfPlayAndDifficulty) {
    struct Case {
        int xGcoin, levelGcoin, heartsLost;
        int stars, gcoin;
    };
    // At levelGcoin 1 the five stars bring 40, 50, 60, 100 and 150, which add up to 400. The sum
    // of the stars earned is multiplied by both factors: three stars at levelGcoin 3 give (40 + 50
    // + 60) * 3 = 450, and four stars at xGcoin 2 give 250 * 2 = 500.
    const Case cases[] = {
        {1, 1, 0, 5, 400}, {1, 2, 0, 5, 800}, {1, 3, 3, 3, 450}, {2, 1, 2, 4, 500}, {10, 1, 15, 1, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("xGcoin " + std::to_string(c.xGcoin) + ", levelGcoin " + std::to_string(c.levelGcoin) +
                     ", hearts lost " + std::to_string(c.heartsLost));
        // AddGcoin adds to the stored balance, so the store is emptied to make the balance equal
        // to this case's gain.
        store().DeleteAll();
        CurrentPlay::xGcoin = c.xGcoin;
        CurrentPlay::levelGcoin = c.levelGcoin;
        GameController* gc = MakeLevel(30);
        gc->AddHearts(-c.heartsLost);
        EXPECT_EQ(gc->GetStarMap(), c.stars);
        gc->AddGcoin();
        EXPECT_EQ(SaveItem::GetCoin(), c.gcoin);
        world.Destroy(gc->gameObject());
        world.Destroy(world.Find("Map1"));
        Step();
    }
}

TEST_F(GameControllerEndTest, GcoinPerStar) {
    CurrentPlay::levelGcoin = 2;
    GameController* gc = MakeLevel(30);
    // These are the amounts for single stars, doubled by levelGcoin 2. Numbers outside 1 to 5 fall
    // back to the first star's 80.
    const int expected[] = {80, 80, 100, 120, 200, 300, 80};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(gc->GetGcoinNumberStar(n), expected[n]) << "star " << n;
}

TEST_F(GameControllerEndTest, RateNoteOfferedWithFiveStarsTwentyTimes) {
    Handle<GameObject> note = world.CreateObject("objNoteRateGame");
    GameController* gc = MakeController([&](GameController& c) { c.objNoteRateGame = note; });
    EXPECT_FALSE(note->activeSelf()) << "hidden at set-up";
    // GetStarMap does more than return the stars: with five of them it also shows the note and
    // raises the stored count. From 19 the first call makes it 20 and the second finds the limit
    // reached, so it hides the note and leaves the count alone.
    store().SetInt("NumberDisplayRate", 19);
    EXPECT_EQ(gc->GetStarMap(), 5);
    EXPECT_TRUE(note->activeSelf());
    EXPECT_EQ(store().GetInt("NumberDisplayRate"), 20);
    EXPECT_EQ(gc->GetStarMap(), 5);
    EXPECT_FALSE(note->activeSelf());
    EXPECT_EQ(store().GetInt("NumberDisplayRate"), 20);

    store().SetInt("NumberDisplayRate", 0);
    note->SetActive(false);
    // One lost heart already costs the fifth star, so the note stays hidden although the count
    // would allow it.
    gc->AddHearts(-1);
    EXPECT_EQ(gc->GetStarMap(), 4);
    EXPECT_FALSE(note->activeSelf());
    EXPECT_EQ(store().GetInt("NumberDisplayRate"), 0) << "only five stars count";
}

}  // namespace
}  // namespace tf
