// The turning part of each kind, seen from above and pointing along +y, drawn with the
// shading of Sketch::Ink (the same under any turn) and a soft halo that lifts it off the
// pedestal. Level by level the guns grow longer and more numerous:
//   minigun    a rotary cluster of 3, 4, then 6 barrels; a brass ammo drum at levels 2 and 4;
//              twin clusters from level 3
//   slow       a frost dish with an ice crystal on its horn; struts from level 1, coolant
//              canisters from 2, frost rings on the horn, three horns at 4
//   laser      a finned lens tube, longer and wider; capacitors from level 3, side emitters at 4
//   rocket     a launch pod of 2 to 4 missiles, their red tips showing; twin pods from level 3,
//              gold tips at 4; a radar from level 2
//   burn fire  a flamethrower nozzle with a pilot flame fed from one, two, then three fuel tanks
//              behind; twin nozzles from level 3, three at 4
//   lightning  a copper tesla coil with two, three (level 2), then four (level 4) electrodes
//              reaching out to a crackling orb; discharge studs from level 3
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "firecrackers/art_parts.h"

namespace tf::fcart {

using namespace art;
using namespace art::palette;

namespace {

constexpr int kHaloRadius = 7;
constexpr float kHaloAlpha = 0.55f;

float Lv(int level, std::initializer_list<float> values) {
    return values.begin()[std::clamp(level, 0, static_cast<int>(values.size()) - 1)];
}

Shape Box(Vec2 min, Vec2 max, float corner) {
    return Shape::RoundedRect(min, max, corner);
}

// A capsule along y from y0 to y1, centred on x.
Shape Capsule(float x, float y0, float y1, float halfWidth) {
    return Shape::RoundedRect({x - halfWidth, y0}, {x + halfWidth, y1}, halfWidth * 0.95f);
}

// A jagged spark from a to b through `kinks` bends, sideways by up to `swing`.
std::vector<Vec2> Spark(Vec2 a, Vec2 b, int kinks, float swing, unsigned seed) {
    std::vector<Vec2> pts{a};
    const Vec2 d = b - a;
    const Vec2 n = Vec2{-d.y, d.x}.Normalized();
    for (int i = 1; i <= kinks; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float side = (static_cast<float>((seed >> 16) & 0xff) / 255.0f * 2 - 1) * swing;
        pts.push_back(a + d * (static_cast<float>(i) / (kinks + 1)) +
                      n * (i % 2 ? side + swing * 0.4f : side - swing * 0.4f));
    }
    pts.push_back(b);
    return pts;
}

void Hatch(Pen& s, Vec2 c, float radius, Color paint) {
    s.InkFlat(Shape::Circle(c, radius), Darker(paint, 0.15f), kDetail);
    s.Fill(Shape::Line(c - Vec2{radius * 0.55f, 0}, c + Vec2{radius * 0.55f, 0}, kDetail),
           Darker(paint, 0.45f));
}

void Rivets(Pen& s, Vec2 a, Vec2 b, int count) {
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f;
        s.Fill(Shape::Circle(a + (b - a) * t, 1.3f), Darker(kGunmetal, 0.4f));
    }
}

// --- Minigun.

void RotaryGun(Pen& s, float x0, int tubes, float tip, Color metal) {
    const float pitch = 5.6f, half = tubes * pitch * 0.5f;
    s.Ink(Box({x0 - half - 3.5f, 4}, {x0 + half + 3.5f, 30}, 4), Lighter(kGunmetal, 0.15f), 2.6f);
    for (int i = 0; i < tubes; ++i) {
        const float x = x0 + (static_cast<float>(i) - (tubes - 1) * 0.5f) * pitch;
        s.InkFlat(Box({x - 2.6f, 26}, {x + 2.6f, tip}, 2), metal, 1.4f);
        s.Fill(Shape::Line({x - 0.8f, 30}, {x - 0.8f, tip - 3}, 1.2f), Lighter(metal, 0.5f));
        s.Fill(Shape::Circle({x, tip - 2}, 1.4f), kInk);
    }
    for (float y : {tip * 0.6f, tip - 7}) {
        s.InkFlat(Box({x0 - half - 2, y - 3.2f}, {x0 + half + 2, y + 3.2f}, 1.8f), Darker(kGunmetal, 0.05f),
                  1.6f);
        s.Fill(Shape::Line({x0 - half, y + 0.9f}, {x0 + half, y + 0.9f}, 0.9f), Lighter(kSteel, 0.3f));
    }
}

void AmmoDrum(Pen& s, Vec2 c, Vec2 half, Vec2 feed) {
    for (int i = 0; i < 4; ++i) {  // the belt from the drum to the gun
        const Vec2 at = c + (feed - c) * (0.25f + 0.2f * static_cast<float>(i));
        s.InkFlat(Box(at - Vec2{2.2f, 2.2f}, at + Vec2{2.2f, 2.2f}, 0.8f), kGold, 1.0f);
    }
    s.Ink(Box(c - half, c + half, 4), kGold, 2.2f);
    s.Fill(Shape::Line({c.x - half.x + 3, c.y}, {c.x + half.x - 3, c.y}, kDetail), Darker(kGold, 0.35f));
    Rivets(s, c + Vec2{-half.x + 3, half.y - 3}, c + Vec2{half.x - 3, half.y - 3}, 3);
}

void Minigun(Pen& s, int level, const KindLook& look) {
    const float tip = Lv(level, {62, 68, 74, 76, 82});
    const int tubes = static_cast<int>(Lv(level, {3, 4, 6, 4, 5}));
    const float hub = Lv(level, {23, 24, 25, 26, 28});
    if (level >= 3) {
        const float x = tubes * 2.8f + 4.5f;
        if (level >= 4) AmmoDrum(s, {0, -hub - 4}, {16, 7.5f}, {0, -hub + 6});
        s.Ink(Box({-hub - 4, -hub + 2}, {hub + 4, hub - 6}, 8), look.paint);
        for (float side : {-1.0f, 1.0f}) RotaryGun(s, side * x, tubes, tip, Lighter(kGunmetal, 0.1f));
    } else {
        if (level >= 2) AmmoDrum(s, {0, -hub - 3}, {13, 7}, {0, -hub + 6});
        s.Ink(Box({-hub, -hub}, {hub, hub - 4}, 8), look.paint);
        RotaryGun(s, 0, tubes, tip, Lighter(kGunmetal, 0.1f));
    }
    // The turret top: a hatch, the kind's silver band and sights.
    s.Stroke(Shape::Circle({0, -4}, hub * 0.62f), 2.2f, look.band);
    Hatch(s, {0, -6}, hub * 0.42f, look.paint);
    if (level >= 1) Rivets(s, {-hub + 4, -hub + 4}, {hub - 4, -hub + 4}, 4);
    if (level >= 4)
        for (float side : {-1.0f, 1.0f})
            s.Fill(Shape::Line({side * (hub - 2), -hub + 6}, {side * (hub - 2), hub - 12}, 2), kGold);
}

// --- Slow.

void FrostCrystal(Pen& s, Vec2 at, float size, const KindLook& look) {
    s.Glow(at, size * 2.0f, look.glow.WithAlpha(0.8f));
    s.InkFlat(Shape::Star(at, size, size * 0.32f, 4, 90), Lighter(look.glow, 0.4f), 1.2f);
    s.Fill(Shape::Star(at, size * 0.55f, size * 0.2f, 4, 45), kWhite);
}

void FrostDish(Pen& s, Vec2 c, float w, const KindLook& look) {
    const float depth = w * 0.5f;
    s.Ink(Shape::Ellipse(c, {w, depth}), Lighter(kSteel, 0.1f), 2.4f);
    const Vec2 face = c + Vec2{0, depth * 0.28f};
    s.Outlined(Shape::Ellipse(face, {w * 0.84f, depth * 0.62f}),
               s.Radial(face + Vec2{0, depth * 0.2f}, w * 0.85f, kWhite, look.band), 1.4f);
    for (int i = 1; i <= 2; ++i)
        s.Stroke(Shape::Ellipse(face, {w * 0.84f * i / 3, depth * 0.62f * i / 3}), 1.0f,
                 look.band.WithAlpha(0.8f));
}

void Slow(Pen& s, int level, const KindLook& look) {
    const float hub = Lv(level, {23, 24, 25, 26, 28});
    const float w = Lv(level, {20, 22.5f, 25, 27, 30});
    const float dishY = hub + 5;
    const float tip = Lv(level, {62, 67, 72, 76, 78});
    if (level >= 2)  // coolant canisters either side
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (hub + 3);
            s.Ink(Capsule(x, -hub + 2, hub * 0.5f, 5.5f), kWhite, 2);
            s.Fill(Box({x - 5.4f, -4}, {x + 5.4f, 0}, 0), look.band);
            if (level >= 3) s.Fill(Box({x - 5.4f, -12}, {x + 5.4f, -9}, 0), look.band);
        }
    s.Ink(Shape::Circle({0, 0}, hub), look.paint);
    s.Stroke(Shape::Circle({0, 0}, hub * 0.72f), 2.2f, look.band);
    // The horn the crystal sits on, through the dish.
    s.InkFlat(Box({-4, dishY - 6}, {4, tip - 4}, 2), Lighter(kSteel, 0.15f), 1.8f);
    if (level >= 1)
        for (float side : {-1.0f, 1.0f})
            s.Fill(Shape::Line({side * hub * 0.6f, hub * 0.5f}, {side * w * 0.75f, dishY + w * 0.1f}, 3),
                   kInk);
    FrostDish(s, {0, dishY + w * 0.35f}, w, look);
    s.InkFlat(Box({-3.2f, dishY + w * 0.35f}, {3.2f, tip - 4}, 1.5f), Lighter(kSteel, 0.3f), 1.5f);
    for (int i = 0; i < std::min(level, 3); ++i) {  // frost rings on the horn
        const float y = tip - 10 - i * 5.0f;
        s.InkFlat(Box({-5.5f, y - 1.8f}, {5.5f, y + 1.8f}, 1.2f), look.band, 1.2f);
    }
    if (level >= 4)
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 end{side * w * 0.8f, tip - 12};
            s.Fill(Shape::Line({side * w * 0.45f, dishY + w * 0.5f}, end, 3.4f), kInk);
            s.Fill(Shape::Line({side * w * 0.45f, dishY + w * 0.5f}, end, 1.8f), Lighter(kSteel, 0.3f));
            FrostCrystal(s, end, 6.5f, look);
        }
    FrostCrystal(s, {0, tip - 2}, Lv(level, {8, 8.8f, 9.6f, 10.4f, 11}), look);
    // A snowflake mark on the turret top.
    for (int i = 0; i < 3; ++i) {
        const float a = (30 + i * 60.0f) * kDeg2Rad;
        const Vec2 d{std::cos(a) * hub * 0.42f, std::sin(a) * hub * 0.42f};
        s.Fill(Shape::Line(Vec2{0, -4} - d, Vec2{0, -4} + d, 2), kWhite.WithAlpha(0.9f));
    }
}

