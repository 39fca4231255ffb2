#include "items/beam_gun.h"

#include <algorithm>
#include <cmath>

#include "camera/vibrate_camera.h"
#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "items/item_events.h"
#include "items/lesson_pause.h"
#include "level/button_game.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "presentation/shown.h"
#include "progress/settings_access.h"
#include "sound/sound_manager.h"

namespace tf {
namespace {

constexpr int kLessonNotShown = 1, kLessonShown = 2, kLessonDone = 3;

// The living enemy on its road nearest to `at`, or null.
const GameObject* NearestEnemy(Vec2 at) {
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const GameObject* parent = waves ? waves->GetObjParentEnemy() : nullptr;
    if (!parent) return nullptr;
    const GameObject* best = nullptr;
    float bestDistance = 0;
    for (const auto& child : parent->children()) {
        const Enemy* e = child->activeInHierarchy() ? child->GetComponent<Enemy>() : nullptr;
        if (!e || e->IsDead() || !e->isMoving) continue;  // not one still waiting to enter
        const float d = Distance2D(child->position().xy(), at);
        if (!best || d < bestDistance) best = child.get(), bestDistance = d;
    }
    return best;
}

}  // namespace

void BeamGun::Awake() {
    BindMethod("ChangSpriteLoad", &BeamGun::ChangSpriteLoad);
    BindMethod("Reset", &BeamGun::Reset);
}

void BeamGun::Start() {
    gameObject()->SetLocalScale({1, 1, 0});
    SetShown(beam, false);
    LoadRepeating();
}

void BeamGun::Update() {
    if (!isFire) Aim(false);
}

// Turns towards the nearest enemy; a tap to fire locks on at once.
void BeamGun::Aim(bool lockOn) {
    GameObject* t = turret.Get();
    const GameObject* target = t ? NearestEnemy(t->position().xy()) : nullptr;
    if (!target) return;
    const Vec2 d = target->position().xy() - t->position().xy();
    const float want = std::atan2(d.y, d.x) * 180 / kPi - 90;
    const float turn = turnDegreesPerSecond * gameObject()->world()->time().deltaTime();
    const float delta = std::remainder(want - t->eulerZ(), 360.0f);
    t->SetRotation(lockOn ? want : t->eulerZ() + std::clamp(delta, -turn, turn));
}

void BeamGun::LoadRepeating() {
    InvokeRepeating("ChangSpriteLoad", 1, 1);
}

void BeamGun::CancelLoad() {
    CancelInvoke("ChangSpriteLoad");
}

void BeamGun::ChangSpriteLoad() {
    SpriteRenderer* load = sr_LoadObj.Get();
    if (sprLoadIndex >= static_cast<int>(lis_SprLoad.size())) {
        CancelLoad();
        if (load) load->gameObject()->SetActive(false);
        isCheckLoadFinish = true;
        OnHand();
        return;
    }
    if (load) {
        load->gameObject()->SetActive(true);
        load->picture = lis_SprLoad[static_cast<size_t>(sprLoadIndex)];
    }
    isCheckLoadFinish = false;
    ++sprLoadIndex;
}

void BeamGun::OnHand() {
    if (ReadSetting(keys::Item7First()) != kLessonNotShown || gameObject()->world()->time().timeScale() <= 0)
        return;
    // While another pause holds the game (the shop, another lesson) the lesson waits for the
    // next shot's loading; a resume of a pause it never took would stop the game instead.
    if (!items::TakeLessonPause(kPauseType)) return;
    SetShown(objHandTutorial, true);
    WriteSetting(keys::Item7First(), kLessonShown);
}

void BeamGun::OffHand() {
    if (ReadSetting(keys::Item7First()) != kLessonShown) return;
    SetShown(objHandTutorial, false);
    items::EndLessonPause(kPauseType);
    WriteSetting(keys::Item7First(), kLessonDone);
}

void BeamGun::OnPointerDown() {
    if (!isCheckLoadFinish) return;
    OffHand();
    isCheckLoadFinish = false;
    isFire = true;
    Aim(true);
    StartCoroutine(Fire());
}

// The shot, as the gun's firing animation would play it: shake, sound, the beam, the end.
Task BeamGun::Fire() {
    touched_.clear();
    aliveAtShot_ = LivingEnemies();
    ShakeCamera(kShakeJolts);
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clipItem7) sound->PlaySingle(clipItem7);
    SetShown(beam, true);
    co_await WaitSeconds(kBeamSeconds);
    SetShown(beam, false);
    FinishGun();
}

void BeamGun::Touched(Enemy& enemy) {
    touched_.emplace_back(&enemy);
}

std::vector<Handle<Enemy>> BeamGun::LivingEnemies() {
    std::vector<Handle<Enemy>> out;
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const GameObject* parent = waves ? waves->GetObjParentEnemy() : nullptr;
    if (!parent) return out;
    for (const auto& child : parent->children())
        if (Enemy* e = child->GetComponent<Enemy>(); e && !e->IsDead()) out.emplace_back(e);
    return out;
}

void BeamGun::FinishGun() {
    isFire = false;
    // The enemy's own contact may take the beam's damage before the beam hears of the touch, so
    // what counts is who was alive when it fired and is dead now.
    int kills = 0;
    for (const Handle<Enemy>& h : touched_) {
        const bool wasAlive = std::find(aliveAtShot_.begin(), aliveAtShot_.end(), h) != aliveAtShot_.end();
        if (const Enemy* e = h.Get(); wasAlive && (!e || e->IsDead())) ++kills;
    }
    touched_.clear();
    aliveAtShot_.clear();
    items::ReportGunShot("item7", gameObject()->position(), kills);
    Invoke("Reset", kResetSeconds);
}

void BeamGun::Reset() {
    sprLoadIndex = 0;
    isCheckLoadFinish = false;
    LoadRepeating();
}

void BeamGunBeam::OnTriggerEnter2D(Collider2D& other) {
    BeamGun* g = gun.Get();
    Enemy* enemy = other.gameObject()->GetComponent<Enemy>();
    if (g && enemy) g->Touched(*enemy);
}

}  // namespace tf
