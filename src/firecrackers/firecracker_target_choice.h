// How a firecracker picks its target among the enemies its range search found, by target mode.
//
// Candidates keep the order of the search result. "TargetNearest": the smallest distance.
// "TargetWeak" / "TargetStrong": among candidates whose centre is strictly inside `keepRange`, the
// smallest / largest health; when none qualifies, the nearest decides. A later candidate replaces
// the best only when strictly better, so among equals the first wins. Candidates with health at or
// below 0 are never chosen. Any other mode chooses nothing.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/core/math.h"

namespace tf {

inline constexpr const char* kTargetNearest = "TargetNearest";
inline constexpr const char* kTargetWeak = "TargetWeak";
inline constexpr const char* kTargetStrong = "TargetStrong";

struct TargetCandidate {
    Vec2 position;
    float heart = 0;
};

// Index of the chosen candidate, or -1.
int ChooseTargetIndex(std::span<const TargetCandidate> candidates, Vec2 from, float keepRange,
                      const std::string& mode);
// The same choice where health is costly to read: candidate i stands at positions[i] and its
// health, heartOf(i), is read only once it could decide the choice.
int ChooseTargetIndex(std::span<const Vec2> positions, const std::function<float(size_t)>& heartOf, Vec2 from,
                      float keepRange, const std::string& mode);

}  // namespace tf
