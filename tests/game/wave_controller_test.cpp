// The wave controller on a live map: the pool, the countdowns and their figures, calling a wave,
// the release of a wave's enemies and the win report.
#include <algorithm>
#include <string>
#include <vector>

#include "wave_test_fixture.h"

namespace tf::enemy_testing {
namespace {

// Plays waves on a small live map by stepping frames and watching the controller's state, the
// countdown label, the enemies alive and the recorded calls. Each test builds the level first,
// then the map with its wave table, and steps once before calling a wave. From there turnIndex
// gives the number of the next wave to call, and isCheck stays true while a release is still
// running. KillAll clears the field so that the countdown, the wave button and the win can be
// tested apart from the enemies' walk.
class WaveController : public WaveTest {
  protected:
    // Steps until `pred` holds, at most `seconds`; whether it did.
    template <class Pred>
    bool StepUntil(Pred pred, double seconds) {
        // Seconds become frames at 60 a second. The condition is tested before each step, so one
        // that already holds costs no frame, and it is tested again at the end, so it must have no
        // side effects.
        for (int f = 0; f < static_cast<int>(seconds * 60) && !pred(); ++f) Step();
        return pred();
    }
    // Appends the countdown label's texts, each change once, over `seconds`.
    void CountdownTexts(double seconds, std::vector<std::string>& seen) {
        // The list is seeded only when empty, which lets a second call carry on the same record
        // without repeating the current label. An empty label counts as a text of its own, so
        // blinks are recorded too.
        if (seen.empty()) seen.push_back(Countdown());
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Step();
            if (Countdown() != seen.back()) seen.push_back(Countdown());
        }
    }
};

TEST_F(WaveController, PoolWaitsInactiveOutOfSightAndReleasedEnemiesAreNamedInOrder) {
    MakeLevel();
    WaveSetup setup;
    setup.dataMap.parameterMap = {Wave({{1, 2, 1.2f}, {2, 1, 1.2f}})};
    EnemyMoveController& waves = MakeMap(setup);
    Step();
    int pooled = 0;
    for (auto& child : waves.gameObject()->children()) {
        // The parent of the released enemies is also a child of the controller and is not part of
        // the pool.
        if (child.get() == waves.GetObjParentEnemy()) continue;
        ++pooled;
        EXPECT_FALSE(child->activeSelf());
        EXPECT_TRUE(child->position().ApproxEquals(kPoolPosition));
    }
    EXPECT_EQ(pooled, 3);
    waves.CallWave();
    Step(10);
    std::vector<std::string> names;
    for (Enemy* e : Alive(waves)) names.push_back(e->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"enemy0", "enemy1", "enemy2"}));
    EXPECT_EQ(entries, 3);
    // Each enemy holds one of its road's curves itself, shared with the road set.
    const Enemy& first = *Alive(waves)[0];
    bool shared = false;
    for (int curve = 0; curve < 3 * 21; ++curve)
        shared |= RoundController::GetPointOnRoad(curve) == first.pos_Lis;
    EXPECT_TRUE(shared);
}

TEST_F(WaveController, PoolHoldsEveryEnemyTheWaveTableReleases) {
    MakeLevel();
    WaveSetup setup;  // kind 1 twice in one wave
    setup.dataMap.parameterMap = {Wave({{1, 3, 1.2f}, {2, 2, 1.2f}, {1, 4, 1.2f}})};
    EnemyMoveController& waves = MakeMap(setup);
    Step();
    waves.CallWave();
    Step(30);
    std::vector<int> rewards;
    for (Enemy* e : Alive(waves)) rewards.push_back(e->getMoney);
    // The reward tells the kinds apart: 10 for kind 1 and 20 for kind 2. The order must follow the
    // entries 3, 2 and 4, so the pool needs seven of kind 1, not just the count of one entry.
    EXPECT_EQ(rewards, (std::vector<int>{10, 10, 10, 20, 20, 10, 10, 10, 10}));
    EXPECT_EQ(logText().find("fix bug"), std::string::npos) << logText();
}

