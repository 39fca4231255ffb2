/*
 * Reads and writes the effects and music switches through the settings store and turns them into
 * label text. No copy is kept here, so the store is asked on each query.
 */
#include "sound/sound_switches.h"

#include "progress/settings_access.h"
#include "progress/settings_keys.h"

namespace tf {

bool EffectsSwitchOn() {
    return ReadSetting(keys::SoundNormal()) == 1;
}
bool MusicSwitchOn() {
    return ReadSetting(keys::SoundTrack()) == 1;
}
// Not the opposite of EffectsSwitchOn: a stored 5 makes both false.
bool EffectsSwitchOff() {
    return ReadSetting(keys::SoundNormal()) == 0;
}
void StoreEffectsSwitch(bool on) {
    WriteSetting(keys::SoundNormal(), on ? 1 : 0);
}
void StoreMusicSwitch(bool on) {
    WriteSetting(keys::SoundTrack(), on ? 1 : 0);
}

std::string EffectsLabel(bool on) {
    return on ? "Sound On" : "Sound Off";
}
std::string MusicLabel(bool on) {
    return on ? "Music On" : "Music Off";
}

void ShowLabel(const Handle<TextRenderer>& label, const std::string& text) {
    if (TextRenderer* t = label.Get()) t->text = text;
}

}  // namespace tf
