// A component that plays clips. Its playing state is kept here and advanced by Audio::Update in
// real time from the clip lengths, never read back from the mixer, so a muted or headless run
// sees exactly what a windowed one does, frame for frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace tf {

class Audio;

class AudioSource : public ComponentT<AudioSource> {
  public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;  // read when Play() is called
    float volume = 1;   // 0..1, followed while playing
    // Starts the clip each time the source becomes live (enabled, on an active object in the world).
    bool playOnAwake = false;

    // Restarts `clip` from its beginning. Does nothing without a clip or while the source is not
    // live.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `shot` once on top of whatever else plays, at volume * volumeScale; it does not count
    // for isPlaying() and is not affected by Play().
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);

    bool isPlaying() const;
    // Seconds into the clip (wrapping when looping); 0 when stopped.
    double time() const;
    int oneShotCount() const;

    void OnLiveChanged(bool live) override;

  private:
    friend class Audio;
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        bool main;  // the source's clip, as opposed to a one-shot
        bool loop;
        float volumeScale;
        double time;
        uint64_t id;  // tells the mixer side one play from the next
    };
    // What is sounding belongs to this source alone: a copy of the source starts silent.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) = delete;
        std::vector<Sound> sounds;
    };
    void Start(std::shared_ptr<const AudioClip> c, bool main, bool looping, float volumeScale);
    // Moves every sound on by `seconds`, dropping the ones that have ended.
    void Advance(double seconds);
    const std::vector<Sound>& sounds() const { return playback_.sounds; }

    Playback playback_;
};

}  // namespace tf
