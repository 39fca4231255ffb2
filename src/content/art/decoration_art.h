// How one decoration of a map looks: trees, bushes, rocks and houses in the theme's style,
// and lamps. Each look is drawn once, with its cast shadow, into a stamp of its own.
#pragma once

#include "content/art/terrain_theme.h"
#include "platform/render/picture.h"

namespace tf::art {

enum class DecorationKind { Tree, Bush, Rock, House, Lamp };

// In picture pixels.
struct DecorationLook {
    DecorationKind kind;
    float radius;
    float turn;     // degrees
    float variant;  // 0..1, picks among a kind's looks
};

// How far (world units) a decoration's cast shadow reaches beyond its body.
float ShadowReach(DecorationKind kind);

// The look and its shadow, centred in a picture of its own at `pixelsPerUnit`.
Picture DecorationStamp(const DecorationLook& look, const ThemeLook& theme, float pixelsPerUnit);

}  // namespace tf::art
