// Turns a recipe into PCM.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth_recipe.h"

namespace tf {

// The peak a rendered clip may reach (about -1 dB), leaving the mixer room when sounds overlap.
inline constexpr double kClipCeiling = 0.89;

// Deterministic: the same recipe always gives the same samples. Clips louder than the ceiling
// are scaled down to it; quieter ones keep the level their author chose.
AudioClip RenderClip(const std::string& name, const SynthRecipe& recipe);
// The frames RenderClip makes of `recipe`, without making them.
size_t ClipFrames(const SynthRecipe& recipe);

}  // namespace tf
