#include "content/art/base_art.h"

#include "content/art/sketch.h"

namespace tf::art {

using namespace palette;

namespace {

constexpr float kWallHeight = 0.08f;  // world units the walls stand off the ground
constexpr float kTowerHeight = 0.12f;
constexpr Color kStone = Color::Hex(0xb9b3a4);
constexpr Color kWood = Color::Hex(0x9a6a42);

// A round tower with its crenellated top, `r` pixels across its wall.
void Tower(Sketch& s, Vec2 c, float r) {
    Shape tower = Shape::Circle(c, r);
    s.CastShadow(tower, kTowerHeight);
    s.Fill(tower,
           s.Radial(c + Vec2{-r * 0.3f, r * 0.3f}, r * 1.2f, Lighter(kStone, 0.25f), Darker(kStone, 0.25f)));
    s.Fill(Shape::Ring(c, r * 0.55f, r * 0.72f), Darker(kStone, 0.35f));
    s.Fill(Shape::Circle(c, r * 0.55f), Darker(kStone, 0.1f));
    s.Stroke(tower, kOutline, kInk);
}

// A flag on its pole, the pole's foot at `foot`.
void Flag(Sketch& s, Vec2 foot, Color cloth) {
    const Vec2 top = foot + Vec2{0, 44};
    s.Fill(Shape::Line(foot, top, 3), kInk);
    Shape flag = Shape::Polygon({top, top + Vec2{30, -8}, top + Vec2{0, -17}});
    s.Fill(flag, s.Linear(top, Lighter(cloth, 0.25f), top + Vec2{30, -8}, Darker(cloth, 0.15f)));
    s.Stroke(flag, 2, kInk);
}

}  // namespace

Picture FortPicture() {
    Picture pic = SizedPicture(1.0f, 1.0f);
    Sketch s(pic);
    // The curtain wall round a yard, its walk a darker band inside.
    Shape wall = Shape::RoundedRect({-66, -58}, {66, 50}, 10);
    s.CastShadow(wall, kWallHeight);
    s.Fill(wall, s.Linear({0, 50}, Lighter(kStone, 0.15f), {0, -58}, Darker(kStone, 0.2f)));
    s.Fill(Shape::RoundedRect({-52, -44}, {52, 36}, 6), Darker(kSand, 0.05f));
    s.Stroke(Shape::RoundedRect({-52, -44}, {52, 36}, 6), 2, Darker(kStone, 0.45f));
    for (float x = -56; x <= 56; x += 14) {
        s.Fill(Shape::Rect({x - 4, 44}, {x + 4, 50}), Darker(kStone, 0.3f));
        s.Fill(Shape::Rect({x - 4, -58}, {x + 4, -52}), Darker(kStone, 0.3f));
    }
    s.Stroke(wall, kOutline, kInk);
    // The keep with its red roof, like the houses around.
    Shape keep = Shape::Rect({-26, -18}, {26, 24});
    s.CastShadow(keep, kTowerHeight);
    s.Fill(Shape::Rect({-26, 3}, {26, 24}), Lighter(kRed, 0.12f));
    s.Fill(Shape::Rect({-26, -18}, {26, 3}), Darker(kRed, 0.18f));
    s.Fill(Shape::Line({-26, 3}, {26, 3}, kOutline), Darker(kRed, 0.4f));
    s.Stroke(keep, kOutline, kInk);
    // The gate in the front wall, open to the road.
    Shape gate = Shape::RoundedRect({-14, -62}, {14, -40}, 6);
    s.Fill(gate, Darker(kWood, 0.35f));
    for (float x : {-7.0f, 0.0f, 7.0f}) s.Fill(Shape::Line({x, -60}, {x, -42}, 1.5f), Darker(kWood, 0.6f));
    s.Stroke(gate, 2.5f, kInk);
    for (Vec2 c : {Vec2{-64, 48}, Vec2{64, 48}, Vec2{-64, -56}, Vec2{64, -56}}) Tower(s, c, 20);
    Flag(s, {0, 24}, kBlue);
    return pic;
}

Picture HarbourPicture() {
    Picture pic = SizedPicture(1.0f, 1.0f);
    Sketch s(pic);
    // The quay: stone along the back, wooden piers reaching into the water.
    Shape quay = Shape::RoundedRect({-72, -8}, {72, 56}, 8);
    s.CastShadow(quay, kWallHeight);
    s.Fill(quay, s.Linear({0, 56}, Lighter(kStone, 0.15f), {0, -8}, Darker(kStone, 0.2f)));
    s.Stroke(quay, kOutline, kInk);
    for (float x : {-46.0f, 0.0f, 46.0f}) {
        Shape pier = Shape::Rect({x - 12, -66}, {x + 12, -6});
        s.CastShadow(pier, 0.03f);
        s.Fill(pier, kWood);
        for (float y = -60; y < -8; y += 10)
            s.Fill(Shape::Line({x - 12, y}, {x + 12, y}, 1.5f), Darker(kWood, 0.35f));
        s.Stroke(pier, 2.5f, kInk);
        for (float side : {-1.0f, 1.0f})
            s.InkFlat(Shape::Circle({x + side * 12, -64}, 4), Darker(kWood, 0.3f), 2);
    }
    // The warehouse on the quay, and the harbour light at its end.
    Shape shed = Shape::Rect({-54, 12}, {14, 50});
    s.CastShadow(shed, kTowerHeight);
    s.Fill(Shape::Rect({-54, 31}, {14, 50}), Lighter(kBlue, 0.1f));
    s.Fill(Shape::Rect({-54, 12}, {14, 31}), Darker(kBlue, 0.2f));
    s.Fill(Shape::Line({-54, 31}, {14, 31}, kOutline), Darker(kBlue, 0.45f));
    s.Stroke(shed, kOutline, kInk);
    Shape light = Shape::Circle({46, 30}, 18);
    s.CastShadow(light, kTowerHeight * 1.5f);
    s.Fill(light, kWhite);
    s.Fill(Shape::Ring({46, 30}, 9, 14), kRed);
    s.Stroke(light, kOutline, kInk);
    s.Glow({46, 30}, 16, kYellow.WithAlpha(0.6f));
    s.Fill(Shape::Circle({46, 30}, 5), kYellow);
    Flag(s, {-62, 50}, kRed);
    return pic;
}

}  // namespace tf::art
