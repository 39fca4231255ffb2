// The enemy's walk along its road. One cycle is one step at index i followed by one frame (or,
// while slowed, 0.09 / (speed x time scale) seconds) and a 0.001 s wait, all in game time; then
// i advances by the step size. The index only ever grows and never passes the end of the road.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "enemies/enemy_rules.h"
#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace tf {
namespace {

// i plus the step, stopping at `count` (the end of the road) rather than running past it.
int Advance(int i, int step, int count) {
    return step >= count - i ? count : i + step;
}

bool IsTime(float seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

void Enemy::Move(float timeDelayNewEnemy, float testDevice) {
    if (!IsTime(timeDelayNewEnemy) || !IsTime(timeWaitBoat) || !std::isfinite(testDevice)) {
        std::ostringstream s;
        s << "Enemy " << gameObject()->name() << ": cannot move with start delay " << timeDelayNewEnemy
          << " s, timeWaitBoat " << timeWaitBoat << " s and device factor " << testDevice
          << "; starting at once";
        log::Error(s.str());
        if (!IsTime(timeDelayNewEnemy)) timeDelayNewEnemy = 0;
        if (!IsTime(timeWaitBoat)) timeWaitBoat = 0;
        if (!std::isfinite(testDevice)) testDevice = 1;
    }
    StartCoroutine(MoveByList(timeDelayNewEnemy, testDevice));
}

Task Enemy::MoveByList(float timeDelayNewEnemy, float testDevice) {
    // Waiting enemies stand together at the pool's place, out of every firecracker's reach: their
    // colliders stay off until they step onto the road, so they do not touch one another.
    SetContacts(false);
    co_await WaitSeconds(timeWaitBoat);
    const float startSpeed = speedMove;
    co_await WaitSeconds(timeDelayNewEnemy);
    if (EnemyMoveController* waves = EnemyMoveController::instance.Get()) waves->OneEnemyEntered();
    if (isBoat) co_await WaitSeconds(kBoatWaitSeconds);
    SetContacts(true);

    // Held for the whole walk: the road set may rebuild its lists, ours stay valid.
    const RoadPoints points = pos_Lis;
    const RoadAngles angles = rotateZ_lis;
    const int count = static_cast<int>(points->size());
    const GameTime& time = gameObject()->world()->time();
    bool alarmed = false;
    int i = 0;
    while (i < count) {
        isMoving = true;
        const Vec3 here = gameObject()->position();
        if (GameObject* shadow = objectShadow.Get()) shadow->SetPosition(here - posShadow);
        if (GameObject* efx = efxWhenDie.Get()) efx->SetPosition(here);
        index = i;
        const int stepIndex = i;
        if (speedMove * time.timeScale() == 0 || isSlowAll) {
            i -= FrozenStepBack(speedMove, time.timeScale(), testDevice);
            co_await NextFrame();
        } else {
            gameObject()->SetPosition((*points)[static_cast<size_t>(i)]);
            if (i < static_cast<int>(angles->size())) {
                const float current = gameObject()->rotation();
                const float target = (*angles)[static_cast<size_t>(i)] - 90;
                const float share = Clamp01(time.deltaTime() * speedRotation);
                gameObject()->SetRotation(current + DeltaAngle(current, target) * share);
            }
            if (!alarmed && i > alarmIndex) {
                alarmed = true;
                if (GameController* level = GameController::instance.Get()) level->Alarm();
            }
            if (std::fabs(speedMove - startSpeed) < 0.01f)
                co_await NextFrame();
            else
                co_await WaitSeconds(kSlowedStepPace / (speedMove * time.timeScale()));
        }
        co_await WaitSeconds(kCycleWaitSeconds);
        // A slow arriving while frozen must not turn the set-back into a step backwards.
        i = std::max(stepIndex, Advance(i, StepSize(speedMove, time.timeScale(), testDevice), count));
    }
    ReachRoadEnd();
}

void Enemy::SetContacts(bool on) {
    for (Collider2D* collider : gameObject()->GetComponents<Collider2D>()) collider->SetEnabled(on);
}

void Enemy::ReachRoadEnd() {
    if (heart > 0)
        if (GameController* level = GameController::instance.Get()) {
            level->AddHearts(-1);
            TF_TRACE("enemyLeaked", {"kind", kind}, {"hearts", level->GetHeart()});
            if (level->seams.heartLostAt) level->seams.heartLostAt(gameObject()->position());
        }
    GameObject* self = gameObject();
    self->SetParent(nullptr);
    self->world()->Destroy(self);
}

}  // namespace tf
