// A collider's outline in its body's frame, already scaled by the object: what the physics
// backend is handed. Plain geometry, so colliders can describe themselves without Box2D.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tf {

struct ColliderShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vec2 center{};             // circles
    float radius = 0;          // circles
    std::vector<Vec2> points;  // polygons (a box is four of them)
    bool operator==(const ColliderShape&) const = default;
};

// Box2D keeps at most this many polygon vertices.
inline constexpr int kMaxPolygonPoints = 8;

// True when the points (either winding) form a strictly convex polygon of 3 to kMaxPolygonPoints
// finite vertices, no two of them within minSpacing of each other, enclosing more than minArea.
bool IsConvexPolygon(const std::vector<Vec2>& points, float minSpacing, float minArea);

// Whether Box2D can build a fixture from the shape without tripping its own checks. A shape
// shrunk to nothing (an object scaled to zero for a pop-in) is not an error: it simply touches
// nothing until it grows back.
bool IsUsableShape(const ColliderShape& shape);

}  // namespace tf
