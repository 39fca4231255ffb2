// The arithmetic of the play-field camera's limits: how far it may zoom out and where its centre
// may go so that the view never leaves the map's rectangle (centred on the origin). `aspect` is
// the view's width over its height; sizes are orthographic sizes (half the view's height).
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace tf {

// The aspect to compute with: `aspect` when it is a positive finite number, else `fallback` (a
// window of zero height while minimised has no aspect worth the name).
float UsableAspect(float aspect, float fallback);

// The largest size at which the whole view fits the rectangle of half extents `half`: the
// half-height, or the size at which the view is exactly as wide as the rectangle when that is
// smaller. 0 for a rectangle of no size.
float MaxOrthographicSize(Vec2 half, float aspect);

// How far the view's centre may go from the origin along x and y at `size`. Where the view is
// as large as the rectangle or larger along an axis, it stays centred on that axis.
Vec2 CentreReach(Vec2 half, float size, float aspect);

// One clamping step: x is pulled back inside its reach; only when x needed no change, y is. A
// centre out of bounds on both axes is thus fixed on x in one step and on y in the next.
Vec2 ClampOneAxis(Vec2 centre, Vec2 half, float size, float aspect);

// Where ClampOneAxis would put the centre, or nothing when it is within bounds.
std::optional<Vec2> ClampedCentre(Vec2 centre, Vec2 half, float size, float aspect);

// B pushed `g` further away from A along the line AB. When A and B coincide there is no line:
// B stays where it is (a zoom about the view's very centre must not send the view elsewhere).
Vec2 PushFurther(Vec2 a, Vec2 b, float g);

}  // namespace tf