TEST_F(WaveController, EnemiesStartOneAfterAnotherAndTheCounterFollows) {
    GameController& level = MakeLevel();
    WaveSetup setup;
    setup.dataMap.parameterMap = {Wave({{1, 3, 1.2f}})};
    EnemyMoveController& waves = MakeMap(setup);
    Step();
    waves.CallWave();
    // The counter is full as soon as the wave is called, before any frame runs, and falls as
    // enemies start moving, not as they die.
    EXPECT_EQ(level.tex_NumberEnemyInWave->text, "3/3");
    std::vector<double> started;
    for (int f = 0; f < 300 && started.size() < 3; ++f) {
        Step();
        // started.size() is the index of the next enemy expected to move. Waiting for all three to
        // be alive keeps that index in range.
        const auto alive = Alive(waves);
        if (alive.size() == 3 && alive[started.size()]->isMoving) started.push_back(world().time().time());
    }
    ASSERT_EQ(started.size(), 3u);
    // Start times are seen only at whole frames of about 0.017 s, so the tolerance of 0.04 s
    // leaves room for a little over two frames.
    EXPECT_NEAR(started[1] - started[0], 0.952, 0.04);  // 1.2 - 0.248
    EXPECT_NEAR(started[2] - started[1], 0.952, 0.04);
    EXPECT_EQ(level.tex_NumberEnemyInWave->text, "0/3");
    EXPECT_EQ(level.numberWaveInMap, 1);
}

TEST_F(WaveController, FirstCountdownShowsEightDownToOneThenWaveOne) {
    GameController& level = MakeLevel();
    EnemyMoveController& waves = MakeMap(WavesOf(SameWaves(2, 2)));
    Step();
    // A call with 10 opens the label at 8. The eight labels last a second each, so wave 1 comes
    // after about 8 s.
    waves.CallWave(10);
    const std::string expected[] = {"Next Wave-8", "Next Wave-7", "Next Wave-6", "Next Wave-5",
                                    "Next Wave-4", "Next Wave-3", "Next Wave-2", "Next Wave-1"};
    for (const std::string& label : expected) {
        EXPECT_EQ(Countdown(), label);
        EXPECT_TRUE(Alive(waves).empty());
        StepSeconds(1);
    }
    EXPECT_EQ(Countdown(), "");
    Step(2);
    EXPECT_EQ(Alive(waves).size(), 2u);
    EXPECT_EQ(level.wave, 1);
    EXPECT_EQ(waves.turnIndex, 2);
    waves.CallWave(10);  // only once a level
    StepSeconds(2);
    EXPECT_EQ(Countdown(), "");
}

TEST_F(WaveController, CountdownBetweenWavesBlinksItsLastSecondsWithTheSignOn) {
    GameController& level = MakeLevel();
    EnemyMoveController& waves = MakeMap(WavesOf(SameWaves(2, 1)));
    Step();
    waves.CallWave();
    Step(5);
    KillAll(waves);
    // The release ends 2 x 8 + 4 s after its last enemy; then the countdown starts.
    ASSERT_TRUE(StepUntil([&] { return !Countdown().empty(); }, 21));
    EXPECT_EQ(calls, (std::vector<std::string>{"indicators reset", "button On"}));
    EXPECT_FALSE(level.alarmNewWaveEnemy->activeSelf());
    std::vector<std::string> seen;
    // This stops just short of the call at about 9 s, so turnIndex must still be 2. The next 0.6
    // s, added to the same list, cross that point and must bring wave 2.
    CountdownTexts(8.9, seen);  // 8..4 a second each, 3..0 blinking: the wave comes after about 9 s
    EXPECT_EQ(waves.turnIndex, 2);
    CountdownTexts(0.6, seen);
    // The steady figures 8 to 4 follow one another directly, while 3 to 0 are each followed by a
    // blank from the blinking. The countdown goes down to 0 here, unlike the first one, which ends
    // after 1.
    const std::vector<std::string> expected = {"Next Wave-8",
                                               "Next Wave-7",
                                               "Next Wave-6",
                                               "Next Wave-5",
                                               "Next Wave-4",
                                               "Next Wave-3",
                                               "",
                                               "Next Wave-2",
                                               "",
                                               "Next Wave-1",
                                               "",
                                               "Next Wave-0",
                                               ""};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(waves.turnIndex, 3);
    EXPECT_EQ(Alive(waves).size(), 1u);
    EXPECT_FALSE(level.alarmNewWaveEnemy->activeSelf());
    EXPECT_EQ(calls.back(), "indicators reset");
    EXPECT_EQ(calls[calls.size() - 2], "button Off");
}

TEST_F(WaveController, SignIsOnForTheLastSecondsOfTheCountdown) {
    GameController& level = MakeLevel();
    EnemyMoveController& waves = MakeMap(WavesOf(SameWaves(2, 1)));
    Step();
    waves.CallWave();
    Step(5);
    KillAll(waves);
    ASSERT_TRUE(StepUntil([&] { return Countdown() == "Next Wave-4"; }, 30));
    EXPECT_FALSE(level.alarmNewWaveEnemy->activeSelf());
    // Together with the check at 4, this pins the sign's switch to the change from 4 to 3.
    ASSERT_TRUE(StepUntil([&] { return Countdown() == "Next Wave-3"; }, 2));
    EXPECT_TRUE(level.alarmNewWaveEnemy->activeSelf());
}

