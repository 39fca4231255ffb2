// Headless plays of the stand-in map on the real engine: enemies that get through lose the
// level once, a scripted win credits its stars' Gcoin, and progress written by one run is read
// back by the next from the settings file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level/level_design.h"
#include "level_test_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "progress/save_item.h"
#include "progress/settings_access.h"
#include "sound/sound_builders.h"

namespace tf {
namespace {

using level_testing::LevelStaticsGuard;
using level_testing::SeamLog;

// An empty dataDir keeps the settings in memory; a folder puts them on disk, which is how two
// engines in one test can share progress.
EngineConfig HeadlessConfig(const std::string& dataDir = "") {
    EngineConfig c;
    c.noVideo = true;
    c.mute = true;
    c.memorySettings = dataDir.empty();
    c.dataDir = dataDir;
    return c;
}

// One Play scene on an engine: the stand-in map and a controller with the game's designer values.
struct Play {
    // The object stays inactive until the map, seams and labels are set, because the controller
    // wakes on activation. The designer values go on first so that the test's own hearts and the 1
    // s end delay replace them; the other way round they would be overwritten.
    Play(Engine& engine, TestMapConfig map, int hearts, SeamLog& seams) : engine(engine) {
        World& world = engine.world();
        RegisterTestMap(world, "TestMap", map);
        GameObject* obj = world.CreateObject("GameController");
        obj->SetActive(false);
        controller = obj->AddComponent<GameController>();
        LoadLevelDesign().ApplyTo(*controller);
        controller->hearts = hearts;
        controller->timeEndGame = 1;
        controller->objectMap = {"TestMap"};
        controller->seams = seams.Seams();
        labels.AttachTo(*controller);
        obj->SetActive(true);
    }
    // Valid once the controller has its wave script; the reference cast throws std::bad_cast if
    // that script is of another type.
    TestWaveController& waves() const {
        return dynamic_cast<TestWaveController&>(*controller->enemyMoveControllerScript);
    }
    // Runs until `done` holds, at most `seconds` of frames; false if it never did.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        // A limit of 10 seconds means at most 600 frames. The condition is tested before each
        // frame and again after the last, so one met by the final frame still counts. A predicate
        // with side effects therefore acts between frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            engine.RunFrame();
        }
        return done();
    }

    // Must stay declared before labels, whose initializer uses it, and the engine must outlive
    // this Play.
    Engine& engine;
    Handle<GameController> controller;
    level_testing::Labels labels{engine.world()};
};

class LevelPlayTest : public ::testing::Test {
  protected:
    // A fixture member outlives the engine and Play local to a test body, so the statics are reset
    // after both are gone.
    LevelStaticsGuard statics;
    SeamLog seamLog;
};

TEST_F(LevelPlayTest, EnemiesThatGetThroughLoseTheLevelOnce) {
    Engine engine(HeadlessConfig());
    TestMapConfig map;
    map.numberEnemy = 6;
    map.timeAppearEnemy = 0.25f;
    map.speedEnemy = 8;
    Play play(engine, map, 3, seamLog);
    ASSERT_TRUE(play.RunUntil([&] { return play.controller->GetHeart() == 0; }, 10));
    EXPECT_TRUE(GameController::isEndGame);
    EXPECT_EQ(play.labels.health->text, "0");
    EXPECT_EQ(play.labels.wave->text, "WAVE 1/1");

    // No enemy alive is not enough, as that can also be true between two appearances; all 6 must
    // have been created too. The list keeps its entries for dead enemies.
    ASSERT_TRUE(play.RunUntil(
        [&] { return play.waves().AliveCount() == 0 && play.waves().enemies.size() == 6; }, 10));
    // Three seconds, well past the 1 s end delay, so a second loss or end screen would have time
    // to show up in the exact call list below.
    engine.RunFrames(180);
    EXPECT_EQ(play.controller->GetHeart(), 0) << "the enemies after the third cost nothing more";
    EXPECT_EQ(seamLog.calls,
              (std::vector<std::string>{"mission display", "pause endGame", "mission -1", "end Fail"}));
    EXPECT_EQ(SaveItem::GetCoin(), 0);
    EXPECT_EQ(log::Captured().find("YouWin"), std::string::npos)
        << "the stand-in map reports no win for a lost level";
}

