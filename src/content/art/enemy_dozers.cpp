// Bulldozers seen from above: tracks, engine hood in front of the cab, and a wide blade
// carried on arms ahead of the tracks.
#include <cmath>

#include "content/art/enemy_kinds.h"
#include "content/art/vehicle_parts.h"

namespace tf::art {

using namespace palette;

namespace {

// Tracks, a cab with a glass roof at the rear, the hood ahead with an exhaust stack, and the
// blade arms; the blade itself is each kind's own.
void DozerBody(Sketch& s, Vec2 half, Color paint) {
    TreadPair(s, half.x, -half.y * 0.25f, {half.x * 0.7f, half.y * 1.45f});
    Mirrored([&](float side) {
        s.InkFlat(Shape::Line({side * half.x, half.y * 0.35f}, {side * half.x * 0.9f, half.y * 0.9f}, 5),
                  kGunmetal);
    });
    s.Ink(Shape::RoundedRect({-half.x * 0.6f, -half.y * 0.2f}, {half.x * 0.6f, half.y * 0.72f}, 4), paint);
    Vents(s, {0, half.y * 0.45f}, {half.x * 0.35f, half.y * 0.16f}, 3);
    s.Ink(Shape::RoundedRect({-half.x * 0.75f, -half.y * 0.95f}, {half.x * 0.75f, -half.y * 0.12f}, 5),
          Darker(paint, 0.12f));
    s.InkFlat(Shape::RoundedRect({-half.x * 0.45f, -half.y * 0.62f}, {half.x * 0.45f, -half.y * 0.32f}, 3),
              Darker(kGlass, 0.35f), kDetail);
    s.InkFlat(Shape::Circle({half.x * 0.4f, half.y * 0.12f}, 3.5f), kRubber, kDetail);
}

}  // namespace

// Yellow, a broad straight blade with black-and-yellow hazard stripes.
Picture BulldozerDestroy() {
    Picture pic = SizedPicture(0.46f, 0.58f);
    Sketch s(pic);
    DozerBody(s, {26, 42}, kYellow);
    Shape blade = Shape::Polygon({{-42, 42}, {42, 42}, {38, 54}, {-38, 54}});
    s.Ink(blade, kGunmetal);
    for (float x = -34; x <= 34; x += 12)
        s.Fill(Shape::Polygon({{x - 3, 44}, {x + 3, 44}, {x + 7, 52}, {x + 1, 52}}), kYellow);
    s.Stroke(blade, kOutline, kInk);
    return pic;
}

// Dark red: a V plough edged with teeth and a spinning saw at each front corner.
Picture BulldozerReaper() {
    Picture pic = SizedPicture(0.5f, 0.62f);
    Sketch s(pic);
    DozerBody(s, {28, 44}, Darker(kRed, 0.3f));
    Mirrored([&](float side) {
        Vec2 hub{side * 36, 44};
        s.Ink(Shape::Star(hub, 12, 8.5f, 12, side * 8), kSteel, kDetail);
        s.InkFlat(Shape::Circle(hub, 4), kRed, kDetail);
    });
    s.Ink(Shape::Polygon({{-34, 36}, {0, 48}, {34, 36}, {34, 42}, {0, 54}, {-34, 42}}), kGunmetal);
    for (float x = -28; x <= 28; x += 8) {
        float y = 54 - std::fabs(x) * 12 / 34;
        s.InkFlat(Shape::Polygon({{x - 3, y - 1}, {x + 3, y - 1}, {x, y + 4}}), kBone, kDetail);
    }
    return pic;
}

}  // namespace tf::art
