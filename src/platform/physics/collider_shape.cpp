#include "platform/physics/collider_shape.h"

#include <box2d/b2_common.h>

#include <cmath>

namespace tf {

namespace {
bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

bool IsConvexPolygon(const std::vector<Vec2>& points, float minSpacing, float minArea) {
    const size_t n = points.size();
    if (n < 3 || n > static_cast<size_t>(kMaxPolygonPoints)) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!IsFinite(points[i])) return false;
        for (size_t j = i + 1; j < n; ++j)
            if (Distance(points[i], points[j]) <= minSpacing) return false;
    }
    // Every turn the same way round, and the winding adding up to a single loop: a star
    // turns one way at each corner too, but encloses its area more than once.
    float twiceArea = 0, turnSign = 0, totalTurn = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        float turn = Cross(b - a, c - b);
        if (turn == 0 || (turnSign != 0 && (turn > 0) != (turnSign > 0))) return false;
        turnSign = turn;
        twiceArea += Cross(a, b);
        totalTurn += std::atan2(turn, Dot(b - a, c - b));
    }
    return std::fabs(totalTurn) < 3 * kPi && std::fabs(twiceArea) * 0.5f > minArea;
}

bool IsUsableShape(const ColliderShape& shape) {
    if (shape.kind == ColliderShape::Kind::Circle)
        return IsFinite(shape.center) && std::isfinite(shape.radius) && shape.radius > 0;
    // Box2D welds vertices closer than its linear slop and rejects slivers with an assertion.
    return IsConvexPolygon(shape.points, b2_linearSlop, b2_linearSlop * b2_linearSlop);
}

}  // namespace tf
