// The Menu scene's sound: one random music track and single effects, each on its own source,
// each source enabled exactly while its switch is on. It belongs to the Menu scene.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace tf {

class MenuSound : public ComponentT<MenuSound, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    static inline Handle<MenuSound> instance;

    std::vector<Clip> clipMusic;
    Handle<AudioSource> sourceSingle, sourceMusic;

    // Takes the music over from a Play-scene manager still running, starts a random track and
    // applies the stored switches to the two sources.
    void Awake() override;

    // On sourceSingle; silent while effects are off.
    void PlaySingle(const Clip& clip);
    // A random track of `clips` on sourceMusic.
    void SoundTrack(const std::vector<Clip>& clips);
    // Toggle and store a switch; return the new state (true: on). Music switched on starts a
    // track if none is running.
    bool ControlSoundNormal();
    bool ControlSoundTrack();
};

}  // namespace tf
