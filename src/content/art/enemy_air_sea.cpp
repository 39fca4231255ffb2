// The flyer and the boats. The air monster casts no shadow of its own: under it lies the
// shared "enemy.shadow", set well apart from the body so that it reads as high in the air.
#include "content/art/enemy_kinds.h"
#include "content/art/vehicle_parts.h"

namespace tf::art {

using namespace palette;

namespace {

// A pointed hull: bow at +y, flat stern at -y, widest at `beamY`; foam at the bow.
Shape BoatHull(float halfBeam, float bowY, float beamY, float sternY) {
    return Shape::Polygon({{0, bowY},
                           {halfBeam * 0.7f, beamY + (bowY - beamY) * 0.55f},
                           {halfBeam, beamY},
                           {halfBeam * 0.92f, sternY + 4},
                           {halfBeam * 0.75f, sternY},
                           {-halfBeam * 0.75f, sternY},
                           {-halfBeam * 0.92f, sternY + 4},
                           {-halfBeam, beamY},
                           {-halfBeam * 0.7f, beamY + (bowY - beamY) * 0.55f}});
}

void BowWave(Sketch& s, float halfBeam, float bowY, float beamY) {
    Mirrored([&](float side) {
        s.Fill(Shape::Polyline({{0, bowY - 1},
                                {side * halfBeam * 0.85f, beamY + (bowY - beamY) * 0.5f},
                                {side * (halfBeam + 3), beamY}},
                               5),
               kWhite.WithAlpha(0.55f));
    });
}

}  // namespace

// A bat-winged beast: scalloped purple wings with bone struts, magenta eyes, a barbed tail.
Picture AirMonster() {
    Picture pic = SizedPicture(0.62f, 0.46f);
    Sketch s(pic);
    s.InkFlat(Shape::Polyline({{0, -14}, {3, -26}, {-2, -34}}, 5), kPurple);
    s.InkFlat(Shape::Polygon({{-2, -42}, {5, -32}, {-8, -32}}), kMagenta, kDetail);
    Mirrored([&](float side) {
        std::vector<Vec2> edge = {{8, 12},   {30, 24}, {58, 18},  {50, 2}, {42, 6},
                                  {34, -10}, {24, -4}, {14, -14}, {6, -6}};
        for (Vec2& p : edge) p.x *= side;
        Shape wing = Shape::Polygon(edge);
        s.Fill(wing, s.Linear({0, 0}, Darker(kPurple, 0.2f), {side * 58, 0}, kMagenta));
        for (size_t tip : {2u, 4u, 6u}) s.Fill(Shape::Line(edge[1], edge[tip], 2.2f), Darker(kPurple, 0.45f));
        s.Fill(Shape::Line(edge[0], edge[1], 3), Darker(kPurple, 0.45f));
        s.Stroke(wing, kOutline, kInk);
    });
    s.Ink(Shape::Ellipse({0, 0}, {10, 20}), kPurple);
    s.Ink(Shape::Circle({0, 21}, 9), Lighter(kPurple, 0.1f));
    Mirrored([&](float side) {
        s.InkFlat(Shape::Polygon({{side * 4, 27}, {side * 9, 38}, {side * 8, 24}}), kBone, kDetail);
        s.Glow({side * 4, 23}, 5, kMagenta.WithAlpha(0.9f));
        s.Fill(Shape::Circle({side * 4, 23}, 1.8f), kYellow);
    });
    return pic;
}

// A patrol boat: white hull, red stripe, a deck cabin and a gun on the foredeck.
Picture ShipGuard() {
    Picture pic = SizedPicture(0.3f, 0.52f);
    Sketch s(pic);
    BowWave(s, 18, 48, 4);
    Shape hull = BoatHull(18, 48, 4, -48);
    s.Ink(hull, kWhite);
    s.Fill(Shape::Rect({-17, -30}, {17, -25}), kRed);
    s.Stroke(hull, kOutline, kInk);
    s.Ink(Shape::RoundedRect({-11, -40}, {11, -34}, 2), kHull, kDetail);
    s.Ink(Shape::RoundedRect({-11, -18}, {11, 10}, 4), kHull);
    s.InkFlat(Shape::RoundedRect({-8, 2}, {8, 7}, 2), kGlass, kDetail);
    s.InkFlat(Shape::Circle({0, -6}, 3), kRed, kDetail);
    Barrel(s, {0, 22}, 18, 3.5f);
    Turret(s, {0, 21}, 6.5f, kHull, kRed);
    return pic;
}

// A big carrier: grey hull, dark flight deck with a yellow runway, the island on the right
// and two planes parked.
Picture UltraCarrier() {
    Picture pic = SizedPicture(0.46f, 0.72f);
    Sketch s(pic);
    BowWave(s, 30, 68, 20);
    s.Ink(BoatHull(30, 68, 20, -68), kHull);
    Shape deck = Shape::Polygon({{-24, -62}, {34, -62}, {40, -10}, {26, 44}, {0, 62}, {-26, 44}, {-30, 0}});
    s.InkFlat(deck, Darker(kGunmetal, 0.2f));
    for (float y = -54; y < 52; y += 14) s.Fill(Shape::Rect({-2, y}, {2, y + 7}), kYellow);
    s.Fill(Shape::Line({-18, -56}, {14, 40}, 2), kWhite.WithAlpha(0.7f));
    s.Ink(Shape::RoundedRect({24, -18}, {34, 12}, 2), kHull);
    s.InkFlat(Shape::Circle({29, 4}, 3.5f), kGlass, kDetail);
    for (Vec2 c : {Vec2{-16, 26}, Vec2{-12, -34}}) {
        s.InkFlat(Shape::Polygon({{c.x, c.y + 8},
                                  {c.x + 9, c.y - 2},
                                  {c.x + 2, c.y - 2},
                                  {c.x + 3, c.y - 7},
                                  {c.x - 3, c.y - 7},
                                  {c.x - 2, c.y - 2},
                                  {c.x - 9, c.y - 2}}),
                  kSteel, kDetail);
    }
    s.Glow({0, -62}, 10, kOrange.WithAlpha(0.5f));
    return pic;
}

}  // namespace tf::art