// --- Laser.

void LensTube(Pen& s, float x, float y0, float tip, float width, int fins, const KindLook& look) {
    const float h = width * 0.5f;
    s.Ink(Box({x - h, y0}, {x + h, tip - 6}, 2), Lighter(kSteel, 0.12f), 2.4f);
    s.Fill(Box({x - h * 0.45f, y0 + 3}, {x + h * 0.45f, tip - 9}, 1), Darker(look.paint, 0.2f));
    s.Fill(Shape::Line({x, y0 + 4}, {x, tip - 10}, 1.6f), look.glow);
    for (int i = 0; i < fins; ++i) {
        const float y = y0 + 8 + i * (tip - y0 - 24) / std::max(fins - 1, 1);
        s.InkFlat(Box({x - h - 3.5f, y - 2}, {x + h + 3.5f, y + 2}, 1), kGunmetal, 1.3f);
    }
    s.Ink(Box({x - h - 2.5f, tip - 11}, {x + h + 2.5f, tip - 1}, 3), Lighter(kSteel, 0.1f), 2.2f);
    s.Glow({x, tip}, width * 1.0f, look.glow.WithAlpha(0.85f));
    s.InkFlat(Shape::Ellipse({x, tip - 1}, {h + 0.5f, 2.6f}), Lighter(look.glow, 0.55f), 1.3f);
}

