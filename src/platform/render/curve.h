// Linear keyframe curves over time, shared by animation clips and particle lifetimes.
#pragma once

#include <span>

#include "platform/core/math.h"

namespace tf {

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct ColorKey {
    float time = 0;
    Color color;
};

// Keys sorted by time; before the first key the first value holds, after the last the last.
// No keys read as `fallback`.
float Evaluate(std::span<const Keyframe> keys, float time, float fallback);
Color Evaluate(std::span<const ColorKey> keys, float time, Color fallback);
// Each key's value holds until the next key (switches).
float EvaluateStep(std::span<const Keyframe> keys, float time, float fallback);

}  // namespace tf
