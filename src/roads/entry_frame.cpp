/*
 * Finds where the line from a view's centre towards a target leaves an axis-aligned rectangle.
 * FrameAround builds the rectangle from one corner; FrameCrossing then uses IsPointInTriangle to
 * choose the side facing the target and PointOnLine to get the exact point on it. No function
 * keeps state between calls.
 */
#include "roads/entry_frame.h"

#include <algorithm>
#include <cmath>

namespace tf {

std::optional<Vec2> PointOnLine(LineAxis axis, float f, Vec2 a, Vec2 b) {
    // Vertical lines are split off because the slope would divide by zero. For a = (0, 1) and b =
    // (2, 2), k is 0.5 and c is 1, so x = 4 gives (4, 3).
    if (a.x != b.x) {
        const float k = (a.y - b.y) / (a.x - b.x);
        const float c = a.y - a.x * k;
        if (axis == LineAxis::X) return Vec2{f, c + k * f};
        if (k == 0) return std::nullopt;
        return Vec2{(f - c) / k, f};
    }
    if (axis == LineAxis::Y && a.y != b.y) return Vec2{a.x, f};
    return std::nullopt;
}

float SideSign(Vec2 p1, Vec2 p2, Vec2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool IsPointInTriangle(Vec2 p, Vec2 c1, Vec2 c2, Vec2 c3) {
    // A zero counts as not negative, so a point exactly on an edge can fail, depending on the
    // corner order.
    const bool b1 = SideSign(p, c2, c3) < 0;
    const bool b2 = SideSign(p, c1, c2) < 0;
    const bool b3 = SideSign(p, c3, c1) < 0;
    return b1 == b2 && b2 == b3;
}

EntryFrame FrameAround(Vec2 centre, Vec2 pos1) {
    const Vec2 pos3 = centre + (centre - pos1);
    return {pos1, {pos1.x, pos3.y}, pos3, {pos3.x, pos1.y}};
}

std::optional<Vec2> FrameCrossing(const EntryFrame& f, Vec2 centre, Vec2 target) {
    const Vec2 dir = (target - centre).Normalized();
    if (dir.x == 0 && dir.y == 0) return std::nullopt;
    const Vec2 probe = centre + dir * 0.1f;
    struct Side {
        Vec2 a, b;
        LineAxis axis;
        float at;
    };
    const Side sides[] = {{f.pos1, f.pos2, LineAxis::X, f.pos1.x},
                          {f.pos2, f.pos3, LineAxis::Y, f.pos2.y},
                          {f.pos3, f.pos4, LineAxis::X, f.pos3.x},
                          {f.pos4, f.pos1, LineAxis::Y, f.pos4.y}};
    for (const Side& s : sides)
        if (IsPointInTriangle(probe, centre, s.a, s.b)) return PointOnLine(s.axis, s.at, centre, target);
    // Exactly towards a corner the probe lies on the edge of two triangles and inside neither:
    // the corner is where the line leaves.
    const Vec2 half{std::fabs(f.pos3.x - centre.x), std::fabs(f.pos3.y - centre.y)};
    // A zero component yields infinity, leaving the choice to the other axis; the smaller distance
    // is the border met first.
    const float t = std::min(dir.x != 0 ? half.x / std::fabs(dir.x) : INFINITY,
                             dir.y != 0 ? half.y / std::fabs(dir.y) : INFINITY);
    return centre + dir * t;
}

}  // namespace tf