void Laser(Pen& s, int level, const KindLook& look) {
    const float hub = Lv(level, {23, 24, 25, 26, 28});
    const float tip = Lv(level, {64, 69, 74, 78, 82});
    const float width = Lv(level, {12, 13, 14, 15, 16});
    if (level >= 3)  // capacitors either side, their lights on
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (hub + 1);
            s.Ink(Capsule(x, -hub * 0.8f, hub * 0.7f, 5), Darker(kGunmetal, 0.05f), 2);
            for (float y : {-hub * 0.4f, 0.0f, hub * 0.4f}) s.Fill(Shape::Circle({x, y}, 1.7f), look.glow);
        }
    s.Ink(Shape::Circle({0, 0}, hub), look.paint);
    if (level >= 4)
        for (float side : {-1.0f, 1.0f}) LensTube(s, side * 15, hub * 0.4f, tip - 18, 9, 2, look);
    LensTube(s, 0, 4, tip, width, level + 2, look);
    s.Stroke(Shape::Circle({0, 0}, hub * 0.74f), 2.2f, look.band);
    s.InkFlat(Shape::Circle({0, -5}, hub * 0.4f), Darker(look.paint, 0.35f), 1.6f);
    s.Fill(Shape::Circle({0, -5}, hub * 0.16f), look.glow);
    if (level >= 1) Rivets(s, {-hub * 0.6f, -hub * 0.62f}, {hub * 0.6f, -hub * 0.62f}, 2 + level);
}

