/*
 * Runs a thrown blade through a cycle of wait, ready, flight and return. CheckForGun sets isReady
 * after the wait, and a tap leads to Launch, which clears isReady and isFinishGun. Move then
 * swings the blade to the first enemy and passes control to Blade::MoveCutEnemy, which sweeps the
 * moving enemies, flies back and ends in WhenGunFinish. That sets isFinishGun and starts the next
 * wait, so the two flags keep a second throw from starting during the first.
 */
#include "items/blade_pedestal.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "items/item_events.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "presentation/shown.h"
#include "progress/settings_access.h"
#include "sound/sound_manager.h"

namespace tf {
namespace {

constexpr int kLessonNotShown = 1, kLessonShown = 2, kLessonDone = 3;
constexpr float kTick = 0.0001f;     // "about one frame tick" of game time: holds while paused
constexpr float kSpinDegrees = 900;  // the blade's spin a second while it flies
constexpr float kMinimumWait = 0.1f;

Enemy* LiveEnemy(GameObject* o) {
    Enemy* e = o && o->activeInHierarchy() && !o->destroyed() ? o->GetComponent<Enemy>() : nullptr;
    return e && !e->IsDead() ? e : nullptr;
}

float Scale(const GameObject& o) {
    return o.world()->time().timeScale();
}

}  // namespace

// --- The blade.

void Blade::Update() {
    if (const BladePedestal* p = pedestal.Get(); p && !p->isFinishGun)
        gameObject()->SetRotation(gameObject()->eulerZ() +
                                  kSpinDegrees * gameObject()->world()->time().deltaTime());
}

// Flies to enemies in list order, each at most once. The enemy Move swung to is not in `visited`,
// because Move deals no damage and its cut is still to come.
Task Blade::MoveCutEnemy() {
    if (const EnemyMoveController* waves = EnemyMoveController::instance.Get())
        objParentEnemy = waves->GetObjParentEnemy();
    // The enemies are looked at anew after each cut: one that enters during the sweep is visited
    // too, and one that dies (and so leaves the list) makes the next one no less due.
    std::vector<Handle<GameObject>> visited;
    for (;;) {
        GameObject* next = nullptr;
        if (GameObject* parent = objParentEnemy.Get())
            for (const auto& child : parent->children()) {
                const Enemy* e = LiveEnemy(child.get());
                // An enemy not yet moving is passed over without being marked, so a later pass can
                // still pick it.
                if (e && e->isMoving &&
                    std::find(visited.begin(), visited.end(), child.get()) == visited.end()) {
                    next = child.get();
                    break;
                }
            }
        if (!next) break;
        visited.emplace_back(next);
        co_await MoveToTarget(Handle<GameObject>(next));
    }
    const GameObject* pivot = pedestal ? pedestal->objArrowParent.Get() : nullptr;
    if (pivot && pivot->parent()) co_await MoveToTarget(Handle<GameObject>(pivot->parent()));
    GunFinish();
}

Task Blade::MoveToTarget(Handle<GameObject> target) {
    GameObject& self = *gameObject();
    for (;;) {
        // Looked up again each frame, since the target can move or be destroyed between frames; if
        // it is gone or inactive the flight ends with no cut.
        const GameObject* t = target.Get();
        if (!t || !t->activeInHierarchy()) co_return;
        const Vec3 to{t->position().x, t->position().y, 0};
        const Vec3 from = self.position();
        const float left = Distance2D(from, to);
        if (left <= kArrived) break;
        // A distance per frame, scaled by game speed: at scale 0 the blade holds still, and `left`
        // caps it so it can't overshoot.
        const float step = std::min(left, speedMove * Scale(self));
        self.SetPosition(from + (to - from) * (step / left));
        co_await NextFrame();
    }
    if (Enemy* e = LiveEnemy(target.Get())) {
        e->LossHeartEnemy(damage);
        if (e->IsDead()) ++kills;
    }
}

void Blade::GunFinish() {
    if (const GameObject* parent = gameObject()->parent()) gameObject()->SetPosition(parent->position());
    if (BladePedestal* p = pedestal.Get()) p->WhenGunFinish();
}

// --- The pedestal.

void BladePedestal::Start() {
    SetShown(tra_Arrow, false);
    SetShown(obj_WaitForGun, true);
    SetCollider(false);
    StartCoroutine(WaitForGun());
}

Task BladePedestal::WaitForGun() {
    isReady = false;
    co_await WaitSeconds(timeWaitForGun > 0 ? timeWaitForGun : kMinimumWait);
    CheckForGun();
}

// Loaded, yet still showing the wait picture with the collider off; Update's next check changes
// both if a living enemy is there.
void BladePedestal::CheckForGun() {
    SetShown(obj_WaitForGun, true);
    SetCollider(false);
    SetShown(tra_Arrow, true);
    isReady = true;
}

void BladePedestal::Update() {
    if (isReady && isFinishGun) CheckForOnItem8();
}

GameObject* BladePedestal::EnemyParent() const {
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    return waves ? waves->GetObjParentEnemy() : nullptr;
}

// The oldest enemy on the map that is still alive.
GameObject* BladePedestal::FirstEnemy() const {
    const GameObject* parent = EnemyParent();
    if (!parent) return nullptr;
    // Enemies not yet moving count too; OnPointerDown refuses the throw until the one found here
    // moves.
    for (const auto& child : parent->children())
        if (LiveEnemy(child.get())) return child.get();
    return nullptr;
}

void BladePedestal::CheckForOnItem8() {
    if (!FirstEnemy()) {
        CheckWait();
        return;
    }
    SetShown(obj_WaitForGun, false);
    SetCollider(true);
    OnHand();
}

void BladePedestal::CheckWait() {
    const GameObject* blade = tra_Arrow.Get();
    if (!blade || Distance2D(blade->position(), gameObject()->position()) >= kAtHome) return;
    SetShown(obj_WaitForGun, true);
    SetCollider(false);
    SetShown(tra_Arrow, true);
}

void BladePedestal::OnHand() {
    // Called each frame while the blade is ready and an enemy lives; the stored state makes it act
    // once, and a paused game puts it off.
    if (ReadSetting(keys::Item8First()) != kLessonNotShown || Scale(*gameObject()) <= 0) return;
    SetShown(objHandTutorial, true);
    WriteSetting(keys::Item8First(), kLessonShown);
}

void BladePedestal::OffHand() {
    if (ReadSetting(keys::Item8First()) != kLessonShown) return;
    SetShown(objHandTutorial, false);
    WriteSetting(keys::Item8First(), kLessonDone);
}

void BladePedestal::OnPointerDown() {
    GameObject* target = FirstEnemy();
    if (!isReady || !target) return;
    SetShown(obj_WaitForGun, false);
    const GameObject* blade = tra_Arrow.Get();
    const Enemy* enemy = target->GetComponent<Enemy>();
    if (!blade || !blade->activeInHierarchy() || !isFinishGun || !enemy->isMoving) return;
    Launch(*target);
}

void BladePedestal::Launch(GameObject& target) {
    isFinishGun = false;
    isReady = false;
    SetCollider(false);
    if (Blade* b = tra_Arrow ? tra_Arrow->GetComponent<Blade>() : nullptr) b->kills = 0;
    if (GameObject* pivot = objArrowParent.Get()) {
        // Halfway between, so a half turn of the pivot would carry the blade onto the target:
        // pedestal (0, 0) and target (4, 2) give (2, 1). Set before the blade becomes its child,
        // so this move doesn't drag the blade.
        pivot->SetPosition((target.position() + gameObject()->position()) * 0.5f);
        pivot->SetRotation(0);
        if (GameObject* blade = tra_Arrow.Get()) {
            blade->SetParent(pivot);
            blade->SetPosition(gameObject()->position());
        }
    }
    SetAngleAndMove(target);
    StartCoroutine(OnEfx());
    if (SoundManager* sound = SoundManager::instance.Get();
        sound && clipFlight && !sound->CheckOffSoundNormal())
        sound->PlaySingle(clipFlight);
}

void BladePedestal::SetAngleAndMove(GameObject& target) {
    const Enemy* enemy = target.GetComponent<Enemy>();
    const Vec2 e = target.position().xy();
    const Vec2 p = enemy ? enemy->GetPointMoveCurrent() : e;
    const float bladeX = tra_Arrow ? tra_Arrow->position().x : gameObject()->position().x;
    // Which way round the swing goes: the side of the enemy's road the blade starts on.
    const bool vertical = p.x == e.x;
    // Height at the blade's x of the line through the enemy and its current move point. A vertical
    // line would divide by zero, so it skips this and gets direction -1.
    const float y = vertical ? 0 : e.y + (p.y - e.y) * (bladeX - e.x) / (p.x - e.x);
    direction = !vertical && y > 0 ? 1 : -1;
    log::Info("Direction: " + std::to_string(direction));
    StartCoroutine(Move(Handle<GameObject>(&target)));
}

Task BladePedestal::Move(Handle<GameObject> target) {
    GameObject* blade = tra_Arrow.Get();
    if (!blade) co_return;
    const auto distance = [&] {
        const GameObject* t = target.Get();
        return t ? Distance2D(blade->position(), t->position()) : 0.0f;
    };
    // Fixed for the whole flight. The turn per tick is k times the distance left: 2 * speedRotate
    // at the starting distance, speedRotate at half of it, so the swing eases as the blade closes
    // in.
    const float k = target ? speedRotate * 2 / std::max(distance(), 0.01f) : speedRotate;
    float a = 1;
    while (target && target->activeInHierarchy() && distance() > Blade::kArrived) {
        a += 0.1f;
        GameObject* pivot = objArrowParent.Get();
        const Vec3 to = target->position();
        if (pivot) {
            // Moving the pivot carries the blade, its child, along, which is why `from` is read
            // only afterwards.
            pivot->SetPosition((to + gameObject()->position()) * 0.5f);
            pivot->SetRotation(pivot->eulerZ() + k * static_cast<float>(direction) * distance());
        }
        // A straight step towards the target, never past it, where it keeps the blade near the
        // swing's circle.
        const Vec3 from = blade->position();
        const float left = Distance2D(from, to);
        // Grows with time through `a` and with nearness: at a = 2 the step is speedMove / 2 with 4
        // units left and 2 * speedMove with 1 left, unless `left` is smaller.
        const float step = std::min(left, speedMove * a / std::max(left, 0.01f));
        const Vec3 next = from + (Vec3{to.x, to.y, 0} - from) * (step / std::max(left, 0.0001f));
        // With the pivot at the midpoint this is half the pedestal-to-target distance plus 1: 6
        // apart gives 4. A step ending at least that far from both ends is dropped, and the blade
        // just swings that tick.
        const float reach = (pivot ? Distance2D(pivot->position(), to) : left) + 1;
        if (Distance2D(next, to) < reach || Distance2D(next, gameObject()->position()) < reach)
            blade->SetPosition(next);
        co_await WaitSeconds(kTick);
    }
    // Reached on arrival and also when the target vanished mid-swing, so the sweep and the return
    // follow either way.
    if (Blade* b = blade->GetComponent<Blade>()) co_await b->MoveCutEnemy();
}

Task BladePedestal::OnEfx() {
    OffHand();
    for (const Handle<GameObject>& efx : lis_Efx) {
        // Switched off first so the second pass activates each one anew, even if the last throw
        // left it on.
        SetShown(efx, false);
        co_await NextFrame();
    }
    Random& random = gameObject()->world()->random();
    for (const Handle<GameObject>& h : lis_Efx) {
        GameObject* efx = h.Get();
        const GameObject* blade = tra_Arrow.Get();
        if (!efx || !blade) continue;
        efx->SetPosition(blade->position() +
                         Vec3{random.Range(-rdEfx, rdEfx), random.Range(-rdEfx, rdEfx), 0});
        efx->SetActive(true);
        co_await WaitSeconds(kEffectSeconds);
    }
}

void BladePedestal::WhenGunFinish() {
    isFinishGun = true;
    int kills = 0;
    if (GameObject* blade = tra_Arrow.Get()) {
        if (const Blade* b = blade->GetComponent<Blade>()) kills = b->kills;
        blade->SetActive(false);
        blade->SetParent(gameObject());
        // Must follow SetParent, since a zero local position means the pedestal only once the
        // blade is its child. CheckWait acts only on a blade that is back there.
        blade->SetLocalPosition({});
        blade->SetLocalRotation(0);
    }
    items::ReportGunShot("item8", gameObject()->position(), kills);
    StartCoroutine(WaitForGun());
}

void BladePedestal::SetCollider(bool on) {
    if (auto* collider = gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

}  // namespace tf
