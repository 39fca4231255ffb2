// The welcome panel's open and close sounds, played from the panel's animation events
// "SoundOpenWellCome" and "SoundCloseWellCome": MenuWelcomeSounds in the Menu scene (through
// MenuSound), PlayWelcomeSounds in the Play scene (through SoundManager).
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace tf {

class GameObject;

class WelcomeSounds : public Behaviour {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    Clip clipCloseWelcome, clipOpenWelcome;

    void Awake() override;  // binds the two animation events
    void SoundOpenWelcome() { CallSound(clipOpenWelcome); }
    void SoundCloseWelcome() { CallSound(clipCloseWelcome); }
    // Plays through the scene's sound player; nothing when there is none.
    virtual void CallSound(const Clip& clip) = 0;
};

class MenuWelcomeSounds : public ComponentT<MenuWelcomeSounds, WelcomeSounds> {
  public:
    void CallSound(const Clip& clip) override;
};

class PlayWelcomeSounds : public ComponentT<PlayWelcomeSounds, WelcomeSounds> {
  public:
    void CallSound(const Clip& clip) override;
};

// Adds the behaviour to the welcome panel with the game's clips for it.
MenuWelcomeSounds& AddMenuWelcomeSounds(GameObject& panel);
PlayWelcomeSounds& AddPlayWelcomeSounds(GameObject& panel);

}  // namespace tf
