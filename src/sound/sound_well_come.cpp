/*
 * Gives the welcome panel its open and close sounds. The add functions attach a behaviour and fill
 * its two clips, Awake binds the event names, and CallSound hands the clip to the player of the
 * scene in question.
 */
#include "sound/sound_well_come.h"

#include <string>

#include "platform/core/game_object.h"
#include "sound/game_clips.h"
#include "sound/sound_manager.h"
#include "sound/sound_scene_begin.h"

namespace tf {

namespace {

// `owner` is the prefix of the clip keys: "SoundWellCome" gives "SoundWellCome.clipOpenWellCome".
// The clips are set after AddComponent, so Awake must not depend on them.
template <class T>
T& AddWithClips(GameObject& panel, const std::string& owner) {
    T* sounds = panel.AddComponent<T>();
    const GameClips clips = GameClips::Current();
    sounds->clipOpenWellCome = clips.Get(owner + ".clipOpenWellCome");
    sounds->clipCloseWellCome = clips.Get(owner + ".clipCloseWellCome");
    return *sounds;
}

}  // namespace

void WellComeSounds::Awake() {
    BindMethod("SoundOpenWellCome", &WellComeSounds::SoundOpenWellCome);
    BindMethod("SoundCloseWellCome", &WellComeSounds::SoundCloseWellCome);
}

void SoundWellCome::CallSound(const Clip& clip) {
    if (SoundSceneBegin* menu = SoundSceneBegin::instan.Get()) menu->PlaySingle(clip);
}

void SoundWellComeScenePlay::CallSound(const Clip& clip) {
    if (SoundManager* play = SoundManager::instan.Get()) play->PlaySingle(clip);
}

SoundWellCome& AddSoundWellCome(GameObject& panel) {
    return AddWithClips<SoundWellCome>(panel, "SoundWellCome");
}

SoundWellComeScenePlay& AddSoundWellComeScenePlay(GameObject& panel) {
    return AddWithClips<SoundWellComeScenePlay>(panel, "SoundWellComeScenePlay");
}

}  // namespace tf
