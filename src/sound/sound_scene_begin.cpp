/*
 * Runs the Menu scene's music and single effects on two sources. Awake quiets a Play-scene manager
 * that is still alive, sets both sources from the stored switches and starts a track. The Control
 * methods later flip a switch, store it and apply it to the matching source.
 */
#include "sound/sound_scene_begin.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "sound/sound_manager.h"
#include "sound/sound_switches.h"

namespace tf {

namespace {
void Enable(const Handle<AudioSource>& source, bool on) {
    if (AudioSource* s = source.Get()) s->SetEnabled(on);
}
}  // namespace

void SoundSceneBegin::Awake() {
    ClaimInstance(instan, this);
    if (SoundManager* playScene = SoundManager::instan.Get()) playScene->LeavePlayScene();
    if (clipMusic.empty()) log::Error("SoundSceneBegin: clipMusic is empty, so no music will play");
    // Both sources get their enabled state before SoundTrack calls Play.
    Enable(sourceSingle, EffectsSwitchOn());
    Enable(sourceMusic, MusicSwitchOn());
    SoundTrack(clipMusic);
}

// Has no switch test of its own: silence comes from sourceSingle being disabled. A new effect
// replaces the previous one's clip.
void SoundSceneBegin::PlaySingle(const Clip& clip) {
    if (AudioSource* single = sourceSingle.Get()) {
        single->clip = clip;
        single->Play();
    }
}

void SoundSceneBegin::SoundTrack(const std::vector<Clip>& clips) {
    // The draw comes before the early return, so it happens even with no source or no clips.
    const int index = gameObject()->world()->random().Range(0, static_cast<int>(clips.size()));
    AudioSource* music = sourceMusic.Get();
    if (!music || clips.empty()) return;
    music->clip = clips[static_cast<size_t>(index)];
    music->Play();
}

bool SoundSceneBegin::ControlSoundNormal() {
    const bool on = !EffectsSwitchOn();
    StoreEffectsSwitch(on);
    Enable(sourceSingle, on);
    return on;
}

bool SoundSceneBegin::ControlSoundTrack() {
    const bool on = !MusicSwitchOn();
    StoreMusicSwitch(on);
    Enable(sourceMusic, on);
    if (AudioSource* music = sourceMusic.Get(); on && music && !music->isPlaying()) SoundTrack(clipMusic);
    return on;
}

}  // namespace tf
