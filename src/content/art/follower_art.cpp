/*
 * Draws small pictures in code: each function sizes a blank picture in world units, paints shapes
 * on it through a Sketch in pixels measured from the centre with y up, and returns it. Later
 * shapes cover earlier ones, so glows and shadows go down first and details last. The functions
 * share no state, and only LandPicture takes an argument that changes its result.
 */
#include "content/art/follower_art.h"

#include <algorithm>
#include <cmath>

#include "content/art/sketch.h"

namespace tf::art {

using namespace palette;

Picture RoadArrowPicture() {
    Picture pic = SizedPicture(0.34f, 0.34f);
    Sketch s(pic);
    // Two chevrons, bright enough to read on every ground, soft enough not to look like a button.
    const Color chevron = kWhite.WithAlpha(0.85f);
    for (const float y : {-14.0f, 12.0f})
        s.InkFlat(Shape::Polygon(
                      {{-24, y - 10}, {0, y + 14}, {24, y - 10}, {24, y - 22}, {0, y + 2}, {-24, y - 22}}),
                  chevron, 2);
    return pic;
}

Picture EntryIndicatorPicture() {
    Picture pic = SizedPicture(0.5f, 0.5f);
    Sketch s(pic);
    s.Glow({0, 0}, 48, kRed.WithAlpha(0.45f));
    s.Ink(Shape::Polygon({{0, 44}, {30, 6}, {13, 6}, {13, -34}, {-13, -34}, {-13, 6}, {-30, 6}}), kOrange);
    s.Fill(Shape::Polygon({{0, 30}, {16, 10}, {-16, 10}}), kYellow);
    return pic;
}

Picture LandPicture(Vec2 size) {
    Picture pic = SizedPicture(size.x, size.y);
    Sketch s(pic);
    const Vec2 half{Px(size.x) / 2 - 4, Px(size.y) / 2 - 4};
    // Sides count as equal when they differ by less than a fifth of the longer one: 1.0 by 0.9
    // gives the turntable, 1.0 by 0.6 the planks.
    if (std::fabs(size.x - size.y) < 0.2f * std::max(size.x, size.y)) {
        s.Ink(Shape::Ellipse({0, 0}, half), Darker(kBone, 0.2f));
        s.Stroke(Shape::Ellipse({0, 0}, half * 0.72f), kDetail, kInk.WithAlpha(0.5f));
        // A spoke shows which way it has turned.
        s.InkFlat(Shape::Rect({0, -6}, {half.x * 0.9f, 6}), kRust, kDetail);
        s.Ink(Shape::Circle({0, 0}, std::min(half.x, half.y) * 0.2f), kGunmetal);
        return pic;
    }
    // The count is the drawn height over 26 pixels, cut to a whole number but at least two; the
    // width is then stretched so the planks fill the height exactly. At 200 px/unit a piece 0.5
    // high draws 92 pixels: 3 planks of about 30.7.
    const int planks = std::max(2, static_cast<int>(half.y * 2 / 26));
    const float width = half.y * 2 / static_cast<float>(planks);
    for (int k = 0; k < planks; ++k) {
        const float y0 = -half.y + width * static_cast<float>(k);
        s.Ink(Shape::RoundedRect({-half.x, y0}, {half.x, y0 + width}, 5),
              k % 2 ? kSand : Darker(kSand, 0.12f));
    }
    for (const float x : {-half.x * 0.7f, half.x * 0.7f})
        s.InkFlat(Shape::Rect({x - 6, -half.y}, {x + 6, half.y}), kRust, kDetail);
    return pic;
}

Picture CartPicture() {
    Picture pic = SizedPicture(0.5f, 0.34f);
    Sketch s(pic);
    s.CastShadow(Shape::RoundedRect({-40, -24}, {40, 24}, 6), 0.05f);
    for (const float x : {-24.0f, 24.0f})
        for (const float y : {-28.0f, 28.0f})
            s.InkFlat(Shape::RoundedRect({x - 9, y - 5}, {x + 9, y + 5}, 3), kRubber);
    s.Ink(Shape::RoundedRect({-40, -24}, {30, 24}, 6), kRust);
    s.InkFlat(Shape::Rect({30, -4}, {48, 4}), Darker(kRust, 0.2f), kDetail);
    s.Ink(Shape::Ellipse({-6, 0}, {22, 14}), Darker(kLime, 0.25f));  // the load
    return pic;
}

Picture BirdsPicture() {
    Picture pic = SizedPicture(0.6f, 0.5f);
    Sketch s(pic);
    for (const Vec2 at : {Vec2{28, 0}, Vec2{-6, 26}, Vec2{-6, -26}, Vec2{-38, 8}}) {
        // Shadow and body repeat the same outline, so a change to one must be made to the other.
        s.CastShadow(
            Shape::Polygon({at + Vec2{8, 0}, at + Vec2{-8, 14}, at + Vec2{-4, 0}, at + Vec2{-8, -14}}), 0.5f);
        s.InkFlat(Shape::Polygon({at + Vec2{8, 0}, at + Vec2{-8, 14}, at + Vec2{-4, 0}, at + Vec2{-8, -14}}),
                  Darker(kWhite, 0.1f), kDetail);
    }
    return pic;
}

}  // namespace tf::art
