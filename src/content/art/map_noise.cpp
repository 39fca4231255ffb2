/*
 * Makes smooth noise by hashing a value for each point of a coarse lattice and blending the four
 * around a position. The constructor fills the lattice and the per-column tables that Row relies
 * on; At works out its own weights for a free position. Both only read afterwards.
 */
#include "content/art/map_noise.h"

#include <algorithm>
#include <cmath>

namespace tf::art {

namespace {
// The slope is zero at 0 and 1, so cells join without creases; 0.25 becomes 0.156.
float Smoothed(float t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

// `cell` must be positive. Width 100 with cell 40 gives ceil(2.5) + 2 = 5 columns, leaving a
// right-hand neighbour for the last pixel.
ValueNoise::ValueNoise(int width, int height, float cell, uint32_t seed)
    : width_(std::max(width, 0)),
      columns_(static_cast<int>(std::ceil(std::max(width, 1) / cell)) + 2),
      rows_(static_cast<int>(std::ceil(std::max(height, 1) / cell)) + 2),
      inverseCell_(1.0f / cell),
      lattice_(static_cast<size_t>(columns_) * rows_) {
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x)
            lattice_[static_cast<size_t>(y) * columns_ + x] = Hash01(x, y, seed);
    columnOf_.resize(static_cast<size_t>(width_));
    weightOf_.resize(static_cast<size_t>(width_));
    for (int x = 0; x < width_; ++x) {
        float fx = Clamp((x + 0.5f) * inverseCell_, 0.0f, columns_ - 1.001f);
        columnOf_[x] = static_cast<int>(fx);
        weightOf_[x] = Smoothed(fx - columnOf_[x]);
    }
}

float ValueNoise::At(Vec2 p) const {
    // Stopping just short of the last column keeps x + 1 inside the lattice.
    float fx = Clamp(p.x * inverseCell_, 0.0f, columns_ - 1.001f);
    float fy = Clamp(p.y * inverseCell_, 0.0f, rows_ - 1.001f);
    int x = static_cast<int>(fx), y = static_cast<int>(fy);
    float tx = fx - x, ty = fy - y;
    tx = Smoothed(tx);
    ty = Smoothed(ty);
    const float* row = &lattice_[static_cast<size_t>(y) * columns_ + x];
    float bottom = row[0] + (row[1] - row[0]) * tx;
    float top = row[columns_] + (row[columns_ + 1] - row[columns_]) * tx;
    return bottom + (top - bottom) * ty;
}

void ValueNoise::Row(int y, float* out) const {
    // Blend the two lattice rows once, then only across.
    float fy = Clamp((y + 0.5f) * inverseCell_, 0.0f, rows_ - 1.001f);
    int row = static_cast<int>(fy);
    float ty = Smoothed(fy - row);
    std::vector<float> blended(static_cast<size_t>(columns_));
    const float* bottom = &lattice_[static_cast<size_t>(row) * columns_];
    for (int i = 0; i < columns_; ++i) blended[i] = bottom[i] + (bottom[i + columns_] - bottom[i]) * ty;
    for (int x = 0; x < width_; ++x) {
        int column = columnOf_[x];
        out[x] = blended[column] + (blended[column + 1] - blended[column]) * weightOf_[x];
    }
}

}  // namespace tf::art