// --- Rocket.

void RocketPod(Pen& s, float x0, int columns, float front, const KindLook& look, bool gold) {
    const float pitch = 8.4f, half = columns * pitch * 0.5f + 3;
    s.Ink(Box({x0 - half, -18}, {x0 + half, front}, 3), Darker(look.paint, 0.08f), 2.6f);
    s.Fill(Box({x0 - half + 1.5f, -16}, {x0 + half - 1.5f, -11}, 0), kYellow);  // hazard band
    for (float x = x0 - half + 3; x < x0 + half - 2; x += 5)
        s.Fill(Shape::Line({x, -16}, {x + 3, -11}, 1.6f), kInk);
    for (int i = 0; i < columns; ++i) {
        const float x = x0 + (static_cast<float>(i) - (columns - 1) * 0.5f) * pitch;
        s.Fill(Box({x - 3.8f, -8}, {x + 3.8f, front - 2}, 1.5f), Darker(kInk, 0.1f));  // the rail
        s.InkFlat(Capsule(x, -6, front + 3, 3), kBone, 1.2f);
        s.Fill(Shape::Line({x - 0.8f, -3}, {x - 0.8f, front}, 0.9f), kWhite);
        const Color nose = gold ? kGold : kRed;
        s.InkFlat(Shape::Polygon({{x - 3.3f, front + 2},
                                  {x + 3.3f, front + 2},
                                  {x + 1.7f, front + 9},
                                  {x, front + 11},
                                  {x - 1.7f, front + 9}}),
                  nose, 1.2f);
    }
}

void Rocket(Pen& s, int level, const KindLook& look) {
    const float hub = Lv(level, {23, 24, 25, 26, 28});
    const float front = Lv(level, {44, 50, 56, 60, 66});
    s.Ink(Box({-hub, -hub}, {hub, hub * 0.6f}, 7), look.paint);
    if (level >= 3) {
        const int cols = level >= 4 ? 3 : 2;
        const float off = cols * 4.2f + 5;
        for (float side : {-1.0f, 1.0f}) RocketPod(s, side * off, cols, front, look, level >= 4);
        s.Ink(Box({-5, -hub + 2}, {5, 8}, 2), Darker(look.paint, 0.15f), 2);  // the yoke between the pods
    } else {
        RocketPod(s, 0, level + 2, front, look, false);
    }
    if (level >= 2) {  // the radar on the back of the turret
        s.Ink(Box({-9, -hub - 7}, {9, -hub + 4}, 3), Darker(look.paint, 0.2f), 2);
        s.Glow({0, -hub - 1}, 6, kLime.WithAlpha(0.7f));
        s.Fill(Shape::Circle({0, -hub - 1}, 2), Lighter(kLime, 0.5f));
    }
}

// --- Burn fire.

void FuelTank(Pen& s, float x, float y0, float y1, const KindLook& look) {
    s.Ink(Capsule(x, y0, y1, 6.5f), kRed, 2.4f);
    const float band = (y0 + y1) * 0.5f;
    s.Fill(Box({x - 6.2f, band - 2.5f}, {x + 6.2f, band + 2.5f}, 0), look.band);
    for (float t = x - 6; t < x + 6; t += 4)
        s.Fill(Shape::Line({t, band - 2.5f}, {t + 2, band + 2.5f}, 1.4f), kInk);
    s.InkFlat(Shape::Circle({x, y0 + 4.5f}, 2.6f), kSteel, 1.2f);  // the filler cap
}

