// The enemy's set-up, damage, death and hit effects.
#include "enemies/enemy.h"

#include <cmath>
#include <sstream>

#include "enemies/enemy_layers.h"
#include "enemies/enemy_rules.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "sound/sound_manager.h"

namespace tf {
namespace {

constexpr float kHitEffectSeconds = 45;
constexpr float kHitEffectScatter = 0.1f;
constexpr float kDeadHideSeconds = 0.5f;

// Accepts null because a timer may end after its object is gone. Children are switched off one by
// one, direct children only.
void Hide(GameObject* obj, bool withChildren) {
    if (!obj) return;
    if (withChildren)
        for (auto& child : obj->children()) child->SetActive(false);
    obj->SetActive(false);
}

}  // namespace

void Enemy::Awake() {
    // Invoke and CancelInvoke find methods by these strings, so each must match the calls letter
    // for letter, "CancleBurnFire" included.
    BindMethod("BurnFire", &Enemy::BurnFire);
    BindMethod("CancleBurnFire", &Enemy::CancelBurnFire);
    BindMethod("SetOffIsSlowAll", &Enemy::SetOffIsSlowAll);
    BindMethod("SlowOff", &Enemy::SlowOff);

    const GameController* level = GameController::instance.Get();
    // Without a level controller the health is scaled as on map 1. This must come before heartMax
    // is taken, or the bar would measure against unscaled health.
    heart = ScaledHealth(heart, level ? level->mapIndex : 1, CurrentPlay::levelGcoin);
    heartMax = heart;
    speedMoveDefault = speedMove;
    if (const GameObject* bar = heartObject.Get()) scaleHeartDefaultX = bar->localScale().x;
    damageBurnFire = multiplierDamageBurnFire;
}

void Enemy::LossHeartEnemy(float lossHeart) {
    // A NaN would make the health NaN, the test for health above 0 would fail and the enemy would
    // die from it.
    if (!std::isfinite(lossHeart)) {
        std::ostringstream s;
        s << "Enemy " << gameObject()->name() << ": damage " << lossHeart << " is not a number; ignored";
        log::Error(s.str());
        return;
    }
    heart -= lossHeart;
    GameObject* bar = heartObject.Get();
    if (bar) bar->SetActive(true);
    if (heart > 0) {
        if (bar) {
            // With 45 of 60 health left and a default x scale of 0.8, the bar gets 0.75 x 0.8 =
            // 0.6.
            const float share = heartMax > 0 ? heart / heartMax : 1;
            bar->SetLocalScale({scaleHeartDefaultX * share, bar->localScale().y, 0});
        }
    } else if (!dead_) {
        Die();
    }
}

// Runs once, guarded by dead_ in LossHeartEnemy. It pays the reward, detaches the enemy from its
// holder and leaves the object visible for a moment before HideDeadEnemy switches it off.
void Enemy::Die() {
    dead_ = true;
    heart = kDeadHeart;
    if (GameObject* bar = heartObject.Get()) bar->SetLocalScale({0, 0, 0});
    World& world = *gameObject()->world();
    if (!clipEnemyDie.empty())
        if (SoundManager* sound = SoundManager::instance.Get())
            sound->PlaySingle(clipEnemyDie[static_cast<size_t>(
                world.random().Range(0, static_cast<int>(clipEnemyDie.size())))]);
    if (GameController* level = GameController::instance.Get()) {
        level->AddMoney(getMoney, true);
        ++level->numberEnemyKilled;
        TF_TRACE("enemyKilled", {"kind", kind}, {"reward", getMoney});
    }
    // Stays 0 from here on: the slow and freeze code tests dead_ before it touches the speed.
    speedMove = 0;
    // Detached so that it stays behind; as a child it would be switched off together with the
    // enemy.
    if (GameObject* efx = efxWhenDie.Get()) {
        efx->SetActive(true);
        efx->SetParent(nullptr);
    }
    // Off the holder of live enemies: it no longer counts for the end of the wave.
    gameObject()->SetParent(nullptr);
    gameObject()->SetLayer(kDeadEnemyLayer);
    StartCoroutine(HideDeadEnemy());
}

Task Enemy::HideDeadEnemy() {
    co_await WaitSeconds(kDeadHideSeconds);
    Hide(gameObject(), true);
    CancelInvoke();  // burn ticks and slow checks have nothing left to do
}

void Enemy::ShowEffect(GameObject* efx) {
    if (efx && !efx->activeSelf() && gameObject()->activeInHierarchy()) efx->SetActive(true);
}

void Enemy::EffectWhenHit(int hitStyle) {
    Handle<GameObject> chosen = efxHitRocket;
    if (hitStyle == 0) {
        if (efxHitStraight.empty()) return;
        const int n = static_cast<int>(efxHitStraight.size());
        // Brings any index into 0..n - 1, negative ones too: with n = 3, -1 becomes 2.
        efxStraightIndex = ((efxStraightIndex % n) + n) % n;
        chosen = efxHitStraight[static_cast<size_t>(efxStraightIndex)];
        // Moves on even if the chosen effect is still showing and this hit displays nothing, so
        // the next hit tries another one.
        efxStraightIndex = (efxStraightIndex + 1) % n;
    }
    GameObject* efx = chosen.Get();
    if (!efx || efx->activeSelf() || !gameObject()->activeInHierarchy()) return;
    Random& random = gameObject()->world()->random();
    const Vec3 at = gameObject()->position();
    const float dx = random.Range(-kHitEffectScatter, kHitEffectScatter);
    const float dy = random.Range(-kHitEffectScatter, kHitEffectScatter);
    // Scatters x and y around the enemy but keeps the effect's own z.
    efx->SetPosition({at.x + dx, at.y + dy, efx->position().z});
    efx->SetActive(true);
    StartCoroutine(HideAfter(chosen, kHitEffectSeconds, true));
}

void Enemy::EffectWhenHit(const Handle<GameObject>& efx) {
    ShowEffect(efx.Get());
}

Coroutine Enemy::EffectWhenHit(const Handle<GameObject>& efx, float time) {
    ShowEffect(efx.Get());
    // Returns an empty timer when there is nothing to hide. Otherwise a timer starts even if the
    // effect was already showing, so a caller that renews an effect must stop the old timer, as
    // Burn does.
    if (!efx || !gameObject()->activeInHierarchy()) return {};
    return StartCoroutine(HideAfter(efx, time, false));
}

// Takes the handle by value: the coroutine runs on after the caller's reference may have ended.
Task Enemy::HideAfter(Handle<GameObject> efx, float seconds, bool withChildren) {
    co_await WaitSeconds(seconds);
    Hide(efx.Get(), withChildren);
}

Vec2 Enemy::GetPointMoveCurrent() const {
    const std::vector<Vec3>& points = *pos_Lis;
    // An enemy without road points is aimed at where it stands.
    if (points.empty()) return gameObject()->position().xy();
    return points[static_cast<size_t>(AimIndex(index, static_cast<int>(points.size())))].xy();
}

}  // namespace tf
