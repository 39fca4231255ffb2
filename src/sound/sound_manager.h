// The Play scene's sound: short effects on a pool of sources used in turn, four looping channels
// for the beam firecrackers (each owned by the firecracker that started it last), and background
// music picked at random. One instance serves the whole run (kept across scene loads); it is
// reached through `instance`.
//
// The sources it plays on must be live when it wakes: put them on its own object ahead of it, or
// on objects already active (BuildSoundManager does the former).
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/text_renderer.h"

namespace tf {

class SoundManager : public ComponentT<SoundManager, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    static inline Handle<SoundManager> instance;

    Handle<AudioSource> sourceLoopLaser, sourceLoopSlow, sourceLoopBurnFire, sourceLoopLight;
    Handle<AudioSource> musicSource;
    std::vector<Handle<AudioSource>> arrSourceSinger;
    std::vector<Clip> clipMusic;
    // Shared firecracker sounds, copied by each firecracker when it starts.
    Clip clipUpLevel, clipUpComplete, clipHellFire, clipButtonTargetNearest, clipButtonTargetStrongest,
        clipButtonTargetWeakest, clipButtonSell;
    // Labels of the two switches in the settings panel; either may be missing.
    Handle<TextRenderer> textButtonSoundNormal, textButtonSoundTrack;
    float rd = 23;  // seconds of game time between two music checks
    int laserOldIndex = -10, slowOldIndex = -10, burnFireOldIndex = -10, lightOldIndex = -10;
    int countSound = 0;  // next pool source

    // Becomes `instance`, or, when another instance exists, hands it this scene's labels, lets it
    // take up the new Play scene and removes its own object.
    void Awake() override;

    // --- Effects.
    // Plays on the next pool source, cutting whatever it played (nothing while effects are off).
    void PlaySingle(const Clip& clip);
    // With isRocket, the effect is dropped when the next pool source is still busy.
    void PlaySingle(const Clip& clip, bool isRocket);

    // --- Looping channels. A start makes `id` the owner; a stop works for the owner only. Both
    // do nothing while effects are off.
    void PlayLaserLoop(const Clip& clip, int id);
    void PlaySlowLoop(const Clip& clip, int id);
    void PlayBurnFireLoop(const Clip& clip, int id);
    void PlayLightLoop(const Clip& clip, int id);
    void StopLaserLoop(const Clip& clip, int id);
    void StopSlowLoop(const Clip& clip, int id);
    void StopBurnFireLoop(const Clip& clip, int id);
    void StopLightLoop(const Clip& clip, int id);
    void StopAllSoundLoop();
    // Restarts each channel's clip at volume 1.
    void PlayAllSoundLoop();

    // --- Switches. The toggles return the new state (true: on).
    bool ControlSoundNormal();
    bool ControlSoundTrack();
    bool CheckOffSoundNormal() const;
    void OnAllSoundNormal();
    void OffAllSoundNormal();
    void OnSoundTrack();   // music at volume 1
    void OffSoundTrack();  // music at volume 0; it keeps running
    // Apply the stored switch (effects also restart the loops); return it.
    bool StartScenePlaySoundNormal();
    bool StartScenePlaySoundTrack();
    // Labels the switches from now on and shows the stored states on them.
    void ShowSwitchLabels(Handle<TextRenderer> soundNormal, Handle<TextRenderer> soundTrack);

    // --- Music. The scheduled check "RandomSoundTrack": a track is drawn first, then played
    // only if the music source is idle.
    void RandomSoundTrack();
    void RandomizeMusic(const std::vector<Clip>& clips);

    // The Menu scene plays its own music: the loops of the old scene's firecrackers are let go,
    // the music stops and the music check pauses until the next Play scene.
    void LeavePlayScene();

  private:
    struct LoopChannel {
        Handle<AudioSource>& source;
        int& owner;
    };
    LoopChannel Laser() { return {sourceLoopLaser, laserOldIndex}; }
    LoopChannel Slow() { return {sourceLoopSlow, slowOldIndex}; }
    LoopChannel BurnFire() { return {sourceLoopBurnFire, burnFireOldIndex}; }
    LoopChannel Light() { return {sourceLoopLight, lightOldIndex}; }
    std::vector<LoopChannel> LoopChannels();
    void PlayLoop(LoopChannel channel, const Clip& clip, int id);
    void StopLoop(LoopChannel channel, int id);
    // Wraps countSound into the pool; false when there is no pool.
    bool WrapPool();
    void EnablePlaySources(bool on);
    void SetMusicVolume(float volume);
    // Takes up a new Play scene built with a later copy of the manager.
    void EnterPlayScene(const SoundManager& copy);
    void ReleaseLoops();
    void ScheduleMusicCheck();
    void ApplyStoredSwitches();

    float musicCheckSeconds_ = 23;  // rd as read at creation
};

}  // namespace tf