TEST_F(WaveController, CallingAWaveDuringTheCountdownStopsItAndStartsTheWaveAtOnce) {
    MakeLevel();
    EnemyMoveController& waves = MakeMap(WavesOf(SameWaves(3, 1)));
    Step();
    waves.CallWave();
    Step(5);
    KillAll(waves);
    ASSERT_TRUE(StepUntil([&] { return Countdown() == "Next Wave-6"; }, 30));
    waves.CallWave();
    // Checked before any step: the call itself must advance the index and clear the label, without
    // waiting for a frame.
    EXPECT_EQ(waves.turnIndex, 3);
    EXPECT_EQ(Countdown(), "");
    Step(3);
    EXPECT_EQ(Alive(waves).size(), 1u);
    std::vector<std::string> seen;
    // Six seconds or so were left on the stopped countdown, so 8 s would show it and its wave call
    // if it still ran. Wave 2's own countdown cannot interfere, as its release first waits 20 s.
    CountdownTexts(8, seen);
    EXPECT_EQ(seen, std::vector<std::string>{""});  // the stopped countdown never comes back
    EXPECT_EQ(waves.turnIndex, 3);
}

// Either condition is enough. The calls cover neither holding, then a finished release with
// enemies alive, then a clear field with the release still running. Automatic turns are off so
// that no countdown calls a wave in between.
TEST_F(WaveController, WaveButtonCallsTheNextWaveOnlyOnceTheReleaseEndedOrTheFieldIsClear) {
    MakeLevel();
    WaveSetup setup = WavesOf(SameWaves(3, 2));
    setup.isTurnAutomatic = false;
    EnemyMoveController& waves = MakeMap(setup);
    Step();
    waves.CallWave();
    Step(5);
    waves.CallWave();  // wave 1 still releasing, enemies alive
    EXPECT_EQ(waves.turnIndex, 2);
    StepSeconds(21);  // the release has ended; its enemies still walk
    ASSERT_FALSE(Alive(waves).empty());
    waves.CallWave();
    EXPECT_EQ(waves.turnIndex, 3);
    Step(5);
    KillAll(waves);  // field clear while wave 2's release still runs
    waves.CallWave();
    EXPECT_EQ(waves.turnIndex, 4);
}

TEST_F(WaveController, WinIsReportedOnlyAfterTheLastReleaseWithTheFieldClear) {
    GameController& level = MakeLevel();
    std::vector<std::string>& ends = EndCalls(level);
    EnemyMoveController& waves = MakeMap(WavesOf(SameWaves(2, 3)));
    Step();
    waves.CallWave();
    Step(5);
    KillAll(waves);
    // The limit of 40 s has to cover wave 1's end wait of 20 s and the countdown of about 9 s.
    ASSERT_TRUE(StepUntil([&] { return waves.turnIndex == 3; }, 40));  // wave 2 counted down and called
    Step(5);
    KillAll(waves);  // the field is clear, but the last release is still in its end wait
    // 19 s falls inside the last release's 20 s end wait, and the 2 s that follow take it past the
    // end.
    StepSeconds(19);
    EXPECT_FALSE(GameController::isEndGame);
    EXPECT_TRUE(ends.empty());
    StepSeconds(2);
    EXPECT_TRUE(GameController::isEndGame);
    // isEndGame is set before the end call is recorded, so the report gets two more frames to
    // arrive. The list must then hold a single win.
    Step(2);
    EXPECT_EQ(ends, std::vector<std::string>{"Win"});
}

TEST_F(WaveController, WinWaitsForTheLastWavesReleaseWhenItWasCalledOnAClearField) {
    GameController& level = MakeLevel();
    std::vector<std::string>& ends = EndCalls(level);
    EnemyMoveController& waves = MakeMap(WavesOf(SameWaves(2, 1)));
    Step();
    waves.CallWave();
    Step(5);
    KillAll(waves);
    StepSeconds(3);
    waves.CallWave();  // the field is clear: wave 2 starts while wave 1's release still waits
    ASSERT_EQ(waves.turnIndex, 3);
    Step(5);
    KillAll(waves);
    // Wave 2 was called about 3 s after wave 1, so the releases end near 20 s and 23 s. This step
    // reaches about 20.2 s, between the two, and isCheck must still be true for wave 2. The next
    // 3.5 s reach about 23.7 s, past both.
    StepSeconds(17);  // wave 1's release has ended, wave 2's has not
    EXPECT_TRUE(waves.isCheck);
    EXPECT_FALSE(GameController::isEndGame);
    StepSeconds(3.5);
    EXPECT_TRUE(GameController::isEndGame);
    Step(2);
    EXPECT_EQ(ends, std::vector<std::string>{"Win"});
}

