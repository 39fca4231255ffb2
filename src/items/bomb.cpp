/*
 * Being enabled is what lights the bomb: OnEnable starts Fuse, which blinks the spark until the
 * game clock reaches the end time and then calls ActionBomb. That frees the explosion object,
 * deals the damage, reports the kills, schedules the clean-up and switches the bomb off.
 */
#include "items/bomb.h"

#include <cmath>

#include "items/blast.h"
#include "items/item_events.h"
#include "platform/core/world.h"
#include "presentation/shown.h"
#include "sound/sound_manager.h"

namespace tf {
namespace {

void PlayClip(const Bomb::Clip& clip) {
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clip) sound->PlaySingle(clip);
}

}  // namespace

void Bomb::Awake() {
    // Invoke finds the method by this name, so the two strings must match.
    BindMethod("SetActiveObjEfx", &Bomb::SetActiveObjEfx);
}

void Bomb::OnEnable() {
    StartCoroutine(Fuse());
}

Task Bomb::Fuse() {
    PlaySoundStartBomb();
    const GameTime& clock = gameObject()->world()->time();
    const double end = clock.time() + fuseSeconds;
    while (clock.time() < end) {
        // The spark blinks faster as the fuse burns down.
        const double left = end - clock.time();
        // With 0.1 s left of 0.9 the phase is 0.1 * 11.1 = 1.11; its fraction 0.11 is below 0.6,
        // so the spark shows.
        SetShown(objFuse, std::fmod(left * (4 + 8 * (1 - left / std::max(fuseSeconds, 0.01f))), 1.0) < 0.6);
        co_await NextFrame();
    }
    ActionBomb();
}

void Bomb::PlaySoundStartBomb() {
    PlayClip(clipBombStart);
}

void Bomb::ActionBomb() {
    const Vec3 at = gameObject()->position();
    if (GameObject* efx = objEfx.Get()) {
        // As a child it would vanish when the bomb is switched off below.
        efx->SetParent(nullptr);
        efx->SetActive(true);
    }
    PlayClip(clipBombEfx);
    const int kills = items::Blast(at.xy(), radius, layerEnemy, damage);
    items::ReportBomb("bomb", at, kills);
    Invoke("SetActiveObjEfx", kEffectSeconds);
    gameObject()->SetActive(false);
}

void Bomb::SetActiveObjEfx() {
    SetShown(objEfx, false);
}

}  // namespace tf
