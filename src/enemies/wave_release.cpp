// The release of one wave: its entries one after another, each enemy on a random variant of the
// wave's road with a start delay that keeps growing across the wave; boats on the sea road.
#include <string>

#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "roads/round_controller.h"

namespace tf {
namespace {

constexpr Vec3 kBoatPosition{-100, -100, 0};
constexpr float kLandDelayShift = -0.248f;  // land enemies of an entry start interval - 0.248 s apart
constexpr float kBoatDelayShift = 0.168f;   // boats interval + 0.168 s
constexpr float kReleaseWaitSeconds = 0.001f;

constexpr const char* kMe = "EnemyMoveController: ";

std::string WaveName(int turnIndex) {
    return kMe + std::string("wave ") + std::to_string(turnIndex) + ": ";
}

}  // namespace

Task EnemyMoveController::ReleaseWave() {
    ++releasing_;
    co_await ReleaseEntries();
    co_await WaitSeconds(static_cast<float>(timeNextWave * 2 + 4));
    --releasing_;
    CanNewTurn();
}

Task EnemyMoveController::ReleaseEntries() {
    const int wave = turnIndex;  // turnIndex moves on to the next wave after this first step
    if (seams.resetDirectionEnemy) seams.resetDirectionEnemy();
    const WaveRoads roads = WaveRoads::Current();
    if (roads.roads <= 0) {
        log::Error(WaveName(wave) + "the map has no enemy roads; nothing is released");
        co_return;
    }
    Random& random = gameObject()->world()->random();
    const int N = numberTurnInMap;
    const bool isClickWave = seams.takeIsClickWave && seams.takeIsClickWave();
    int road = FirstRoadOfWave(roads, lastRoads, turnIndex, N, isClickWave, random);
    PlaySoundSingle(clipNewWave);
    timeEnemyWave = 0;
    isRoadSea1 = false;
    // With no land road at all, a boat cannot come on top of an entry: it would never end.
    const bool boatsMayBeExtra = roads.FirstLandRoad() >= 0;
    bool boatProblemReported = false;
    int boats = 0;
    while (!queueCallEnemy.empty()) {
        const CallEnemy entry = queueCallEnemy.front();
        queueCallEnemy.pop_front();
        int row = entry.sortEnemy - 1;
        if (row < 0 || row >= static_cast<int>(gameObjectMove.size())) {
            log::Error(WaveName(wave) + "enemy kind " + std::to_string(entry.sortEnemy) +
                       " is not one of the " + std::to_string(gameObjectMove.size()) +
                       " enemy templates; the wave's release ends");
            co_return;
        }
        timeOneEnemyDelay = entry.timeCallOneEnemy;
        for (int j = 0; j < entry.numberEnemy; ++j) {
            const GameController* level = GameController::instance.Get();
            const int t = turnIndex;
            if (EnemyDrawsOwnRoad(N, t, level ? level->mapIndex : 1)) road = random.Range(0, roads.roads);
            const int curve = roads.RandomCurve(road, random);
            GameObject* boat = roads.IsSea(road) ? MakeBoat(t, boatProblemReported) : nullptr;
            if (boat) {
                timeEnemyWave += timeOneEnemyDelay + kBoatDelayShift;
                if (t < N * 3 / 4 && boatsMayBeExtra) j -= 1;  // the boat comes on top of the entry
                isRoadSea1 = true;
                lastRoads.roadSea = road;
                boats += 1;
                Release(*boat, curve, road);
            } else {
                GameObject* enemy = pool.Take(row);
                timeEnemyWave += timeOneEnemyDelay + kLandDelayShift;
                lastRoads.roadLand = road;
                if (enemy) Release(*enemy, curve, road);
            }
            road = RoadAfterRelease(road, lastRoads, boat != nullptr, level ? level->moneyTotal : 0, t, boats,
                                    random);
            co_await WaitSeconds(kReleaseWaitSeconds);
        }
    }
}

GameObject* EnemyMoveController::MakeBoat(int t, bool& reported) {
    const int index =
        BoatTemplate(t, numberTurnInMap, static_cast<int>(obj_Sea.size()), gameObject()->world()->random());
    const GameObject* source =
        index < static_cast<int>(obj_Sea.size()) ? obj_Sea[static_cast<size_t>(index)].Get() : nullptr;
    if (!source || !source->GetComponent<Enemy>()) {
        if (!reported)
            log::Error(std::string(kMe) + "the sea road has no boat template " + std::to_string(index) +
                       " (of " + std::to_string(obj_Sea.size()) +
                       ") with an Enemy behaviour; land enemies take the sea road");
        reported = true;
        return nullptr;
    }
    return gameObject()->world()->Instantiate(*source, kBoatPosition);
}

// Pooled enemies and boats come from templates that carry an Enemy (checked as they are made).
void EnemyMoveController::Release(GameObject& obj, int curve, int road) {
    Enemy* enemy = obj.GetComponent<Enemy>();
    obj.SetActive(true);
    obj.SetParent(enemyObjects.Get());
    obj.SetName("enemy" + std::to_string(enemyTotal));
    enemyTotal += 1;
    enemy->pos_Lis = RoundController::GetPointOnRoad(curve);
    enemy->rotateZ_lis = RoundController::GetRotateZ(curve);
    enemy->alarmIndex = RoundController::GetAlarmIndex(curve);
    if (seams.setDirectionEnemy && !enemy->pos_Lis->empty()) seams.setDirectionEnemy(enemy->pos_Lis->front());
    enemy->Move(timeEnemyWave, deviceSpeedFactor);
    TF_TRACE("enemyReleased", {"kind", enemy->kind}, {"road", road});
}

}  // namespace tf
