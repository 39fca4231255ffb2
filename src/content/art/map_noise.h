// Cheap seeded noise for map textures: a smooth value noise over a lattice of random values,
// and a per-pixel hash for grain.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace tf::art {

// A repeatable value in [0, 1) for an integer point and a seed.
inline float Hash01(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 13;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Smooth noise in [0, 1] with features about `cell` pixels apart, over a width x height area
// (points outside it repeat the edge).
class ValueNoise {
  public:
    ValueNoise(int width, int height, float cell, uint32_t seed);
    float At(Vec2 p) const;
    // At the centres of the `width` pixels of row y, into out[0..width-1].
    void Row(int y, float* out) const;

  private:
    int width_, columns_, rows_;
    float inverseCell_;
    std::vector<float> lattice_;
    // For each pixel column of a row: its lattice column and smoothed weight, alike in every row.
    std::vector<int> columnOf_;
    std::vector<float> weightOf_;
};

}  // namespace tf::art
