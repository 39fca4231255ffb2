// Shared by the level tests: the level's static state back at its launch values, a record of the
// calls the level controller makes through its seams, labels to read back, and controllers
// configured the way the Play-scene builder does it (scene-set values first, then awake).
#pragma once

#include "support/step_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/game_controller.h"
#include "level/test_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/text_renderer.h"
#include "progress_test_support.h"

namespace tf::level_testing {

inline void ResetLevelStatics() {
    progress_testing::ResetGameStatics();
    GameController::instance = nullptr;
    GameController::isEndGame = false;
    GameController::numberFirecracker = 0;
}

// Every call through the seams as one line: "pause endGame", "end Win", "mission display",
// "mission -1", "offer", "camera".
struct SeamLog {
    std::vector<std::string> calls;

    LevelSeams Seams() {
        LevelSeams s;
        s.pauseGame = [this](const std::string& type) { calls.push_back("pause " + type); };
        s.buttonWinPauseFail = [this](const std::string& type) { calls.push_back("end " + type); };
        s.displayMissionPopup = [this] { calls.push_back("mission display"); };
        s.setStarMission = [this](int code) { calls.push_back("mission " + std::to_string(code)); };
        s.showHeartVideoOffer = [this] { calls.push_back("offer"); };
        s.resetCamera = [this] { calls.push_back("camera"); };
        return s;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), line));
    }
};

// The controller's labels, each on its own object.
struct Labels {
    Handle<TextRenderer> money, health, wave, gcoin, countdown, enemies, map;

    static Handle<TextRenderer> Make(World& world, const std::string& name) {
        return world.CreateObject(name)->AddComponent<TextRenderer>();
    }
    explicit Labels(World& world)
        : money(Make(world, "labelMoney")),
          health(Make(world, "labelHealth")),
          wave(Make(world, "labelWave")),
          gcoin(Make(world, "labelGcoin")),
          countdown(Make(world, "labelCountTimeNextWave")),
          enemies(Make(world, "tex_NumberEnemyInWave")),
          map(Make(world, "labelMap")) {}
    void AttachTo(GameController& c) const {
        c.labelMoney = money;
        c.labelHearts = health;
        c.labelWave = wave;
        c.labelGcoin = gcoin;
        c.labelCountTimeNextWave = countdown;
        c.tex_NumberEnemyInWave = enemies;
        c.labelMap = map;
    }
};

// Names of the test map templates "Map1".."Map<count>".
inline std::vector<std::string> RegisterTestMaps(World& world, int count, TestMapConfig config = {}) {
    std::vector<std::string> names;
    for (int m = 1; m <= count; ++m) {
        names.push_back("Map" + std::to_string(m));
        RegisterTestMap(world, names.back(), config);
    }
    return names;
}

// Captures the log and puts the level statics back before and after each test.
class LevelStaticsGuard {
  public:
    LevelStaticsGuard() {
        ResetLevelStatics();
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
    }
    ~LevelStaticsGuard() {
        ResetLevelStatics();
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
    }
    LevelStaticsGuard(const LevelStaticsGuard&) = delete;
    LevelStaticsGuard& operator=(const LevelStaticsGuard&) = delete;
};

// A bare world on an in-memory store, stepped in the engine's phase order.
class LevelTest : public progress_testing::ProgressTest {
  protected:
    LevelTest() { ResetLevelStatics(); }
    ~LevelTest() override { ResetLevelStatics(); }

    void Step(int frames = 1) { test::StepWorld(world, frames); }
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    // A controller over `maps` test maps with the seams recorded and the labels attached;
    // `configure` then sets what the test needs before the controller wakes.
    template <class Configure>
    GameController* MakeController(Configure configure, int maps = 3, TestMapConfig config = {}) {
        std::vector<std::string> names = RegisterTestMaps(world, maps, config);
        GameObject* obj = world.CreateObject("GameController");
        obj->SetActive(false);
        auto* c = obj->AddComponent<GameController>();
        c->objectMap = names;
        c->seams = seamLog.Seams();
        labels.AttachTo(*c);
        configure(*c);
        obj->SetActive(true);
        return c;
    }
    GameController* MakeController() {
        return MakeController([](GameController&) {});
    }

    World world;
    SeamLog seamLog;
    Labels labels{world};
};

}  // namespace tf::level_testing
