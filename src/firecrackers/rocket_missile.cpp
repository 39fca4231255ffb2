/*
 * Steers one missile frame by frame from launch to hit. Each Update checks the target, then either
 * flies towards it and tests the distance, or spends the frame choosing a new target around the
 * last recorded position. A hit and a failed search end in the same return to the pool, which
 * detaches the trail and schedules the call that fetches it back.
 */
#include "firecrackers/rocket_missile.h"

#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_layers.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "sound/sound_manager.h"

namespace tf {

namespace {
constexpr float kLiveHeart = 0.001f;
constexpr float kAlignedDegrees = 1;
constexpr float kTrailReturnSeconds = 0.3f;
constexpr int kRocketHitEffect = 1;

Enemy* LiveEnemyAt(GameObject* o) {
    if (!o || o->destroyed() || !o->activeInHierarchy()) return nullptr;
    Enemy* e = o->GetComponent<Enemy>();
    return e && e->heart > kLiveHeart ? e : nullptr;
}
}  // namespace

void RocketMissile::Awake() {
    isSmoothTurn = false;
    nameLayerEnemy = Layers::Bit(kEnemyLayer);
    // The name must match the one DestroyThis passes to Invoke.
    BindMethod("PosChild", &RocketMissile::PosChild);
}

Enemy* RocketMissile::LiveTarget() const {
    return LiveEnemyAt(targetObject.Get());
}

void RocketMissile::Update() {
    Enemy* enemy = LiveTarget();
    if (!enemy) {
        ChooseNearestTarget(targetDiedPosition);
        return;
    }
    GameObject& target = *targetObject;
    MoveToTarget(target);
    // The enemy can outlive this missile, so its callback holds a handle and does nothing once the
    // missile is gone.
    Handle<RocketMissile> self(this);
    enemy->dele_CheckTargetNull = [self] {
        if (RocketMissile* missile = self.Get()) missile->TargetNull();
    };
    if (Distance2D(gameObject()->position(), target.position()) >= kHitDistance) return;
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySingle(clip, true);
    enemy->LossHeartEnemy(damage);
    enemy->EffectWhenHit(kRocketHitEffect);
    DestroyThis();
}

void RocketMissile::MoveToTarget(GameObject& target) {
    GameObject& self = *gameObject();
    const float dt = self.world()->time().deltaTime();
    // Recorded on every frame of pursuit, so that a search after the target's loss has a centre.
    targetDiedPosition = target.position();
    self.Translate(Vec3(self.up() * (speedMove * dt)));
    const Vec3 d = target.position() - self.position();
    // The missile flies along its up axis while atan2 measures from the x axis, hence the 90
    // degrees: a target straight to the right gives 0 - 90 = -90.
    const float goal = std::atan2(d.y, d.x) * kRad2Deg - 90.0f;
    if (!isSmoothTurn) {
        self.SetRotation(goal);
        return;
    }
    const float current = self.rotation();
    // With speedRotation 10 and a frame of 0.02 s the factor is 0.2, so a gap of 50 degrees closes
    // by 10; the clamp stops a long frame from turning past the goal.
    self.SetRotation(current + DeltaAngle(current, goal) * Clamp01(dt * speedRotation));
    if (std::fabs(DeltaAngle(self.rotation(), goal)) < kAlignedDegrees) isSmoothTurn = false;
}

void RocketMissile::ChooseNearestTarget(Vec3 point) {
    isSmoothTurn = true;
    GameObject* nearest = nullptr;
    if (Physics* physics = Physics::Current()) {
        float best = INFINITY;
        // The circle holds most of the field: only a nearer enemy's health is worth reading.
        for (Collider2D* c : physics->OverlapCircleAll(point.xy(), kRetargetRadius, nameLayerEnemy)) {
            GameObject* o = c->attachedObject();
            const float d = Distance2D(o->position(), point);
            if (d < best && LiveEnemyAt(o)) {
                best = d;
                nearest = o;
            }
        }
    }
    targetObject = nearest;
    if (!nearest) DestroyThis();
}

void RocketMissile::DestroyThis() {
    GameObject& self = *gameObject();
    isSmoothTurn = false;
    // Looked up once and kept, because a detached trail can no longer be found among the children.
    if (!objChild) objChild = self.GetChild(0);
    if (objChild && objChild->parent() == &self) objChild->SetParent(nullptr, true);
    Invoke("PosChild", kTrailReturnSeconds);
    if (GameObject* launcher = self.parent()) self.SetPosition(launcher->position());
    self.SetActive(false);
}

void RocketMissile::PosChild() {
    GameObject* child = objChild.Get();
    if (!child) return;
    child->SetParent(gameObject(), true);
    child->SetPosition(gameObject()->position());
    child->SetActive(true);
}

}  // namespace tf
