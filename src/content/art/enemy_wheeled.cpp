// Wheeled carriers seen from above: tyres sticking out from under a chamfered hull, the front
// sloped, lights at the nose.
#include "content/art/enemy_kinds.h"
#include "content/art/vehicle_parts.h"

namespace tf::art {

using namespace palette;

namespace {

// A hull with a sloped front plate in a lighter shade and an accent band across.
void Hull(Sketch& s, Vec2 centre, Vec2 half, float front, Color paint, Color accent) {
    s.Ink(ChamferedBox(centre, half, front, front * 0.35f), paint);
    float plate = centre.y + half.y - front * 1.6f;
    s.InkFlat(Shape::Polygon({{centre.x - half.x + 3, plate},
                              {centre.x + half.x - 3, plate},
                              {centre.x + half.x - front, centre.y + half.y - 3},
                              {centre.x - half.x + front, centre.y + half.y - 3}}),
              Lighter(paint, 0.18f), kDetail);
    s.Fill(Shape::Rect({centre.x - half.x + 2, plate - 7}, {centre.x + half.x - 2, plate - 3}), accent);
}

}  // namespace

// A small six-wheeled sand carrier with a light gun turret and a yellow band.
Picture ApcCarrier() {
    Picture pic = SizedPicture(0.3f, 0.46f);
    Sketch s(pic);
    WheelPairs(s, 21, {-28, -5, 18}, {10, 16});
    Hull(s, {0, -2}, {19, 40}, 12, kSand, kYellow);
    Vents(s, {0, -32}, {10, 4}, 2);
    Hatch(s, {-9, -17}, 5, kSand);
    Hatch(s, {9, -17}, 5, kSand);
    Barrel(s, {0, 4}, 32, 4);
    Turret(s, {0, 2}, 9, kSand, kYellow);
    Headlights(s, 33, 12, 2.5f);
    return pic;
}

// Longer, eight wheels, olive with a lime band, roof hatches and a machine-gun cupola.
Picture Bronetransporter() {
    Picture pic = SizedPicture(0.34f, 0.54f);
    Sketch s(pic);
    WheelPairs(s, 24, {-37, -14, 9, 32}, {11, 17});
    Hull(s, {0, 0}, {22, 48}, 14, kOlive, kLime);
    s.Ink(Shape::RoundedRect({-14, -42}, {14, -8}, 4), Darker(kOlive, 0.12f));
    Hatch(s, {-7, -33}, 5, kOlive);
    Hatch(s, {7, -33}, 5, kOlive);
    Vents(s, {0, -17}, {9, 4}, 2);
    Rivets(s, {-18, -40}, {-18, 20}, 6);
    Rivets(s, {18, -40}, {18, 20}, 6);
    Barrel(s, {0, 12}, 26, 3.5f);
    Turret(s, {0, 10}, 8, kOlive, kLime);
    Headlights(s, 42, 14, 2.5f);
    return pic;
}

// A lorry: blue cab in front, a long ribbed steel container behind, twin rear axles.
Picture BigTransport() {
    Picture pic = SizedPicture(0.36f, 0.64f);
    Sketch s(pic);
    WheelPairs(s, 24, {44}, {9, 15});
    WheelPairs(s, 25, {-22, -38, -52}, {10, 14});
    s.Ink(Shape::RoundedRect({-20, 30}, {20, 57}, 7), kBlue);
    s.InkFlat(Shape::RoundedRect({-15, 44}, {15, 51}, 3), kGlass, kDetail);
    s.Fill(Shape::Rect({-16, 36}, {16, 40}), Darker(kBlue, 0.3f));
    s.Ink(Shape::RoundedRect({-26, -60}, {26, 28}, 3), kSteel);
    for (float y = -50; y < 24; y += 12)
        s.Fill(Shape::Line({-23, y}, {23, y}, kDetail * 1.4f), Darker(kSteel, 0.3f));
    s.Fill(Shape::Rect({-26, -10}, {26, -2}), kBlue);
    s.Stroke(Shape::RoundedRect({-26, -60}, {26, 28}, 3), kOutline, kInk);
    Headlights(s, 53, 15, 2.5f);
    return pic;
}

// The mobile headquarters: a huge ten-wheeled command vehicle with a radar dish and a big X.
Picture XHeadquarter() {
    Picture pic = SizedPicture(0.5f, 0.72f);
    Sketch s(pic);
    WheelPairs(s, 40, {-52, -28, -4, 20, 44}, {13, 19});
    Hull(s, {0, 0}, {36, 66}, 16, kSteel, kCyan);
    s.Ink(Shape::RoundedRect({-28, -58}, {28, -4}, 6), Darker(kSteel, 0.15f));
    Mirrored([&](float side) {
        s.Fill(Shape::Line({side * -18, -50}, {side * 18, -12}, 8), kInk);
        s.Fill(Shape::Line({side * -18, -50}, {side * 18, -12}, 5), kCyan);
    });
    s.Glow({0, -31}, 12, kCyan.WithAlpha(0.6f));
    // Radar dish with its feed arm, and two whip antennas.
    s.Ink(Shape::Circle({0, 22}, 17), kBone);
    s.Stroke(Shape::Circle({0, 22}, 11), kDetail, Darker(kBone, 0.3f));
    s.Fill(Shape::Line({0, 22}, {0, 36}, 3), kGunmetal);
    s.InkFlat(Shape::Circle({0, 22}, 3.5f), kRed, kDetail);
    Mirrored([&](float side) {
        s.Fill(Shape::Line({side * 30, -60}, {side * 33, -30}, 2), kInk);
        s.InkFlat(Shape::Circle({side * 30, -60}, 3), kRed, kDetail);
    });
    Headlights(s, 56, 24, 3);
    return pic;
}

}  // namespace tf::art
