/*
 * Gives the welcome panel its open and close sounds: an animation event calls a bound method,
 * which hands its clip to CallSound, and each subclass passes it to its scene's player if there is
 * one.
 */
#include "sound/welcome_sounds.h"

#include <string>

#include "platform/core/game_object.h"
#include "sound/game_clips.h"
#include "sound/menu_sound.h"
#include "sound/sound_manager.h"

namespace tf {

namespace {

// The owner name is the first half of the clip key, for instance "SoundWellCome.clipOpenWellCome",
// so both halves must match the names GameClips is asked for.
template <class T>
T& AddWithClips(GameObject& panel, const std::string& owner) {
    T* sounds = panel.AddComponent<T>();
    const GameClips clips = GameClips::Current();
    sounds->clipOpenWelcome = clips.Get(owner + ".clipOpenWellCome");
    sounds->clipCloseWelcome = clips.Get(owner + ".clipCloseWellCome");
    return *sounds;
}

}  // namespace

void WelcomeSounds::Awake() {
    BindMethod("SoundOpenWellCome", &WelcomeSounds::SoundOpenWelcome);
    BindMethod("SoundCloseWellCome", &WelcomeSounds::SoundCloseWelcome);
}

void MenuWelcomeSounds::CallSound(const Clip& clip) {
    if (MenuSound* menu = MenuSound::instance.Get()) menu->PlaySingle(clip);
}

void PlayWelcomeSounds::CallSound(const Clip& clip) {
    if (SoundManager* play = SoundManager::instance.Get()) play->PlaySingle(clip);
}

MenuWelcomeSounds& AddMenuWelcomeSounds(GameObject& panel) {
    return AddWithClips<MenuWelcomeSounds>(panel, "SoundWellCome");
}

PlayWelcomeSounds& AddPlayWelcomeSounds(GameObject& panel) {
    return AddWithClips<PlayWelcomeSounds>(panel, "SoundWellComeScenePlay");
}

}  // namespace tf
