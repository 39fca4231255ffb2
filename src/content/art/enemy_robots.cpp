// Walking robots seen from above: feet in mid stride, a backpack, shoulders, arms reaching
// forward to the weapon, and a round head with a glowing visor.
#include "content/art/enemy_kinds.h"
#include "content/art/vehicle_parts.h"

namespace tf::art {

using namespace palette;

namespace {

void Feet(Sketch& s, float halfGap, float stride, Vec2 size, Color paint) {
    Vec2 half = size * 0.5f;
    Mirrored([&](float side) {
        Vec2 c{side * halfGap, side * stride};
        s.InkFlat(Shape::RoundedRect(c - half, c + half, half.x * 0.6f), Darker(paint, 0.35f));
    });
}

// The torso across the shoulders, a seam along its back and an accent pad on each end.
void Shoulders(Sketch& s, Vec2 half, float y, Color paint, Color accent) {
    s.Ink(Shape::RoundedRect({-half.x, y - half.y}, {half.x, y + half.y}, half.y * 0.8f), paint);
    s.Fill(Shape::Line({-half.x * 0.55f, y - half.y * 0.45f}, {half.x * 0.55f, y - half.y * 0.45f}, kDetail),
           Darker(paint, 0.35f));
    Mirrored([&](float side) {
        s.InkFlat(Shape::Circle({side * (half.x - half.y * 0.7f), y}, half.y * 0.55f), accent, kDetail);
    });
}

void Arm(Sketch& s, Vec2 shoulder, Vec2 hand, float width, Color paint) {
    s.Fill(Shape::Line(shoulder, hand, width + kOutline * 2), kInk);
    s.Fill(Shape::Line(shoulder, hand, width), Darker(paint, 0.1f));
    s.Ink(Shape::Circle(shoulder, width * 0.85f), paint);
}

// A round helmet with a glowing visor band across its front.
void Head(Sketch& s, Vec2 c, float r, Color paint, Color visor) {
    s.Ink(Shape::Circle(c, r), Lighter(paint, 0.1f));
    s.Glow(c + Vec2{0, r * 0.8f}, r * 1.1f, visor.WithAlpha(0.3f));
    s.InkFlat(Shape::RoundedRect(c + Vec2{-r * 0.75f, r * 0.15f}, c + Vec2{r * 0.75f, r * 0.7f}, r * 0.25f),
              visor, kDetail);
}

void Gun(Sketch& s, Vec2 base, float length, float width) {
    s.InkFlat(Shape::RoundedRect({base.x - width * 0.5f, base.y}, {base.x + width * 0.5f, base.y + length},
                                 width * 0.3f),
              kGunmetal, kOutline * 0.8f);
}

}  // namespace

// Light and quick: a slim olive trooper with a rifle and an orange visor.
Picture RobotSoldier() {
    Picture pic = SizedPicture(0.32f, 0.32f);
    Sketch s(pic);
    Color paint = Lighter(kOlive, 0.15f);
    Feet(s, 8, 9, {8, 13}, kOlive);
    s.Ink(Shape::RoundedRect({-10, -20}, {10, -9}, 3), Darker(kOlive, 0.25f));
    s.InkFlat(Shape::Circle({-6, -15}, 2), kOrange, kDetail);
    Gun(s, {7, 0}, 29, 5);
    Arm(s, {-14, -3}, {-4, 12}, 4.5f, paint);
    Arm(s, {14, -3}, {10, 9}, 4.5f, paint);
    Shoulders(s, {18, 7}, -3, paint, kOrange);
    Head(s, {0, -2}, 8.5f, kOlive, kOrange);
    return pic;
}

// Heavy: broad gunmetal armour, shoulder pads, a cannon on each forearm, red visor.
Picture MilitaryRobot() {
    Picture pic = SizedPicture(0.42f, 0.4f);
    Sketch s(pic);
    Feet(s, 11, 9, {12, 17}, kGunmetal);
    s.Ink(Shape::RoundedRect({-15, -27}, {15, -11}, 4), Darker(kGunmetal, 0.1f));
    Vents(s, {0, -19}, {9, 5}, 2);
    Mirrored([&](float side) {
        Gun(s, {side * 18, 2}, 30, 8);
        Arm(s, {side * 21, -3}, {side * 18, 12}, 9, kSteel);
    });
    Shoulders(s, {24, 10}, -4, kSteel, kRed);
    Mirrored([&](float side) {
        s.Ink(ChamferedBox({side * 27, -4}, {8, 11}, 4, 4), kRed);
        Rivets(s, {side * 27, -11}, {side * 27, 3}, 3);
    });
    Head(s, {0, -2}, 9.5f, kGunmetal, kRed);
    return pic;
}

// Shielded: a blue mech behind a wide arc of cyan energy shield, laser lance in hand.
Picture LaserAvenger() {
    Picture pic = SizedPicture(0.48f, 0.44f);
    Sketch s(pic);
    Feet(s, 13, 10, {13, 19}, kBlue);
    s.Ink(Shape::RoundedRect({-16, -31}, {16, -14}, 5), Darker(kBlue, 0.25f));
    s.Glow({0, -22}, 9, kCyan.WithAlpha(0.8f));
    Shoulders(s, {25, 11}, -6, kBlue, kCyan);
    Arm(s, {-21, -4}, {-12, 16}, 9, kBlue);
    Arm(s, {21, -4}, {14, 10}, 9, kBlue);
    s.InkFlat(Shape::RoundedRect({11, 0}, {18, 34}, 3), kGunmetal);
    s.Fill(Shape::Line({14.5f, 10}, {14.5f, 32}, 2.5f), kCyan);
    Head(s, {0, -4}, 10, kBlue, kCyan);
    // The shield: a bright arc with a soft glow, in front of the left arm.
    s.Fill(Shape::Arc({0, -6}, 38, 52, 128, 12), kCyan.WithAlpha(0.25f));
    s.Stroke(Shape::Arc({0, -6}, 38, 52, 128, 7), 2.5f, Lighter(kCyan, 0.4f));
    s.Fill(Shape::Arc({0, -6}, 38, 52, 128, 3), Lighter(kCyan, 0.7f));
    return pic;
}

}  // namespace tf::art