TEST_F(WaveController, NoWinWhileTheLevelIsDecidedOrEnemiesRemain) {
    GameController& level = MakeLevel();
    std::vector<std::string>& ends = EndCalls(level);
    EnemyMoveController& waves = MakeMap(WavesOf(SameWaves(1, 2)));
    Step();
    waves.CallWave();
    StepSeconds(25);  // released and ended; the enemies still walk
    EXPECT_TRUE(ends.empty());
    // With the flag already set, clearing the field meets the remaining condition for a win, yet
    // no end call may follow.
    GameController::isEndGame = true;  // decided meanwhile
    KillAll(waves);
    StepSeconds(2);
    EXPECT_TRUE(ends.empty());
}

TEST_F(WaveController, BoatsComeOnTopOfTheEntryBeforeThreeQuartersOfTheWaves) {
    // Map 13 of 8 waves. t is the wave's number for its first enemy and one more for the rest;
    // enemies draw their own road once t > 4 and boats are extra while t < 3N/4 = 6. So waves 1
    // to 4 keep their 4 land enemies (plus any boats), waves 6 to 8 share the 4 with boats.
    RoadSetSpec roads;
    roads.roads = {Road(1), Road(-1, true)};
    int extraBoats = 0, boatsUsingTheEntry = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // Each seed starts from fresh statics and a new engine, and the seed is set before
        // MakeLevel so that the new level is built with it.
        ResetStatics();
        engine_.reset();
        seed_ = seed;
        MakeLevel(13);
        WaveSetup setup = WavesOf(SameWaves(8, 4));
        setup.isTurnAutomatic = false;
        setup.timeNextWave = 0;
        EnemyMoveController& waves = MakeMap(setup, roads, 1, 2);
        Step();
        // Wave 5 is played but not checked: its first enemy has t = 5, where boats are extra, and
        // the rest have t = 6, where boats use up the entry, so its total is not fixed.
        for (int wave = 1; wave <= 8; ++wave) {
            waves.CallWave();
            StepSeconds(4.5);  // released, and the release's end wait (0 x 2 + 4 s) is over
            int land = 0, boats = 0;
            for (Enemy* e : Alive(waves)) (e->isBoat ? boats : land) += 1;
            KillAll(waves);
            if (wave <= 4) {
                EXPECT_EQ(land, 4) << "wave " << wave;
                extraBoats += boats;
            } else if (wave >= 6) {
                EXPECT_EQ(land + boats, 4) << "wave " << wave;
                boatsUsingTheEntry += boats;
            }
        }
    }
    // Roads are drawn at random, so boats are summed over all seeds instead of being demanded of
    // each wave.
    EXPECT_GT(extraBoats, 0);
    EXPECT_GT(boatsUsingTheEntry, 0);
}

TEST_F(WaveController, OneBoatTemplateServesLateWavesToo) {
    RoadSetSpec roads;
    roads.roads = {Road(1), Road(-1, true)};
    MakeLevel(50);  // every enemy draws its own road
    WaveSetup setup = WavesOf(SameWaves(4, 10));
    setup.isTurnAutomatic = false;
    setup.timeNextWave = 0;
    EnemyMoveController& waves = MakeMap(setup, roads, 1, 1);
    Step();
    int boats = 0;
    for (int wave = 1; wave <= 4; ++wave) {
        waves.CallWave();
        StepSeconds(4.5);
        for (Enemy* e : Alive(waves)) {
            if (!e->isBoat) continue;
            ++boats;
            EXPECT_EQ(e->getMoney, 100);  // the only boat template
        }
        KillAll(waves);
    }
    // At least six boats must have come, otherwise the reward check in the loop would have had
    // little or nothing to test.
    EXPECT_GT(boats, 5);
}

