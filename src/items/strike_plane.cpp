/*
 * Flies the plane, releases its shells near the target and reports the strike once. Enabling the
 * plane starts everything, so its target must be set by then. Each shell calls back through
 * ShellExploded, and the report waits until the salvo is closed and every dropped shell has been
 * heard from.
 */
#include "items/strike_plane.h"

#include "items/item_events.h"
#include "items/strike_shell.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "sound/sound_manager.h"

namespace tf {

void StrikePlane::Awake() {
    BindMethod("SetOffThis", &StrikePlane::SetOffThis);
}

void StrikePlane::OnEnable() {
    GameObject* carrier = gameObject()->parent();
    // Must come before the carrier is hidden, or the plane would be hidden with it.
    gameObject()->SetParent(nullptr);
    if (carrier) carrier->SetActive(false);
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clipFlyFly)
        sound->PlaySingle(clipFlyFly);
    Invoke("SetOffThis", kLifeSeconds);
}

void StrikePlane::Update() {
    World& world = *gameObject()->world();
    const Vec2 step = gameObject()->up() * (speedMoveFlight * world.time().deltaTime());
    gameObject()->Translate({step.x, step.y, 0});
    // Set once the salvo is out; from then on the plane only flies on.
    if (isUpdate) return;
    const int shells = static_cast<int>(shellObjects.size());
    if (countShellsDropped < shells) {
        const double now = world.time().time();
        if (Distance2D(gameObject()->position(), posWhenClickUp) >= sphereFireFlight || now < t) return;
        // With 0.07, a shell dropped at 2.00 holds the next one back until 2.07.
        t = now + timePluseCartrige;
        GameObject* shell = shellObjects[static_cast<size_t>(countShellsDropped)].Get();
        ++countShellsDropped;
        auto* flight = shell ? shell->GetComponent<StrikeShell>() : nullptr;
        if (!flight) return;
        flight->speedMove = speedMoveShellFlight;
        flight->damage = damageShellFlight;
        flight->posTarget = RandomShellTarget(posWhenClickUp);
        flight->plane = this;
        shell->SetParent(nullptr);
        // Enabled last, since the shell starts flying with the values set above.
        shell->SetActive(true);
        return;
    }
    log::Info("Fly: the salvo is out");
    Invoke("SetOffThis", kAfterSalvoSeconds);
    // ReportIfOver reads this flag, so it is set before the call.
    isUpdate = true;
    ReportIfOver();
}

Vec3 StrikePlane::RandomShellTarget(Vec3 target) {
    Random& random = gameObject()->world()->random();
    // With the default limits, a target at x = 2 is aimed at between 1.4 and 2.8.
    const float a = random.Range(minDistan, maxDistan);
    const float b = random.Range(minDistan, maxDistan);
    return {target.x + a, target.y + b, target.z};
}

void StrikePlane::SetOffThis() {
    gameObject()->SetActive(false);
    ReportIfOver();
}

void StrikePlane::ShellExploded(int kills) {
    ++exploded_;
    kills_ += kills;
    ReportIfOver();
}

void StrikePlane::ReportIfOver() {
    const bool noMoreShells = isUpdate || !gameObject()->activeSelf();
    // With three shells dropped and two exploded it waits; the third explosion brings the report,
    // even if the plane is already hidden.
    if (reported_ || !noMoreShells || exploded_ < countShellsDropped) return;
    reported_ = true;
    items::ReportStrike(item, posWhenClickUp, kills_);
}

void ShadowFly::Awake() {
    BindMethod("SetPosShadow", &ShadowFly::SetPosShadow);
}

void ShadowFly::OnEnable() {
    Invoke("SetPosShadow", kDelaySeconds);
}

void ShadowFly::SetPosShadow() {
    const GameObject* p = parent.Get();
    if (GameObject* s = shadow.Get(); s && p) s->SetPosition(p->position() - posShadow);
}

}  // namespace tf
