// The two sound switches as the settings store keeps them ("SoundNormal" for effects,
// "SoundTrack" for music; 1 on, 0 off) and the labels that show them.
#pragma once

#include <string>

#include "platform/core/handle.h"
#include "platform/render/text_renderer.h"

namespace tf {

// Stored 1.
bool EffectsSwitchOn();
bool MusicSwitchOn();
// Stored 0 (a value the game never writes counts neither as on nor as off).
bool EffectsSwitchOff();
void StoreEffectsSwitch(bool on);
void StoreMusicSwitch(bool on);

// "Sound On" / "Sound Off" and "Music On" / "Music Off".
std::string EffectsLabel(bool on);
std::string MusicLabel(bool on);
// Writes `text` into the label if it still exists.
void ShowLabel(const Handle<TextRenderer>& label, const std::string& text);

}  // namespace tf