TEST_F(WaveController, ReleaseEndsWhenRoadZeroIsTheSeaOrEveryRoadIs) {
    RoadSetSpec seaFirst;
    seaFirst.roads = {Road(1, true), Road(-1)};
    RoadSetSpec allSea;
    allSea.roads = {Road(1, true)};
    for (const RoadSetSpec* roads : {&seaFirst, &allSea}) {
        SCOPED_TRACE(roads == &seaFirst ? "road 0 at sea" : "only a sea road");
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            ResetStatics();
            engine_.reset();
            seed_ = seed;
            MakeLevel();
            WaveSetup setup = WavesOf(SameWaves(8, 5));
            setup.isTurnAutomatic = false;
            setup.timeNextWave = 0;
            EnemyMoveController& waves = MakeMap(setup, *roads, 1, 2);
            Step();
            // With 8 waves the limit is 6, and wave 4 reaches t = 5 at most, so boats never take a
            // land enemy's place here.
            for (int wave = 1; wave <= 4; ++wave) {  // boats are extra: t < 3N/4
                waves.CallWave();
                // The end wait is 0 x 2 + 4 = 4 s, so 10 s also leaves time to release the five
                // enemies. A release that kept looking for a land road would run into this limit.
                ASSERT_TRUE(StepUntil([&] { return !waves.isCheck; }, 10))
                    << "wave " << wave << " never ended";
                int land = 0;
                for (Enemy* e : Alive(waves)) land += e->isBoat ? 0 : 1;
                // With a land road present all five land enemies must come, even though road 0 is
                // at sea. With only a sea road there can be none, and the release must still end.
                EXPECT_EQ(land, roads == &seaFirst ? 5 : 0) << "wave " << wave;
                KillAll(waves);
            }
        }
    }
}

TEST_F(WaveController, DeviceFactorComesFromTheStoredFrameTime) {
    MakeLevel();
    // Stored before the map is made, so the controller finds it when it starts. The factor is then
    // 0.033 x 68 = 2.244.
    WriteSetting(keys::DeltaTimeStable(), 0.033f);
    EnemyMoveController& measured = MakeMap(WavesOf(SameWaves(1, 1)));
    Step();
    EXPECT_TRUE(measured.isTestTimeScale);
    EXPECT_FLOAT_EQ(measured.deviceSpeedFactor, 0.033f * 68);
    measured.SetSpeedEnemy(0);
    // Zero and negative frame times both give the fixed factor 1.268, the same one used when no
    // time is stored.
    EXPECT_FLOAT_EQ(measured.deviceSpeedFactor, 1.268f);
    measured.SetSpeedEnemy(-0.5f);
    EXPECT_FLOAT_EQ(measured.deviceSpeedFactor, 1.268f);
    EXPECT_NE(logText().find("a frame time of -0.5 s gives no device factor"), std::string::npos);

    ResetStatics();
    engine_.reset();
    MakeLevel();
    EnemyMoveController& unmeasured = MakeMap(WavesOf(SameWaves(1, 1)));
    Step();
    EXPECT_FALSE(unmeasured.isTestTimeScale);
    EXPECT_FLOAT_EQ(unmeasured.deviceSpeedFactor, 1.268f);
}

TEST_F(WaveController, BadTablesAndMapsAreReportedAndStillEnd) {
    MakeLevel();
    WaveSetup setup;
    // Kind 7 stands between two valid entries. The table is reported before any wave is called,
    // and the release then stops at that entry, so one enemy comes and the third entry never does.
    setup.dataMap.parameterMap = {Wave({{1, 1, 1.2f}, {7, 3, 1.2f}, {1, 1, 1.2f}})};
    EnemyMoveController& waves = MakeMap(setup);
    Step();
    EXPECT_NE(logText().find("wave 1, entry 2: enemySort 7 is not one of the 2 enemy templates"),
              std::string::npos);
    waves.CallWave();
    Step(10);
    EXPECT_EQ(Alive(waves).size(), 1u);  // the wave's release ends at the unknown kind
    EXPECT_NE(logText().find("enemy kind 7 is not one of the 2 enemy templates; the wave's release ends"),
              std::string::npos);
    EXPECT_TRUE(StepUntil([&] { return !waves.isCheck; }, 25));

    ResetStatics();
    engine_.reset();
    MakeLevel();
    // An empty road set leaves nowhere to place enemies, so the wave must bring none and log the
    // reason.
    EnemyMoveController& roadless = MakeMap(WavesOf(SameWaves(1, 2)), RoadSetSpec{});
    Step();
    roadless.CallWave();
    Step(10);
    EXPECT_TRUE(Alive(roadless).empty());
    EXPECT_NE(logText().find("the map has no enemy roads"), std::string::npos);
}

}  // namespace
}  // namespace tf::enemy_testing
