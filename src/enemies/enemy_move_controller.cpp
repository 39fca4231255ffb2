// The wave controller's level start, countdowns and wave calls.
#include "enemies/enemy_move_controller.h"

#include <cmath>
#include <sstream>

#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "progress/settings_access.h"
#include "sound/sound_manager.h"

namespace tf {
namespace {

// Start has set numberTurnInMap by the time DisTextWave runs after this delay.
constexpr float kWaveTotalDelay = 0.01f;
// Turns a frame time into a device factor: 0.02 s gives 1.36. Longer frames mean fewer movement
// cycles per second, and the larger factor lengthens each step to make up for it.
constexpr float kDeviceFactorPerSecond = 68;
constexpr int kDefaultTimeNextWave = 8;
constexpr int kBlinkFrom = 4;  // the last seconds of a countdown blink with the new-wave sign on

GameController* Level() {
    return GameController::instance.Get();
}

std::string NextWaveLabel(int seconds) {
    return "Next Wave-" + std::to_string(seconds);
}

}  // namespace

// The first controller to wake takes both handles; a later one leaves them alone while they are
// set. The bound names must match the strings given to Invoke, InvokeRepeating and CancelInvoke.
void EnemyMoveController::Awake() {
    if (!instance) instance = this;
    if (!WaveControllerBase::instance) WaveControllerBase::instance = this;
    BindMethod("CountTimeStartWave", &EnemyMoveController::CountTimeStartWave);
    BindMethod("DisTextWave", &EnemyMoveController::DisTextWave);
}

// Problems found here are logged and the level still starts: a negative countdown and a missing
// holder are replaced, while the wave table is used as it is.
void EnemyMoveController::Start() {
    const std::string me = "EnemyMoveController on " + gameObject()->name() + ": ";
    if (GameController* level = Level()) clipNewWave = level->clipNewWave;
    numberTurnInMap = static_cast<int>(dataMap.parameterMap.size());
    const int kinds = static_cast<int>(gameObjectMove.size());
    for (const std::string& problem : WaveTableProblems(dataMap, kinds)) log::Error(me + problem);
    if (timeNextWave < 0) {
        log::Error(me + "timeNextWave " + std::to_string(timeNextWave) + " s is negative; using " +
                   std::to_string(kDefaultTimeNextWave));
        timeNextWave = kDefaultTimeNextWave;
    }
    // AliveEnemies counts this holder's children and reads a missing holder as 0, so without one
    // the field would look clear in the middle of a wave.
    if (!enemyObjects) {
        log::Error(me + "no enemyObjects holder; making one");
        enemyObjects = gameObject()->world()->CreateObject("EnemyObjects", gameObject());
    }
    pool.Fill(*gameObject(), gameObjectMove, PoolSizes(dataMap, kinds));
    Invoke("DisTextWave", kWaveTotalDelay);
    enemyTotal = 0;
    // Both -1 and 0 leave deviceSpeedFactor at its default.
    const float stable = ReadSetting(keys::DeltaTimeStable());
    if (stable != -1 && stable != 0) SetSpeedEnemy(stable);
}

void EnemyMoveController::DisTextWave() {
    if (GameController* level = Level()) {
        level->SetNumberWaveMax(numberTurnInMap);
        level->DisplayText();
    }
}

// isCheck starts true, so nothing happens here until CanNewTurn clears it at the end of a release.
// Setting it again on the way out makes the countdown or the win start once instead of on every
// frame. On a map of 10 waves turnIndex is 11 once the last wave has started, which leads to
// YouWin.
void EnemyMoveController::Update() {
    if (GameController::isEndGame || !isTurnAutomatic || isCheck || AliveEnemies() > 0) return;
    if (turnIndex > numberTurnInMap) {
        if (GameController* level = Level()) level->YouWin();
    } else {
        countTime = StartCoroutine(CountTimeNextWave());
    }
    isCheck = true;
}

int EnemyMoveController::AliveEnemies() const {
    const GameObject* holder = enemyObjects.Get();
    if (!holder) return 0;
    int alive = 0;
    // A child already marked destroyed does not count, even while it is still listed.
    for (const auto& child : holder->children()) alive += child->destroyed() ? 0 : 1;
    return alive;
}

// --- Countdowns.

void EnemyMoveController::CallWave(int /*t*/) {
    // A later call must not reset a countdown that is already running.
    if (firstCountdownStarted_) return;
    firstCountdownStarted_ = true;
    countTimeStartWave = timeNextWave;
    InvokeRepeating("CountTimeStartWave", 0, 1);
}

// Runs once a second, the first time without delay: with timeNextWave 8 it shows 8 down to 1 and
// starts the wave on the ninth call, 8 s in. With 0 the first call starts the wave.
void EnemyMoveController::CountTimeStartWave() {
    if (countTimeStartWave <= 0) {
        CancelInvoke("CountTimeStartWave");
        countTimeStartWave = timeNextWave;
        ShowCountdown("");
        StartNextWave(false);
        return;
    }
    ShowCountdown(NextWaveLabel(countTimeStartWave));
    countTimeStartWave -= 1;
}

Task EnemyMoveController::CountTimeNextWave() {
    for (int left = timeNextWave + 1;;) {
        if (left <= 0) {
            WaveButton("Off");
            if (GameController* level = Level()) level->OnOffAlarm("Off");
            CallNewTurnEnemy();
            co_return;
        }
        left -= 1;
        ShowCountdown(NextWaveLabel(left));
        if (left < kBlinkFrom) {
            if (GameController* level = Level()) level->OnOffAlarm("On");
            co_await WaitSeconds(0.7f);
            ShowCountdown("");
            co_await WaitSeconds(0.3f);
        } else {
            co_await WaitSeconds(1);
        }
        co_await WaitSeconds(0.001f);
    }
}

void EnemyMoveController::ShowCountdown(const std::string& text) {
    if (GameController* level = Level()) level->DisplayTimeNextWave(text);
}

void EnemyMoveController::WaveButton(const std::string& type) {
    if (seams.textureButtonWaveOnOff) seams.textureButtonWaveOnOff(type);
}

// --- Waves.

void EnemyMoveController::CallWave() {
    StartNextWave(true);
}

void EnemyMoveController::StartNextWave(bool early) {
    // Stopped first, or a pending countdown could start a further wave after this one.
    countTime.Stop();
    // During a countdown isCheck is true but the field is clear, so the AliveEnemies test is what
    // lets an early call through.
    if ((!isCheck || AliveEnemies() == 0) && turnIndex <= numberTurnInMap) {
        if (GameController* level = Level()) level->OnOffAlarm("Off");
        CallNewTurnEnemy(early);
    }
    if (GameObject* pointer = pointMoveTutorial.Get()) pointer->SetActive(false);
}

// Tests again because CountTimeNextWave comes here directly, past StartNextWave. isCheck goes true
// to keep Update from starting a countdown during the release. turnIndex goes up last, since the
// display and LoadWave need the number of the wave now starting.
void EnemyMoveController::CallNewTurnEnemy(bool early) {
    if ((isCheck && AliveEnemies() > 0) || turnIndex > numberTurnInMap) return;
    isCheck = true;
    TF_TRACE("waveStart", {"wave", turnIndex}, {"of", numberTurnInMap}, {"early", early});
    if (GameController* level = Level()) {
        level->DisplayTimeNextWave("");
        level->SetWave(turnIndex);
        level->DisplayText();
    }
    LoadWave(turnIndex);
    StartCoroutine(ReleaseWave());
    turnIndex += 1;
}

// Waves count from 1, so wave 1 is table entry 0; the guard in CallNewTurnEnemy keeps w in range.
// Queue and counter are replaced, not added to, so entries left from an earlier wave are dropped.
void EnemyMoveController::LoadWave(int w) {
    queueCallEnemy.clear();
    const LisParaInWave& wave = dataMap.parameterMap[static_cast<size_t>(w - 1)];
    for (const ParameterSortEnemy& e : wave.lisEnemySortInWave)
        queueCallEnemy.push_back({e.enemySort, e.numberEnemy, e.timeAppearEnemy});
    numberEnemyInWave = EnemiesInWave(wave);
    DisplayNumberEnemyInWave();
}

// Clearing isCheck lets Update act again and lets the player call the next wave while enemies are
// still alive.
void EnemyMoveController::CanNewTurn() {
    if (releasing_ > 0) return;  // another wave's release is still running
    isCheck = false;
    if (turnIndex <= numberTurnInMap) WaveButton("On");
}

void EnemyMoveController::DisplayNumberEnemyInWave() {
    if (GameController* level = Level()) level->DisplayNumberEnemyInWave(numberEnemyInWave, isRoadSea1);
}

// Enemy::MoveByList calls this once the start delay is over, so the number falls as enemies set
// off, not as they die.
void EnemyMoveController::OneEnemyEntered() {
    numberEnemyInWave -= 1;
    DisplayNumberEnemyInWave();
}

// --- Small services.

void EnemyMoveController::SetSpeedEnemy(float sTest) {
    isTestTimeScale = true;
    const float factor = sTest * kDeviceFactorPerSecond;
    // A frame time of 0 is not reported, yet it gets the default factor below, just as negative
    // and non-finite values do.
    if (!std::isfinite(factor) || factor < 0) {
        std::ostringstream s;
        s << "EnemyMoveController: a frame time of " << sTest << " s gives no device factor; using "
          << kDefaultDeviceFactor;
        log::Error(s.str());
    }
    deviceSpeedFactor = std::isfinite(factor) && factor > 0 ? factor : kDefaultDeviceFactor;
}

void EnemyMoveController::OnOffLandPutFirecracker(bool isOn) {
    for (const Handle<GameObject>& land : landPutFirecracker)
        if (GameObject* o = land.Get()) o->SetActive(isOn);
}

void EnemyMoveController::PlaySoundSingle(const Clip& clip) {
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clip) sound->PlaySingle(clip);
}

}  // namespace tf