void FlameNozzle(Pen& s, float x, float y0, float tip, float width, const KindLook& look) {
    const float h = width * 0.5f;
    s.Ink(Box({x - h, y0}, {x + h, tip - 8}, 2), Lighter(kSteel, 0.1f), 2.4f);
    s.Fill(Box({x - h + 1.4f, tip - 20}, {x + h - 1.4f, tip - 9}, 1),
           s.Linear({x, tip - 20}, Lighter(kSteel, 0.1f), {x, tip - 9}, Color::Hex(0x8a5a6a)));  // heat tint
    for (float y = y0 + 5; y < tip - 22; y += 6)                                                 // grip rings
        s.Fill(Shape::Line({x - h + 1, y}, {x + h - 1, y}, 1.6f), Darker(kSteel, 0.3f));
    // The flared tip and its pilot flame.
    s.InkFlat(
        Shape::Polygon(
            {{x - h - 0.5f, tip - 10}, {x + h + 0.5f, tip - 10}, {x + h + 3.5f, tip}, {x - h - 3.5f, tip}}),
        Lighter(kSteel, 0.05f), 2);
    s.Glow({x, tip + 2}, width * 1.2f, look.glow.WithAlpha(0.85f));
    s.Fill(Shape::Polygon(
               {{x - 2.6f, tip - 1}, {x + 2.6f, tip - 1}, {x + 1, tip + 5}, {x, tip + 8}, {x - 1, tip + 5}}),
           Lighter(kYellow, 0.5f));
    s.Fill(Shape::Ellipse({x, tip - 0.5f}, {h + 1.5f, 1.6f}), kInk);
}

void BurnFire(Pen& s, int level, const KindLook& look) {
    const float hub = Lv(level, {22, 23, 24, 25, 27});
    const float tip = Lv(level, {62, 68, 73, 77, 80});
    const float width = Lv(level, {12, 13, 14, 12, 12});
    const int tanks = level >= 4 ? 3 : level >= 2 ? 2 : 1;
    const float spacing = 12.5f;
    for (int i = 0; i < tanks; ++i) {
        const float x = (static_cast<float>(i) - (tanks - 1) * 0.5f) * spacing;
        s.Fill(Shape::Polyline({{x, -hub - 4}, {x * 0.5f + 6, -hub * 0.2f}, {x * 0.3f + 8, 6}}, 3), kRubber);
        FuelTank(s, x, -hub - 16, -hub + 6, look);
    }
    s.Ink(Shape::Circle({0, 0}, hub), look.paint);
    s.Stroke(Shape::Circle({0, 0}, hub * 0.72f), 2.2f, look.band);
    // The gun body in front of the turret, then the nozzle or nozzles.
    const float bodyHalf = level >= 3 ? 17.0f : 10.0f;
    s.Ink(Box({-bodyHalf, 2}, {bodyHalf, hub + 10}, 4), Darker(look.paint, 0.25f), 2.6f);
    if (level >= 3) {
        for (float side : {-1.0f, 1.0f})
            FlameNozzle(s, side * (level >= 4 ? 11.0f : 8.5f), hub, tip - (level >= 4 ? 6 : 0), width, look);
        if (level >= 4) FlameNozzle(s, 0, hub + 4, tip, width, look);
    } else {
        FlameNozzle(s, 0, hub, tip, width, look);
    }
    s.InkFlat(Shape::Circle({0, -4}, hub * 0.38f), Darker(look.paint, 0.3f), 1.6f);
    s.Fill(Shape::Polygon({{-3, -8}, {3, -8}, {1, -2}, {0, 1}, {-1, -2}}), kYellow);  // a flame mark
}

// --- Lightning.

void Orb(Pen& s, Vec2 c, float r, const KindLook& look) {
    s.Glow(c, r * 2.3f, look.glow.WithAlpha(0.9f));
    s.Fill(Shape::Circle(c, r),
           s.Radial(c + Vec2{-r * 0.25f, r * 0.3f}, r * 1.1f, kWhite, Color::Hex(0x7a6cf0)));
    s.Stroke(Shape::Circle(c, r), 1.6f, Color::Hex(0x2c2270));
    s.Fill(Shape::Circle(c + Vec2{-r * 0.35f, r * 0.35f}, r * 0.28f), kWhite);
}

