// Parts shared by the enemy vehicles, seen from above with the front at +y: wheels, treads,
// hulls, turrets, barrels, hatches, lights and vents. Sizes and points are local picture
// pixels of a Sketch.
#pragma once

#include <vector>

#include "content/art/sketch.h"

namespace tf::art {

// Calls `part(side)` for side -1 (left) and +1 (right), for parts that come in mirrored pairs.
template <class Part>
void Mirrored(const Part& part) {
    part(-1.0f);
    part(1.0f);
}

// A box of half extents `half` around `centre` with its four corners cut: `front` off the two
// front (+y) corners, `back` off the rear ones.
Shape ChamferedBox(Vec2 centre, Vec2 half, float front, float back);

// Wheels of `size` at x = +-halfTrack and each of `ys`: tyres with tread marks and a hub.
void WheelPairs(Sketch& s, float halfTrack, const std::vector<float>& ys, Vec2 size);
// A pair of tracks of `size` at x = +-halfTrack, centred on y: links across, a rim along.
void TreadPair(Sketch& s, float halfTrack, float y, Vec2 size);
// A round turret with a hatch, in `paint`, with a ring of `accent`.
void Turret(Sketch& s, Vec2 centre, float radius, Color paint, Color accent);
// A gun from `base` along +y: tube of `width`, muzzle brake at the end.
void Barrel(Sketch& s, Vec2 base, float length, float width);
// A round hatch with its hinge.
void Hatch(Sketch& s, Vec2 centre, float radius, Color paint);
// Two headlights at y, +-halfSpread apart.
void Headlights(Sketch& s, float y, float halfSpread, float radius);
// Engine grille of `slats` lines across the box.
void Vents(Sketch& s, Vec2 centre, Vec2 half, int slats);
// Small rivets along a line, `count` of them from a to b.
void Rivets(Sketch& s, Vec2 a, Vec2 b, int count);

}  // namespace tf::art