TEST_F(LevelPlayTest, ScriptedWinCreditsTheGcoinOfItsStars) {
    Engine engine(HeadlessConfig());
    TestMapConfig map;
    map.numberEnemy = 4;
    map.timeAppearEnemy = 0.5f;
    map.speedEnemy = 4;
    map.getMoney = 15;
    Play play(engine, map, 30, seamLog);
    // Read before any frame runs, so the later checks hold whatever start money the controller was
    // given.
    const int startMoney = play.controller->GetMoney();
    // The first enemy gets through; every later one is shot as soon as it appears.
    auto shootAllButTheFirst = [&] {
        const auto& enemies = play.waves().enemies;
        // Starts at 1 to spare the first enemy. Handles of enemies already gone test false and are
        // skipped, so each kill is paid once.
        for (size_t i = 1; i < enemies.size(); ++i)
            if (enemies[i]) enemies[i]->Kill();
        return GameController::isEndGame;
    };
    ASSERT_TRUE(play.RunUntil(shootAllButTheFirst, 20));
    EXPECT_EQ(play.controller->GetHeart(), 29);
    // Three of the four enemies are shot at 15 each, giving 45; the one that gets through costs a
    // heart and pays nothing.
    EXPECT_EQ(play.controller->GetMoney(), startMoney + 3 * 15);
    EXPECT_EQ(play.controller->GetMoneyTotal(), 3 * 15);
    EXPECT_EQ(play.labels.money->text, std::to_string(startMoney + 45));
    EXPECT_EQ(ReadSetting(keys::Coin()), 40 + 50 + 60 + 100) << "four stars, credited at the win";

    // The 1 s end delay is 60 frames, and one more gives a margin. The Gcoin is already credited
    // above, before "end Win" is recorded.
    engine.RunFrames(61);
    EXPECT_EQ(seamLog.calls, (std::vector<std::string>{"mission display", "pause endGame", "end Win"}));
}

TEST_F(LevelPlayTest, OneShotSoundsGoThroughTheSoundManager) {
    Engine engine(HeadlessConfig());
    Play play(engine, {}, 30, seamLog);
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(2000, 0);
    // Has to come before BuildSoundManager, since it covers a call made while no manager exists.
    play.controller->CallSoundSingle(clip);  // no manager yet: nothing
    SoundManager& sound = BuildSoundManager(engine.world(), {}, 2);
    play.controller->CallSoundSingle(clip);
    EXPECT_EQ(sound.arrSourceSinger[0]->clip, clip);
}

// Adds a settings folder that outlasts a single engine, so a second engine can read what the first
// one stored.
class LevelPlayFileTest : public LevelPlayTest {
  protected:
    LevelPlayFileTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tf-level-play-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
        dir_ = pattern;
    }
    ~LevelPlayFileTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string dir_;
};

TEST_F(LevelPlayFileTest, ProgressOfAWonLevelIsReadByTheNextRun) {
    TestMapConfig map;
    map.numberEnemy = 2;
    map.timeAppearEnemy = 0.1f;
    {
        // The inner block ends the first run completely, Play first and then its engine, before
        // the second engine opens the same folder.
        Engine engine(HeadlessConfig(dir_));
        WriteSetting(keys::Map(), 1);
        Play play(engine, map, 30, seamLog);
        auto shootAll = [&] {
            for (const Handle<TestEnemy>& e : play.waves().enemies)
                if (e) e->Kill();
            return GameController::isEndGame;
        };
        ASSERT_TRUE(play.RunUntil(shootAll, 10));
        // Both enemies are shot and no heart is lost, so all five stars pay: 400, which is 150
        // more than the four stars of the scripted win.
        EXPECT_EQ(SaveItem::GetCoin(), 400);
        // Beyond the single template on purpose: the next run must play map 1 yet leave the stored
        // 7 as it is.
        WriteSetting(keys::Map(), 7);
        engine.RunFrame();
    }
    // Both runs share one process, so isEndGame would still be true from the win; a real relaunch
    // starts with it false.
    level_testing::ResetLevelStatics();
    Engine engine(HeadlessConfig(dir_));
    Play play(engine, map, 30, seamLog);
    EXPECT_EQ(play.labels.gcoin->text, "400") << "the saved balance on the Gcoin label";
    EXPECT_EQ(ReadSetting(keys::NumberDisplayRate()), 1) << "five stars offered the rate note once";
    EXPECT_EQ(play.controller->mapIndex, 1) << "map 7 stored, one template: the last is played";
    EXPECT_EQ(ReadSetting(keys::Map()), 7);
}

}  // namespace
}  // namespace tf