void Lightning(Pen& s, int level, const KindLook& look) {
    const float hub = Lv(level, {23, 24, 25, 26, 28});
    const float tip = Lv(level, {62, 67, 72, 76, 80});
    const float orb = Lv(level, {9, 10, 11, 12, 13.5f});
    const Vec2 orbAt{0, tip - orb};
    std::vector<float> prongs = level >= 4   ? std::vector<float>{-18, -7, 7, 18}
                                : level >= 2 ? std::vector<float>{-14, 0, 14}
                                             : std::vector<float>{-11, 11};
    // The electrodes, from the coil to the orb, with yellow insulators on them.
    for (float x : prongs) {
        const Vec2 root{x * 1.1f, 6}, end{x * 0.55f, orbAt.y - (x == 0 ? orb + 2 : 0)};
        s.Fill(Shape::Line(root, end, 7.0f), kInk);
        s.Fill(Shape::Line(root, end, 4.0f), Lighter(kSteel, 0.2f));
        for (int i = 1; i <= 1 + level / 2; ++i) {
            const Vec2 at = root + (end - root) * (static_cast<float>(i) / (2 + level / 2));
            s.InkFlat(Shape::Ellipse(at, {5.6f, 2.8f}), look.band, 1.2f);
        }
    }
    // The coil: copper windings round a dark core, the kind's yellow round it.
    s.Ink(Shape::Circle({0, 0}, hub), Darker(look.paint, 0.05f));
    s.Fill(Shape::Circle({0, 0}, hub * 0.78f),
           s.Radial({-3, 3}, hub * 0.8f, Color::Hex(0xf0a868), Color::Hex(0x9a5020)));
    for (int i = 1; i <= 4; ++i)
        s.Stroke(Shape::Circle({0, 0}, hub * 0.78f * i / 4.5f), 1.2f, Color::Hex(0x5a2c10));
    s.Stroke(Shape::Circle({0, 0}, hub * 0.78f), 1.8f, kInk);
    Orb(s, {0, 0}, hub * 0.22f, look);
    if (level >= 3)  // discharge rings round the coil
        for (int i = 0; i < 4; ++i) {
            const Vec2 at{std::cos((45 + i * 90.0f) * kDeg2Rad) * hub,
                          std::sin((45 + i * 90.0f) * kDeg2Rad) * hub};
            s.InkFlat(Shape::Circle(at, 3.4f), look.band, 1.2f);
        }
    // The orb and the sparks between it and the electrodes.
    Orb(s, orbAt, orb, look);
    unsigned seed = 17u + static_cast<unsigned>(level) * 31u;
    for (float x : prongs) {
        if (x == 0) continue;
        const Vec2 from{x * 0.55f, orbAt.y}, to = orbAt + Vec2{x > 0 ? orb * 0.7f : -orb * 0.7f, orb * 0.5f};
        const auto pts = Spark(from, to + Vec2{0, orb * 0.4f}, 2, 2.2f, seed++);
        s.Fill(Shape::Polyline(pts, 2.6f), look.glow.WithAlpha(0.6f));
        s.Fill(Shape::Polyline(pts, 1.1f), kWhite);
    }
    if (level >= 4) {  // a spark jumping ahead of the orb
        const auto pts = Spark(orbAt + Vec2{0, orb}, orbAt + Vec2{0, orb + 9}, 2, 2.4f, 99u);
        s.Fill(Shape::Polyline(pts, 2.6f), look.glow.WithAlpha(0.6f));
        s.Fill(Shape::Polyline(pts, 1.1f), kWhite);
    }
}

}  // namespace

Picture BarrelPicture(int kind, int level) {
    Picture pic = Blank(kBarrelPixels);
    Pen s(pic);
    const KindLook& look = LookOf(kind);
    level = std::clamp(level, 0, kLevels - 1);
    switch (kind) {
        case 1:
            Minigun(s, level, look);
            break;
        case 2:
            Slow(s, level, look);
            break;
        case 3:
            Laser(s, level, look);
            break;
        case 4:
            Rocket(s, level, look);
            break;
        case 5:
            BurnFire(s, level, look);
            break;
        default:
            Lightning(s, level, look);
            break;
    }
    AddHalo(pic, kHaloRadius, kHaloAlpha, s.drawn());
    return pic;
}

}  // namespace tf::fcart
