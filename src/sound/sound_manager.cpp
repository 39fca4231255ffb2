/*
 * Plays effects, loops and music for the Play scene and keeps them in step with the two stored
 * switches. The first instance to wake stays for the run; a later scene's copy only passes on its
 * two labels and is destroyed. Effects go round a pool by countSound, while a loop channel pairs a
 * source with the id that last started it. Entering a Play scene must release the old loops before
 * the switches are applied, because applying them can restart whatever clips the channels still
 * hold.
 */
#include "sound/sound_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "progress/settings_access.h"
#include "progress/settings_keys.h"
#include "sound/sound_switches.h"

namespace tf {

namespace {
constexpr const char* kMusicCheck = "RandomSoundTrack";
constexpr float kDefaultMusicCheckSeconds = 23;
// Put in a channel's owner when its loop is released; ids passed by callers must differ from it,
// or a stale stop would match.
constexpr int kNoOwner = -10;
}  // namespace

void SoundManager::Awake() {
    BindMethod(kMusicCheck, &SoundManager::RandomSoundTrack);
    World& world = *gameObject()->world();
    if (SoundManager* kept = instance.Get(); kept && kept != this) {
        // Runs before the copy's object is destroyed, as the labels are read from it; the copy's
        // clips, sources and rd are not taken over.
        kept->EnterPlayScene(*this);
        world.Destroy(gameObject());
        return;
    }
    instance = this;
    if (clipMusic.empty()) log::Error("SoundManager: clipMusic is empty, so no music will play");
    if (rd > 0) {
        musicCheckSeconds_ = rd;
    } else {
        log::Error("SoundManager: rd must be above 0 seconds (got " + std::to_string(rd) + "); using " +
                   std::to_string(kDefaultMusicCheckSeconds));
        musicCheckSeconds_ = kDefaultMusicCheckSeconds;
    }
    ApplyStoredSwitches();
    ScheduleMusicCheck();
    world.DontDestroyOnLoad(gameObject());
    // A stored 1 turns both switches on once: the value becomes 2 first, so later starts skip the
    // block. It comes after ApplyStoredSwitches and overrides what that call applied, hence the
    // second label update.
    if (ReadSetting(keys::CheckBugSound111()) == 1) {
        WriteSetting(keys::CheckBugSound111(), 2);
        OnSoundTrack();
        OnAllSoundNormal();
        ShowSwitchLabels(textButtonSoundNormal, textButtonSoundTrack);
    }
}

void SoundManager::EnterPlayScene(const SoundManager& copy) {
    ReleaseLoops();
    textButtonSoundNormal = copy.textButtonSoundNormal;
    textButtonSoundTrack = copy.textButtonSoundTrack;
    ApplyStoredSwitches();
    ScheduleMusicCheck();
}

void SoundManager::LeavePlayScene() {
    ReleaseLoops();
    CancelInvoke(kMusicCheck);
    if (AudioSource* music = musicSource.Get()) music->Stop();
}

void SoundManager::ApplyStoredSwitches() {
    StartScenePlaySoundNormal();
    StartScenePlaySoundTrack();
    ShowSwitchLabels(textButtonSoundNormal, textButtonSoundTrack);
}

void SoundManager::ScheduleMusicCheck() {
    // Cancelling first keeps a single repeating check when a scene is entered again; the delay of
    // 0 asks for the first check at once.
    CancelInvoke(kMusicCheck);
    InvokeRepeating(kMusicCheck, 0, musicCheckSeconds_);
}

// --- Effects.

bool SoundManager::WrapPool() {
    // Called before each use of the pool, as PlaySingle can leave countSound one past the last
    // source: with 3 sources it goes 0, 1, 2, 3, and 3 becomes 0 here.
    if (arrSourceSinger.empty()) return false;
    if (countSound < 0 || countSound >= static_cast<int>(arrSourceSinger.size())) countSound = 0;
    return true;
}

void SoundManager::PlaySingle(const Clip& clip) {
    if (CheckOffSoundNormal() || !WrapPool()) return;
    if (AudioSource* source = arrSourceSinger[static_cast<size_t>(countSound)].Get()) {
        source->clip = clip;
        source->Play();
    }
    // Advances even when the handle is empty, so a lost source costs one effect and not the rest.
    ++countSound;
}

void SoundManager::PlaySingle(const Clip& clip, bool isRocket) {
    if (!isRocket) {
        PlaySingle(clip);
        return;
    }
    if (CheckOffSoundNormal() || !WrapPool()) return;
    // Only looks at the source; countSound stays put, so PlaySingle below picks this same one.
    AudioSource* next = arrSourceSinger[static_cast<size_t>(countSound)].Get();
    if (next && next->isPlaying()) return;
    PlaySingle(clip);
}

// --- Looping channels.

std::vector<SoundManager::LoopChannel> SoundManager::LoopChannels() {
    // Each entry holds references to the members, so setting c.owner on a loop variable taken by
    // value still reaches the manager's own field.
    return {Laser(), Slow(), BurnFire(), Light()};
}

void SoundManager::PlayLoop(LoopChannel channel, const Clip& clip, int id) {
    if (CheckOffSoundNormal()) return;
    channel.owner = id;
    if (AudioSource* source = channel.source.Get()) {
        source->clip = clip;
        source->Play();
    }
}

void SoundManager::StopLoop(LoopChannel channel, int id) {
    // A start by id 7 after id 4 makes 7 the owner, so a late stop from 4 is ignored and 7's loop
    // plays on.
    if (CheckOffSoundNormal() || id != channel.owner) return;
    if (AudioSource* source = channel.source.Get()) {
        source->Stop();
        source->clip = nullptr;
    }
}

void SoundManager::PlayLaserLoop(const Clip& clip, int id) {
    PlayLoop(Laser(), clip, id);
}
void SoundManager::PlaySlowLoop(const Clip& clip, int id) {
    PlayLoop(Slow(), clip, id);
}
void SoundManager::PlayBurnFireLoop(const Clip& clip, int id) {
    PlayLoop(BurnFire(), clip, id);
}
void SoundManager::PlayLightLoop(const Clip& clip, int id) {
    PlayLoop(Light(), clip, id);
}
void SoundManager::StopLaserLoop(const Clip& /*clip*/, int id) {
    StopLoop(Laser(), id);
}
void SoundManager::StopSlowLoop(const Clip& /*clip*/, int id) {
    StopLoop(Slow(), id);
}
void SoundManager::StopBurnFireLoop(const Clip& /*clip*/, int id) {
    StopLoop(BurnFire(), id);
}
void SoundManager::StopLightLoop(const Clip& /*clip*/, int id) {
    StopLoop(Light(), id);
}

void SoundManager::StopAllSoundLoop() {
    for (LoopChannel c : LoopChannels())
        if (AudioSource* source = c.source.Get()) source->Stop();
}

void SoundManager::PlayAllSoundLoop() {
    for (LoopChannel c : LoopChannels()) {
        if (AudioSource* source = c.source.Get()) {
            source->volume = 1;
            source->Play();
        }
    }
}

void SoundManager::ReleaseLoops() {
    for (LoopChannel c : LoopChannels()) {
        c.owner = kNoOwner;
        if (AudioSource* source = c.source.Get()) {
            source->Stop();
            source->clip = nullptr;
        }
    }
}

// --- Switches.

bool SoundManager::ControlSoundNormal() {
    if (EffectsSwitchOn()) {
        OffAllSoundNormal();
        return false;
    }
    OnAllSoundNormal();
    return true;
}

bool SoundManager::ControlSoundTrack() {
    if (MusicSwitchOn()) {
        OffSoundTrack();
        return false;
    }
    OnSoundTrack();
    return true;
}

bool SoundManager::CheckOffSoundNormal() const {
    return EffectsSwitchOff();
}

void SoundManager::EnablePlaySources(bool on) {
    for (LoopChannel c : LoopChannels())
        if (AudioSource* source = c.source.Get()) source->SetEnabled(on);
    for (const Handle<AudioSource>& s : arrSourceSinger)
        if (AudioSource* source = s.Get()) source->SetEnabled(on);
}

void SoundManager::OnAllSoundNormal() {
    StoreEffectsSwitch(true);
    EnablePlaySources(true);
}

void SoundManager::OffAllSoundNormal() {
    StoreEffectsSwitch(false);
    // Dropping the clips keeps PlayAllSoundLoop from bringing back old loops after effects are
    // switched on again; StopLoop does nothing while they are off, so it could not clear them.
    for (LoopChannel c : LoopChannels())
        if (AudioSource* source = c.source.Get()) source->clip = nullptr;
    EnablePlaySources(false);
}

void SoundManager::SetMusicVolume(float volume) {
    if (AudioSource* music = musicSource.Get()) music->volume = volume;
}

void SoundManager::OnSoundTrack() {
    StoreMusicSwitch(true);
    SetMusicVolume(1);
}

void SoundManager::OffSoundTrack() {
    StoreMusicSwitch(false);
    SetMusicVolume(0);
}

bool SoundManager::StartScenePlaySoundNormal() {
    // Anything but a stored 1 ends up stored as 0, so an odd value is settled when a scene starts.
    if (EffectsSwitchOn()) {
        OnAllSoundNormal();
        PlayAllSoundLoop();
        return true;
    }
    OffAllSoundNormal();
    return false;
}

bool SoundManager::StartScenePlaySoundTrack() {
    if (MusicSwitchOn()) {
        OnSoundTrack();
        return true;
    }
    OffSoundTrack();
    return false;
}

void SoundManager::ShowSwitchLabels(Handle<TextRenderer> soundNormal, Handle<TextRenderer> soundTrack) {
    textButtonSoundNormal = std::move(soundNormal);
    textButtonSoundTrack = std::move(soundTrack);
    ShowLabel(textButtonSoundNormal, EffectsLabel(EffectsSwitchOn()));
    ShowLabel(textButtonSoundTrack, MusicLabel(MusicSwitchOn()));
}

// --- Music.

void SoundManager::RandomSoundTrack() {
    RandomizeMusic(clipMusic);
}

void SoundManager::RandomizeMusic(const std::vector<Clip>& clips) {
    World* world = gameObject() ? gameObject()->world() : nullptr;
    if (!world) return;
    // Drawn before the idle test, so a check asks the world for a random number even when a track
    // is still playing; the index is used only after clips is known not to be empty.
    const int index = world->random().Range(0, static_cast<int>(clips.size()));
    AudioSource* music = musicSource.Get();
    if (!music || music->isPlaying() || clips.empty()) return;
    music->clip = clips[static_cast<size_t>(index)];
    music->Play();
}

}  // namespace tf
