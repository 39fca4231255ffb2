/*
 * Keeps particle1 moving while game time is stopped, by feeding it unscaled frame time. Awake
 * stops it, and Update advances it only after PlayAll has set isPlay.
 */
#include "presentation/particle_player.h"

#include "content/scene_names.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace tf {

namespace {}  // namespace

void ParticlePlayer::Awake() {
    // The animation calls this exact string, so its spelling must stay.
    BindMethod("PlayPaticle1", &ParticlePlayer::PlayAll);
    World& world = *gameObject()->world();
    if (world.activeScene() == kPlayScene)
        log::Warning("PlayPaticle on " + gameObject()->name() + ": the Play scene keeps its time scale");
    else
        world.time().SetTimeScale(0);
    if (particle1)
        particle1->Stop();
    else
        log::Error("PlayPaticle on " + gameObject()->name() + ": particle1 is not set");
}

void ParticlePlayer::Update() {
    if (isPlay && particle1) particle1->Simulate(gameObject()->world()->time().unscaledDeltaTime());
}

void ParticlePlayer::PlayAll() {
    // Unset handles are skipped; particle2 and particle3 are only activated, never advanced here.
    for (const Handle<ParticleSystem>* p : {&particle1, &particle2, &particle3})
        if (*p) (*p)->gameObject()->SetActive(true);
    isPlay = true;
    log::Info(std::string("Play particle: ") + (isPlay ? "true" : "false"));
    if (!particle1) return;
    particle1->Simulate(gameObject()->world()->time().unscaledDeltaTime());
    particle1->Stop();
    particle1->Play();
}

}  // namespace tf
