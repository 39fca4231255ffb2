// Tracked fighting vehicles seen from above: tracks either side of a chamfered hull, engine
// grille at the rear, turrets and guns pointing forward.
#include <cmath>
#include <vector>

#include "content/art/enemy_kinds.h"
#include "content/art/vehicle_parts.h"

namespace tf::art {

using namespace palette;

namespace {

// Tracks, hull, rear grille and an accent band across the rear deck.
void TankHull(Sketch& s, Vec2 half, float track, Color paint, Color accent) {
    TreadPair(s, half.x + track * 0.15f, -2, {track, 2 * half.y + 8});
    s.Ink(ChamferedBox({0, 0}, half, half.x * 0.35f, half.x * 0.2f), paint);
    s.Fill(Shape::Rect({-half.x + 3, -half.y * 0.55f}, {half.x - 3, -half.y * 0.55f + 5}), accent);
    Vents(s, {0, -half.y * 0.78f}, {half.x * 0.45f, half.y * 0.12f}, 3);
}

// A pincer: a crescent round `centre` from the front corner over to the inside, pointed at
// both ends, on the right (side +1) or the left (-1).
Shape Claw(Vec2 centre, float radius, float thickness, float side) {
    constexpr int kSteps = 14;
    constexpr float kFrom = -20, kTo = 140;
    std::vector<Vec2> pts;
    for (int i = 0; i <= kSteps; ++i) {
        float deg = (kFrom + (kTo - kFrom) * i / kSteps) * kDeg2Rad;
        pts.push_back(centre + Vec2{side * std::cos(deg), std::sin(deg)} * radius);
    }
    for (int i = kSteps - 1; i > 0; --i) {
        float t = static_cast<float>(i) / kSteps;
        float deg = (kFrom + (kTo - kFrom) * t) * kDeg2Rad;
        float r = radius - thickness * std::sin(kPi * t);
        pts.push_back(centre + Vec2{side * std::cos(deg), std::sin(deg)} * r);
    }
    return Shape::Polygon(std::move(pts));
}

}  // namespace

// Rust-red hull between tracks, a pair of pincers at the front and a segmented tail gun
// arching over the back to a forward stinger.
Picture ScorpionTank() {
    Picture pic = SizedPicture(0.4f, 0.5f);
    Sketch s(pic);
    TankHull(s, {22, 34}, 14, kRust, kOrange);
    Mirrored([&](float side) { s.Ink(Claw({side * 12, 31}, 16, 8, side), kOrange); });
    for (int i = 0; i < 4; ++i) s.Ink(Shape::Circle({0, -30 + 10.0f * i}, 8.5f - i * 0.8f), kOrange);
    s.InkFlat(Shape::Polygon({{-4, 4}, {4, 4}, {1.5f, 32}, {0, 36}, {-1.5f, 32}}), kBone);
    s.Glow({0, 8}, 6, kYellow.WithAlpha(0.8f));
    return pic;
}

// The main battle tank: olive, a big round turret with a red ring and a long gun.
Picture BattleTank() {
    Picture pic = SizedPicture(0.4f, 0.6f);
    Sketch s(pic);
    TankHull(s, {24, 50}, 15, kOlive, kRed);
    Headlights(s, 44, 16, 2.5f);
    Barrel(s, {0, 8}, 46, 6);
    Turret(s, {0, -6}, 17, kOlive, kRed);
    s.Ink(Shape::RoundedRect({6, -14}, {14, -6}, 2), Darker(kOlive, 0.2f), kDetail);
    return pic;
}

// Gunmetal heavy with a gold crown round its eight-sided turret and twin guns.
Picture KingTank() {
    Picture pic = SizedPicture(0.46f, 0.64f);
    Sketch s(pic);
    TankHull(s, {27, 54}, 17, kGunmetal, kGold);
    Mirrored([&](float side) { Barrel(s, {side * 6.5f, 10}, 46, 6); });
    s.InkFlat(Shape::Star({0, -6}, 35, 24, 10), kGold);
    s.Ink(Shape::Star({0, -6}, 21, 21, 4, 22.5f), Darker(kGunmetal, 0.1f));
    s.Ink(Shape::Star({0, -6}, 10, 5, 5), kGold, kDetail);
    return pic;
}

// Wide and low: broad tracks, an orange band, two turrets side by side.
Picture MegaTank() {
    Picture pic = SizedPicture(0.6f, 0.62f);
    Sketch s(pic);
    TankHull(s, {38, 52}, 22, kSteel, kOrange);
    Mirrored([&](float side) {
        Barrel(s, {side * 17, 4}, 50, 6.5f);
        Turret(s, {side * 17, -6}, 15, kSteel, kOrange);
    });
    Hatch(s, {0, -26}, 6, kSteel);
    Rivets(s, {-32, 30}, {32, 30}, 7);
    return pic;
}

// Black and red: spiked tracks under an arrowhead hull, horns sweeping out from its nose, a
// five-sided turret with glowing eyes.
Picture DevilTank() {
    Picture pic = SizedPicture(0.54f, 0.66f);
    Sketch s(pic);
    Color body = Darker(kRed, 0.62f);
    Mirrored([&](float side) {
        for (float y = -50; y <= 30; y += 16)
            s.InkFlat(Shape::Polygon({{side * 38, y - 5}, {side * 50, y + 3}, {side * 38, y + 6}}), kBone,
                      kDetail);
    });
    TreadPair(s, 31, -10, {16, 96});
    s.Ink(Shape::Polygon({{0, 60}, {26, 28}, {30, -44}, {18, -56}, {-18, -56}, {-30, -44}, {-26, 28}}), body);
    s.Fill(Shape::Rect({-26, -34}, {26, -29}), kRed);
    Vents(s, {0, -45}, {11, 5}, 2);
    Mirrored([&](float side) {
        s.InkFlat(Shape::Polygon(
                      {{side * 10, 38}, {side * 22, 30}, {side * 44, 50}, {side * 48, 62}, {side * 34, 52}}),
                  kBone);
    });
    Barrel(s, {0, 4}, 44, 6);
    s.Ink(Shape::Star({0, -8}, 20, 16, 5), Darker(kRed, 0.35f));
    Mirrored([&](float side) {
        s.Glow({side * 6, 0}, 6, kOrange.WithAlpha(0.9f));
        s.InkFlat(Shape::Polygon({{side * 2.5f, -2}, {side * 9, 2}, {side * 8, -2}}), kYellow, kDetail);
    });
    return pic;
}

// The largest: a magenta-marked fortress on four track units, a triple gun and four cupolas.
Picture MegaDestroy() {
    Picture pic = SizedPicture(0.6f, 0.7f);
    Sketch s(pic);
    for (float y : {-33.0f, 31.0f}) TreadPair(s, 47, y, {18, 58});
    s.Ink(ChamferedBox({0, 0}, {40, 60}, 16, 10), Darker(kGunmetal, 0.15f));
    s.Ink(ChamferedBox({0, -2}, {30, 48}, 10, 8), kGunmetal);
    s.Fill(Shape::Rect({-37, -42}, {37, -36}), kMagenta);
    Vents(s, {0, -50}, {16, 5}, 2);
    Mirrored([&](float side) {
        for (float y : {-34.0f, 36.0f}) {
            Barrel(s, {side * 30, y}, 12, 3);
            Turret(s, {side * 30, y}, 7, kGunmetal, kMagenta);
        }
    });
    for (float x : {-10.0f, 0.0f, 10.0f}) Barrel(s, {x, 12}, 52, 6);
    Turret(s, {0, -4}, 23, kGunmetal, kMagenta);
    s.Glow({0, -4}, 9, kMagenta.WithAlpha(0.7f));
    return pic;
}

}  // namespace tf::art
