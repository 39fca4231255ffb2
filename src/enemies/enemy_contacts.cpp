// The enemy's contacts: going underground, burning, slowing, freezing and the items that hit
// everything they touch.
#include <cmath>
#include <sstream>
#include <string>

#include "enemies/beam_sources.h"
#include "enemies/enemy.h"
#include "enemies/enemy_layers.h"
#include "enemies/enemy_rules.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "presentation/shown.h"

namespace tf {
namespace {

constexpr float kDefaultSlow = 0.86f;  // a slowing shot without its firecracker
constexpr float kFreezeSeconds = 8.6f;
constexpr float kBurnFirstTick = 0.8f;
constexpr float kBurnTickPeriod = 0.5f;
constexpr float kSlowCheckPeriod = 0.5f;
constexpr float kSlowCheckRadius = 0.1f;
constexpr float kDesAllEnemyDamage = 240000;
constexpr float kItem7GunDamage = 180000;

// Null when the chain above the beam is too short or its root does not implement the interface;
// callers then use their default.
template <class Source>
const Source* SourceOf(const GameObject& beam) {
    const GameObject* owner = BeamOwner(beam);
    return owner ? owner->GetComponent<Source>() : nullptr;
}

float SlowOf(const GameObject& shot) {
    const SlowBeamSource* source = SourceOf<SlowBeamSource>(shot);
    if (!source) return kDefaultSlow;
    const float slow = source->DamageSlow();
    // A value that is not finite would spoil speedMove in ChangeSpeed, so it is logged and
    // replaced.
    if (std::isfinite(slow)) return slow;
    std::ostringstream s;
    s << "slowing shot " << shot.name() << ": its firecracker slows by " << slow << "; using "
      << kDefaultSlow;
    log::Error(s.str());
    return kDefaultSlow;
}

}  // namespace

GameObject* BeamOwner(const GameObject& beamCollider) {
    GameObject* o = beamCollider.parent();
    // Starts at the first parent and climbs two more: beam, barrel, root.
    for (int up = 1; o && up < 3; ++up) o = o->parent();
    return o;
}

// In the order of the contact table; several rows may apply to one contact.
void Enemy::OnTriggerEnter2D(Collider2D& other) {
    const GameObject& o = *other.gameObject();
    const std::string& name = o.name();
    if (name == "Subway") Underground(true);
    if (name == "Phun Lua1") Burn(o);
    if (name == "Dan Slow") StartSlow(o);
    if (name == "SlowAll") Freeze();
    if (name == "DesAllEnemy") LossHeartEnemy(kDesAllEnemyDamage);
    // Matches part of the name, unlike the exact tests above, so longer names containing it count
    // too.
    if (name.find("item7Gun") != std::string::npos) LossHeartEnemy(kItem7GunDamage);
}

void Enemy::OnTriggerStay2D(Collider2D& other) {
    if (other.gameObject()->name() == "Dan Slow") KeepSlow(*other.gameObject());
}

void Enemy::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject()->name() == "Subway") Underground(false);
}

void Enemy::Underground(bool under) {
    if (dead_) return;  // a dead enemy stays on the layer nothing scans
    if (under && dele_CheckTargetNull) {
        // Moved out and cleared before the call, so the callback runs once and may set or clear
        // the member without destroying the function being run. A moved-from std::function has no
        // guaranteed state, hence the explicit nullptr.
        auto drop = std::move(dele_CheckTargetNull);
        dele_CheckTargetNull = nullptr;
        drop();
    }
    gameObject()->SetTag(under ? kUndergroundTag : kEnemyTag);
    gameObject()->SetLayer(under ? kUndergroundLayer : kEnemyLayer);
}

