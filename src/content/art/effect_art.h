// Particle and marker pictures. Particles are drawn light so that a particle system's colour
// over life tints them; their world size comes from the system's start size.
//
//   fx.spark       32 x 32 at 200 px/unit   a four-pointed white-hot glint
//   fx.smoke       64 x 64 at 200 px/unit   a soft pale puff
//   fx.debris      24 x 24 at 200 px/unit   a dark metal shard
//   fx.ring.white  512 x 512 at 256 px/unit range ring: a thin circle whose radius is half the
//   fx.ring.red    512 x 512 at 256 px/unit picture's height, so 1 world unit at scale 1 (scale
//                                           it by the range); the red one marks a bad spot
#pragma once

#include "platform/render/picture.h"

namespace tf::art {

inline constexpr int kRingPixels = 512;
inline constexpr float kRingPixelsPerUnit = 256;

Picture SparkPicture();
Picture SmokePicture();
Picture DebrisPicture();
Picture RangeRingPicture(Color colour);

}  // namespace tf::art
