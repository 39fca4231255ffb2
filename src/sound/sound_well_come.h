// The welcome panel's open and close sounds, played from the panel's animation events
// "SoundOpenWellCome" and "SoundCloseWellCome": SoundWellCome in the Menu scene (through
// SoundSceneBegin), SoundWellComeScenePlay in the Play scene (through SoundManager).
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace tf {

class GameObject;

class WellComeSounds : public Behaviour {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    Clip clipCloseWellCome, clipOpenWellCome;

    void Awake() override;  // binds the two animation events
    void SoundOpenWellCome() { CallSound(clipOpenWellCome); }
    void SoundCloseWellCome() { CallSound(clipCloseWellCome); }
    // Plays through the scene's sound player; nothing when there is none.
    virtual void CallSound(const Clip& clip) = 0;
};

class SoundWellCome : public ComponentT<SoundWellCome, WellComeSounds> {
  public:
    void CallSound(const Clip& clip) override;
};

class SoundWellComeScenePlay : public ComponentT<SoundWellComeScenePlay, WellComeSounds> {
  public:
    void CallSound(const Clip& clip) override;
};

// Adds the behaviour to the welcome panel with the game's clips for it.
SoundWellCome& AddSoundWellCome(GameObject& panel);
SoundWellComeScenePlay& AddSoundWellComeScenePlay(GameObject& panel);

}  // namespace tf
