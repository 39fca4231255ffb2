// The geometry of an entry indicator: the frame it runs along (the view inset by a margin), and
// the point where the line from the view's centre towards an entry point leaves that frame.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace tf {

// The frame's corners: bottom-left, top-left, top-right, bottom-right.
struct EntryFrame {
    Vec2 pos1, pos2, pos3, pos4;
};

enum class LineAxis { X, Y };

// The point of the straight line through A and B whose x (LineAxis::X) or y (LineAxis::Y) is
// `f`; nothing when the line never takes that value (a horizontal line asked for a y, a vertical
// one asked for an x, or A and B the same point).
std::optional<Vec2> PointOnLine(LineAxis axis, float f, Vec2 a, Vec2 b);

// (p1 - p3) x (p2 - p3), the side of the line p3 -> p2 that p1 lies on.
float SideSign(Vec2 p1, Vec2 p2, Vec2 p3);
// Inside (or on the edge of) the triangle, whichever way round its corners go.
bool IsPointInTriangle(Vec2 p, Vec2 c1, Vec2 c2, Vec2 c3);

// The frame with corner pos1 and the centre `centre` (pos3 its mirror image through the centre).
EntryFrame FrameAround(Vec2 centre, Vec2 pos1);

// Where the line from `centre` towards `target` crosses the frame: the side whose triangle with
// the centre holds the point a tenth of a unit along that line. Nothing for a target on the
// centre itself.
std::optional<Vec2> FrameCrossing(const EntryFrame& frame, Vec2 centre, Vec2 target);

}  // namespace tf
