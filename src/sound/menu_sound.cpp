/*
 * Plays the menu's music and effects through two sources and keeps each source's enabled state in
 * step with its stored switch. Awake claims the instance, makes a Play-scene manager leave,
 * applies both switches and starts a track. The two Control methods later flip a switch, store it
 * and apply it to the source.
 */
#include "sound/menu_sound.h"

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

void MenuSound::Awake() {
    ClaimInstance(instance, this);
    if (SoundManager* playScene = SoundManager::instance.Get()) playScene->LeavePlayScene();
    if (clipMusic.empty()) log::Error("SoundSceneBegin: clipMusic is empty, so no music will play");
    Enable(sourceSingle, EffectsSwitchOn());
    Enable(sourceMusic, MusicSwitchOn());
    SoundTrack(clipMusic);
}

void MenuSound::PlaySingle(const Clip& clip) {
    if (AudioSource* single = sourceSingle.Get()) {
        single->clip = clip;
        single->Play();
    }
}

void MenuSound::SoundTrack(const std::vector<Clip>& clips) {
    // The draw happens even when nothing can play; the index is used only after the empty check.
    const int index = gameObject()->world()->random().Range(0, static_cast<int>(clips.size()));
    AudioSource* music = sourceMusic.Get();
    if (!music || clips.empty()) return;
    music->clip = clips[static_cast<size_t>(index)];
    music->Play();
}

bool MenuSound::ControlSoundNormal() {
    const bool on = !EffectsSwitchOn();
    StoreEffectsSwitch(on);
    Enable(sourceSingle, on);
    return on;
}

bool MenuSound::ControlSoundTrack() {
    const bool on = !MusicSwitchOn();
    StoreMusicSwitch(on);
    Enable(sourceMusic, on);
    // The isPlaying test lets a track that is still running go on instead of being replaced by a
    // new random one.
    if (AudioSource* music = sourceMusic.Get(); on && music && !music->isPlaying()) SoundTrack(clipMusic);
    return on;
}

}  // namespace tf