// A new flame restarts the whole burn: effect, end time, damage and ticks. Each old timer is
// cancelled before its successor starts.
void Enemy::Burn(const GameObject& flame) {
    if (burnEffectTimer_) {
        // The old timer would otherwise hide the effect in the middle of the new burn.
        burnEffectTimer_.Stop();
        SetShown(efxHitBurnFire, false);
    }
    burnEffectTimer_ = EffectWhenHit(efxHitBurnFire, timeBurn);
    CancelInvoke("CancleBurnFire");
    Invoke("CancleBurnFire", timeBurn);
    const BurnBeamSource* source = SourceOf<BurnBeamSource>(flame);
    damageBurnFire = source
                         ? BurnDamage(multiplierDamageBurnFire, source->LevelIndex(), source->IsHellFiring())
                         : multiplierDamageBurnFire;
    CancelInvoke("BurnFire");
    // With timeBurn 3 the ticks fall at 0.8, 1.3, 1.8, 2.3 and 2.8 s, five in all; at the base
    // damage of 15 that is 75 health.
    InvokeRepeating("BurnFire", kBurnFirstTick, kBurnTickPeriod);
}

void Enemy::BurnFire() {
    LossHeartEnemy(damageBurnFire);
}

void Enemy::CancelBurnFire() {
    // Stops the ticks alone; the flame effect has its own timer of the same length.
    CancelInvoke("BurnFire");
}

// Records the slow and starts the check that ends it. The speed itself changes in KeepSlow, while
// the shot keeps touching.
void Enemy::StartSlow(const GameObject& shot) {
    damageSlow = damageSlowCurrent = SlowOf(shot);
    isSpeedHellfire = false;
    // One check per enemy, restarted by every shot; it is idempotent.
    CancelInvoke("SlowOff");
    InvokeRepeating("SlowOff", kSlowCheckPeriod, kSlowCheckPeriod);
}

void Enemy::KeepSlow(const GameObject& shot) {
    if (dead_) return;
    damageSlow = SlowOf(shot);
    ShowEffect(efxHitSlow.Get());
    // Full speed means no slow is in force yet. Exact equality works because SlowOff and the clamp
    // in ChangeSpeed put back the very same value. Once slowed, further contacts do not add up.
    if (speedMove == speedMoveDefault) {
        ChangeSpeed(-damageSlow);
        return;
    }
    const float current = damageSlowCurrent;
    // The shot now slows by twice the amount it started with, so that amount is taken off once
    // more. With speed 6 and a slow of 1, the speed goes to 5, then to 4 when the slow becomes 2,
    // and back to 5 when it returns to 1, if the lower limit is not reached.
    if (std::fabs(damageSlow - 2 * current) < 0.01f && !isSpeedHellfire) {
        isSpeedHellfire = true;
        // Stores what was really taken off, which is less than `current` when the lower limit cuts
        // the change short; giving back more would make the enemy too fast.
        hellfireSlow_ = -ChangeSpeed(-current);
        log::Info("Hellfire " + std::to_string(speedMove));
    } else if (isSpeedHellfire && std::fabs(damageSlow - current) < 0.01f) {
        isSpeedHellfire = false;
        ChangeSpeed(hellfireSlow_);
    }
}

float Enemy::ChangeSpeed(float delta) {
    const float before = speedMove;
    speedMove = Clamp(speedMove + delta, speedMoveDefault * kSlowestSpeedShare, speedMoveDefault);
    // The change after clamping: +2 at speed 5 with an own speed of 6 returns 1.
    return speedMove - before;
}

void Enemy::SlowOff() {
    Physics* physics = Physics::Current();
    const LayerMask slowLayer = gameObject()->world()->layers().Mask(kSlowLayerName);
    // Without physics or the layer no shot can be found, and the slow ends.
    if (physics && slowLayer &&
        physics->OverlapCircle(gameObject()->position().xy(), kSlowCheckRadius, slowLayer))
        return;
    if (!dead_) speedMove = speedMoveDefault;
    SetShown(efxHitSlow, false);
}

// Sets the flag and leaves speedMove alone; SetOffIsSlowAll clears it later.
void Enemy::Freeze() {
    if (dead_) return;
    isSlowAll = true;
    ShowEffect(efxHitSlow.Get());
    Invoke("SetOffIsSlowAll", kFreezeSeconds);
}

void Enemy::SetOffIsSlowAll() {
    isSlowAll = false;
    // Also drops a slow that was in force; if the shot still touches, KeepSlow sees full speed and
    // applies it again.
    if (!dead_) speedMove = speedMoveDefault;
    SetShown(efxHitSlow, false);
}

}  // namespace tf
