/*
 * Pure functions that keep the view inside a rectangle centred on the origin. They divide by or
 * multiply with the aspect unchecked, so it should pass through UsableAspect first.
 */
#include "camera/camera_limits.h"

#include <algorithm>
#include <cmath>

namespace tf {

float UsableAspect(float aspect, float fallback) {
    return std::isfinite(aspect) && aspect > 0 ? aspect : fallback;
}

float MaxOrthographicSize(Vec2 half, float aspect) {
    const float w = std::max(0.0f, 2 * half.x), h = std::max(0.0f, 2 * half.y);
    const float widthLimited = w * 0.5f / aspect;
    // For half extents (8, 5), an aspect of 2 gives a width limit of 4 and returns 4; an aspect of
    // 1 gives 8, so the half-height 5 is returned.
    return h < 2 * widthLimited ? h * 0.5f : widthLimited;
}

Vec2 CentreReach(Vec2 half, float size, float aspect) {
    return {std::max(0.0f, half.x - size * aspect), std::max(0.0f, half.y - size)};
}

Vec2 ClampOneAxis(Vec2 centre, Vec2 half, float size, float aspect) {
    // A centre that is no number at all goes back to the middle rather than anywhere.
    if (!std::isfinite(centre.x)) centre.x = 0;
    if (!std::isfinite(centre.y)) centre.y = 0;
    const Vec2 reach = CentreReach(half, size, aspect);
    if (centre.x > reach.x) {
        centre.x = reach.x;
    } else if (centre.x < -reach.x) {
        centre.x = -reach.x;
    } else if (centre.y > reach.y) {
        centre.y = reach.y;
    } else if (centre.y < -reach.y) {
        centre.y = -reach.y;
    }
    return centre;
}

std::optional<Vec2> ClampedCentre(Vec2 centre, Vec2 half, float size, float aspect) {
    const Vec2 clamped = ClampOneAxis(centre, half, size, aspect);
    // A NaN centre never equals its clamped value, so it is reported as needing a move.
    if (clamped.x == centre.x && clamped.y == centre.y) return std::nullopt;
    return clamped;
}

Vec2 PushFurther(Vec2 a, Vec2 b, float g) {
    const float d = Distance(a, b);
    if (!(d > 0)) return b;
    // With A (0, 0), B (3, 0) and g 1 the factor is 4/3, which puts B at (4, 0).
    return a + (b - a) * ((d + g) / d);
}

}  // namespace tf
