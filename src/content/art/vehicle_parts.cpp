/*
 * Builds vehicle parts by adding simple shapes to a Sketch, body first and details after, so the
 * order of calls inside a function is the order of its layers. Paired parts pass a lambda to
 * Mirrored, which runs it for side -1 and +1 and so changes only the x position. No state is kept
 * between calls except in the Sketch, and the caller decides how whole parts stack. Turret is the
 * one part that uses another, ending with a Hatch.
 */
#include "content/art/vehicle_parts.h"

#include <algorithm>

namespace tf::art {

using namespace palette;

// Goes round from the rear edge over the right side to the front, two points per cut corner. With
// c = {0, 0}, h = {20, 40}, front 8 and back 4, the rear edge spans x -16 to 16 and the front edge
// -12 to 12. A cut above h.x, or front + back above 2 * h.y, makes the outline cross itself.
Shape ChamferedBox(Vec2 c, Vec2 h, float front, float back) {
    return Shape::Polygon({{c.x - h.x + back, c.y - h.y},
                           {c.x + h.x - back, c.y - h.y},
                           {c.x + h.x, c.y - h.y + back},
                           {c.x + h.x, c.y + h.y - front},
                           {c.x + h.x - front, c.y + h.y},
                           {c.x - h.x + front, c.y + h.y},
                           {c.x - h.x, c.y + h.y - front},
                           {c.x - h.x, c.y - h.y + back}});
}

void WheelPairs(Sketch& s, float halfTrack, const std::vector<float>& ys, Vec2 size) {
    Vec2 half = size * 0.5f;
    for (float y : ys) {
        Mirrored([&](float side) {
            Vec2 c{side * halfTrack, y};
            s.InkFlat(Shape::RoundedRect(c - half, c + half, half.x * 0.8f), kRubber);
            // Five marks, at t = -0.6, -0.3, 0, 0.3 and 0.6; the bound is 0.61 because repeated
            // float additions may land just above 0.6.
            for (float t = -0.6f; t <= 0.61f; t += 0.3f)
                s.Fill(Shape::Line({c.x - half.x * 0.6f, c.y + t * half.y},
                                   {c.x + half.x * 0.6f, c.y + t * half.y}, kDetail),
                       Lighter(kRubber, 0.25f));
            s.Fill(Shape::Rect({c.x - half.x * 0.25f, c.y - half.y * 0.3f},
                               {c.x + half.x * 0.25f, c.y + half.y * 0.3f}),
                   Lighter(kRubber, 0.45f));
        });
    }
}

void TreadPair(Sketch& s, float halfTrack, float y, Vec2 size) {
    Vec2 half = size * 0.5f;
    Mirrored([&](float side) {
        Vec2 c{side * halfTrack, y};
        s.InkFlat(Shape::RoundedRect(c - half, c + half, half.x * 0.5f), kRubber);
        // Link spacing follows the track width but is never under 5 pixels, which keeps narrow
        // tracks from filling up and the loop moving. A 20 x 60 track gets step 8.4 and seven
        // links, from 24.96 behind its centre to 25.44 ahead.
        float step = std::max(size.x * 0.42f, 5.0f);
        for (float ly = c.y - half.y + step * 0.6f; ly < c.y + half.y - step * 0.4f; ly += step)
            s.Fill(Shape::Line({c.x - half.x + 2, ly}, {c.x + half.x - 2, ly}, kDetail * 1.3f),
                   Lighter(kRubber, 0.3f));
        s.Fill(Shape::Line({c.x, c.y - half.y + 3}, {c.x, c.y + half.y - 3}, kDetail), Darker(kRubber, 0.4f));
    });
}

void Turret(Sketch& s, Vec2 c, float radius, Color paint, Color accent) {
    s.Ink(Shape::Circle(c, radius), paint);
    s.Stroke(Shape::Circle(c, radius * 0.78f), kDetail * 1.5f, accent);
    // The hatch reaches about 0.70 of the radius from the turret's centre (0.42 offset + 0.28),
    // short of the accent ring at 0.78.
    Hatch(s, c + Vec2{-radius * 0.3f, -radius * 0.3f}, radius * 0.28f, paint);
}

void Barrel(Sketch& s, Vec2 base, float length, float width) {
    Vec2 tip = base + Vec2{0, length};
    float half = width * 0.5f;
    s.Ink(Shape::RoundedRect({base.x - half, base.y}, {tip.x + half, tip.y}, half * 0.5f), kGunmetal);
    // The brake lies inside `length`, ending at the tip: width 10 and length 40 give a brake 14.5
    // wide from y 27 to 40 above the base.
    s.InkFlat(Shape::RoundedRect({tip.x - half * 1.45f, tip.y - width * 1.3f}, {tip.x + half * 1.45f, tip.y},
                                 half * 0.4f),
              Darker(kGunmetal, 0.25f), kOutline * 0.8f);
}

void Hatch(Sketch& s, Vec2 c, float radius, Color paint) {
    s.InkFlat(Shape::Circle(c, radius), Darker(paint, 0.15f), kDetail);
    s.Fill(Shape::Line(c - Vec2{radius * 0.55f, 0}, c + Vec2{radius * 0.55f, 0}, kDetail),
           Darker(paint, 0.45f));
}

void Headlights(Sketch& s, float y, float halfSpread, float radius) {
    Mirrored([&](float side) {
        Vec2 c{side * halfSpread, y};
        s.Glow(c + Vec2{0, radius}, radius * 2.6f, kGlass.WithAlpha(0.45f));
        s.InkFlat(Shape::Circle(c, radius), kGlass, kDetail);
    });
}

void Vents(Sketch& s, Vec2 c, Vec2 half, int slats) {
    s.InkFlat(Shape::RoundedRect(c - half, c + half, 2), Darker(kGunmetal, 0.35f), kDetail);
    for (int i = 0; i < slats; ++i) {
        // Dividing by slats + 1 leaves equal gaps at both ends: half.y = 8 with 3 slats puts them
        // at -4, 0 and 4 from the centre.
        float y = c.y - half.y + (i + 1) * 2 * half.y / (slats + 1);
        s.Fill(Shape::Line({c.x - half.x + 2.5f, y}, {c.x + half.x - 2.5f, y}, kDetail), kSteel);
    }
}

void Rivets(Sketch& s, Vec2 a, Vec2 b, int count) {
    for (int i = 0; i < count; ++i) {
        // A single rivet sits at the midpoint, which also avoids dividing by zero; three sit at t
        // = 0, 0.5 and 1.
        float t = count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f;
        s.Fill(Shape::Circle(a + (b - a) * t, 1.3f), Darker(kGunmetal, 0.4f));
    }
}

}  // namespace tf::art
