// The wave controller of one map, on the map template's child "EnemyMoveController". At level
// start it pools every land enemy its wave table releases; the first firecracker or the first
// tap on the wave button starts an 8 s countdown to wave 1. Each wave's entries are released
// one enemy after another, with a growing start delay, along random variants of the wave's road
// (boats, made as they are needed, on the sea road). When a wave's release has ended the player
// may call the next one; on automatic maps it is counted down as soon as the field is clear, and
// once every wave has been released and no enemy is left the level controller hears YouWin.
//
// An enemy is alive exactly while it is a child of `enemyObjects`.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/maps/wave_table.h"
#include "enemies/enemy_pool.h"
#include "enemies/wave_roads.h"
#include "level/wave_controller_base.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf {

// Calls into Play-scene parts that others build: the wave button and the entry indicators. Set
// by whoever builds the map template or the Play scene; an empty one does nothing. They outlive
// nothing: reach objects through handles or static instances, never raw pointers.
struct WaveSeams {
    // ButtonGame.TextureButtonWaveOnOff(type): the wave button "On" (usable) or "Off".
    std::function<void(const std::string& type)> textureButtonWaveOnOff;
    // Reads and clears ButtonGame.isClickWave: the wave now starting was called with the button.
    std::function<bool()> takeIsClickWave;
    // DirectionEnemyControl: forget this turn's entry points; an enemy enters at `point`.
    std::function<void()> resetDirectionEnemy;
    std::function<void(Vec3 point)> setDirectionEnemy;
};

class EnemyMoveController : public ComponentT<EnemyMoveController, WaveControllerBase> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    // The wave controller of the current map.
    static inline Handle<EnemyMoveController> instance;
    static constexpr float kDefaultDeviceFactor = 1.268f;
    static constexpr int kCountdownNotStarted = 11;

    // --- Scene-set values.
    WaveTable dataMap;
    std::vector<Handle<GameObject>> gameObjectMove;  // enemy templates: entry kind - 1
    std::vector<Handle<GameObject>> obj_Sea;         // boat templates: entry 0 the ordinary boat
    Handle<GameObject> enemyObjects;                 // holder of the live enemies
    // The next wave is counted down by itself once the field is clear, and the last cleared
    // wave wins. A level can only be won with it set.
    bool isTurnAutomatic = true;
    bool isMapBonus = false;                             // firecrackers use the moving build spots
    std::vector<Handle<GameObject>> landPutFirecracker;  // build-spot markers shown while placing
    Handle<GameObject> pointMoveTutorial;                // hidden when a wave is called
    int timeNextWave = 8;                                // countdown seconds
    WaveSeams seams;

    // --- Set in code.
    int numberTurnInMap = 0;  // waves of the map
    int turnIndex = 1;        // number of the next wave to start
    bool isCheck = true;      // a wave is running or a countdown is pending
    std::deque<CallEnemy> queueCallEnemy;
    int numberEnemyInWave = 0;  // enemies of the wave not yet on the move
    EnemyPool pool;
    float timeEnemyWave = 0;         // start delay of the next released enemy
    float timeOneEnemyDelay = 0.2f;  // release interval of the entry being released
    RoadMemory lastRoads;            // roadLand, roadSea
    bool isRoadSea1 = false;         // a boat has been released in the running wave
    int enemyTotal = 0;              // enemies and boats released: their names "enemy" + n
    float deviceSpeedFactor = kDefaultDeviceFactor;
    int countTimeStartWave = kCountdownNotStarted;
    Coroutine countTime;  // the countdown between waves
    Clip clipNewWave;

    void Awake() override;
    // The level start: the pool, the wave total for the level controller, the device factor.
    void Start() override;
    // Between waves: the countdown to the next wave, or the win after the last one.
    void Update() override;

    // Starts the first-wave countdown, once per level ("Next Wave-8" .. "Next Wave-1", then wave
    // 1). The argument is ignored.
    void CallWave(int t) override;
    // The next wave now, when the running wave's release has ended or the field is clear.
    void CallWave() override;
    // The next wave, if none is running; `early`: the player called it before its countdown ended.
    void CallNewTurnEnemy(bool early = false);
    int WaveCount() const override { return static_cast<int>(dataMap.parameterMap.size()); }

    // From the frame-time probe: the device factor becomes 68 x sTest (1.268 for 0).
    void SetSpeedEnemy(float sTest);
    void OnOffLandPutFirecracker(bool isOn);
    GameObject* GetObjParentEnemy() const { return enemyObjects.Get(); }
    int AliveEnemies() const;
    void DisplayNumberEnemyInWave();
    // An enemy of the wave has started to move: the counter goes down by one.
    void OneEnemyEntered();
    void PlaySoundSingle(const Clip& clip);

    // --- Scheduled calls.
    void CountTimeStartWave();
    void DisTextWave();

  private:
    void LoadWave(int w);
    Task CountTimeNextWave();
    Task ReleaseWave();
    Task ReleaseEntries();
    GameObject* MakeBoat(int t, bool& reported);
    // Sends `obj` down `curve`, a variant of `road`.
    void Release(GameObject& obj, int curve, int road);
    void CanNewTurn();
    void ShowCountdown(const std::string& text);
    void StartNextWave(bool early);
    void WaveButton(const std::string& type);

    bool firstCountdownStarted_ = false;
    int releasing_ = 0;  // release sequences running (two, when a wave is called on a clear field)
};

}  // namespace tf
