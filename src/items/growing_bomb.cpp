/*
 * Runs the whole life of the bomb in one coroutine, started when the bomb is enabled: squat, glow,
 * explosion, then one Blast for each radius from PulseRadii. The picture is hidden when the pulses
 * begin, but the bomb object stays active until the last one, because the coroutine runs on it.
 */
#include "items/growing_bomb.h"

#include <cmath>

#include "items/blast.h"
#include "items/blast_effect.h"
#include "items/item_events.h"
#include "items/item_names.h"
#include "platform/core/world.h"
#include "presentation/shown.h"
#include "sound/sound_manager.h"

namespace tf {

// A step of 0.2 with a maximum of 1 gives 0.1, 0.3, 0.5, 0.7 and 0.9; the next, 1.1, ends the
// loop. The list has at least one entry, which Explode relies on when it calls back().
std::vector<float> GrowingBomb::PulseRadii(float disStep, float radiusMax) {
    std::vector<float> radii;
    // A step too small to grow would never end: such a bomb pulses once.
    if (!(disStep > 0)) return {kStartRadius};
    float r = kStartRadius;
    do {
        radii.push_back(r);
        r += disStep;
    } while (r < radiusMax);
    return radii;
}

void GrowingBomb::Awake() {
    BindMethod("SetActiveObjEfx", &GrowingBomb::SetActiveObjEfx);
    BindMethod("SetOff", &GrowingBomb::SetOff);
}

void GrowingBomb::OnEnable() {
    StartCoroutine(Explode());
}

Task GrowingBomb::Explode() {
    GameObject* efx = objEfx.Get();
    // Freed from the bomb now, so that switching the bomb off later does not hide the explosion.
    if (efx) efx->SetParent(nullptr);
    GameObject* picture = pictureBom.Get();
    const Vec3 squat = picture ? picture->localScale() - Vec3{minusScale, minusScale, 0} : Vec3{1, 1, 1};
    if (picture) picture->SetLocalScale(squat);
    // The charge glows up for its second, in game time.
    const GameTime& clock = gameObject()->world()->time();
    const double fire = clock.time() + kFirstPulseSeconds;
    while (clock.time() < fire) {
        if (GameObject* p = pictureBom.Get()) {
            // Swings between 0.92 and 1.08 of the squat size, and comes back to about 1 as the
            // remaining time reaches zero.
            const float swell = 1 + 0.08f * std::sin(static_cast<float>(fire - clock.time()) * 18);
            p->SetLocalScale({squat.x * swell, squat.y * swell, squat.z});
        }
        co_await NextFrame();
    }
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clipBombEfx)
        sound->PlaySingle(clipBombEfx);
    const std::vector<float> radii = PulseRadii(disStep, radiusMax);
    if ((efx = objEfx.Get())) {
        if (auto* look = efx->GetComponent<BlastEffect>()) {
            // Both values must be set before the object is shown, as OnEnable draws from them at
            // once. Five pulses 0.1 s apart give 0.5 s, just over the 0.45 minimum.
            look->radius = radii.back();
            look->seconds = std::max(0.45f, timeWaitStep * static_cast<float>(radii.size()));
        }
        efx->SetActive(true);
    }
    SetShown(pictureBom, false);
    const Vec3 at = gameObject()->position();
    int kills = 0;
    for (size_t i = 0; i < radii.size(); ++i) {
        // Blast skips the dead, so an enemy killed by one pulse is not counted again by the next.
        kills += items::Blast(at.xy(), radii[i], layerEnemy, damage);
        // No wait follows the last pulse: five pulses take four waits, 0.4 s.
        if (i + 1 < radii.size()) co_await WaitSeconds(timeWaitStep);
    }
    items::ReportBomb(items::KindName(NameItem::item2), at, kills);
    Invoke("SetActiveObjEfx", kEffectSeconds);
    SetOff();
}

void GrowingBomb::SetActiveObjEfx() {
    SetShown(objEfx, false);
}

void GrowingBomb::SetOff() {
    gameObject()->SetActive(false);
}

}  // namespace tf
