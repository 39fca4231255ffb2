#include "content/art/map_markings.h"

#include <cmath>

#include "content/art/sketch.h"
#include "content/art/vehicle_parts.h"

namespace tf::art {

using namespace palette;

namespace {

constexpr float kPadHeight = 0.02f;    // world units, for its shadow
constexpr float kBuoySpacing = 0.55f;  // world units between buoys on one edge
constexpr float kBuoyRadius = 0.024f;

}  // namespace

void DrawBuildSpots(Picture& map, const std::vector<Vec2>& centres, float half, const ThemeLook& look) {
    if (centres.empty() || !(half > 0)) return;
    // Every pad is alike: draw one, with room for its shadow, and stamp it at each spot.
    float px = map.pixelsPerUnit / kPixelsPerUnit;  // picture pixels per style pixel
    int side = static_cast<int>(std::ceil(2 * (half + 12 * px)));
    Picture pad(side, side);
    pad.pixelsPerUnit = map.pixelsPerUnit;
    Sketch s(pad);
    float rim = 5 * px, corner = half * 0.22f, in = half - rim;
    Shape outline = Shape::RoundedRect({-half, -half}, {half, half}, corner);
    s.CastShadow(outline, kPadHeight);
    s.Fill(Shape::RoundedRect({-in, -in}, {in, in}, corner * 0.7f),
           s.Linear({-in, in}, Lighter(look.pad, 0.18f), {in, -in}, Darker(look.pad, 0.08f)));
    s.Stroke(Shape::RoundedRect({-half + rim * 0.5f, -half + rim * 0.5f},
                                {half - rim * 0.5f, half - rim * 0.5f}, corner * 0.85f),
             rim, Darker(look.pad, 0.28f));
    // Four slabs: the joints between them, and a bolt at each outer corner.
    s.Fill(Shape::Line({0, -in}, {0, in}, 1.6f * px), Darker(look.pad, 0.25f));
    s.Fill(Shape::Line({-in, 0}, {in, 0}, 1.6f * px), Darker(look.pad, 0.25f));
    Mirrored([&](float sx) {
        Mirrored([&](float sy) {
            s.Fill(Shape::Circle({sx * in * 0.72f, sy * in * 0.72f}, 2.2f * px), Darker(look.pad, 0.35f));
        });
    });
    s.Stroke(outline, kOutline * px, kInk);
    for (Vec2 centre : centres) Stamp(map, pad, centre);
}

void DrawBuoys(Picture& map, const std::vector<Vec2>& line, float halfWidth) {
    float unit = map.pixelsPerUnit, spacing = kBuoySpacing * unit;
    float walked = 0, next = spacing * 0.5f;
    int count = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        Vec2 a = line[i - 1], ab = line[i] - a;
        float len = ab.Length();
        for (; len > 0 && next <= walked + len; next += spacing * 0.5f, ++count) {
            Vec2 dir = ab / len, normal{-dir.y, dir.x};
            float side = count % 2 ? -1.0f : 1.0f;
            Sketch s(map, a + dir * (next - walked) + normal * (side * halfWidth));
            Shape buoy = Shape::Circle({0, 0}, kBuoyRadius * unit);
            s.CastShadow(buoy, 0.02f);
            s.Ink(buoy, count % 4 < 2 ? kRed : kWhite);
        }
        walked += len;
    }
}

}  // namespace tf::art
