/*
 * Paints each particle and marker picture afresh on every call, back to front, so later fills
 * cover earlier ones. The builders share no state.
 */
#include "content/art/effect_art.h"

#include "content/art/sketch.h"

namespace tf::art {

using namespace palette;

Picture SparkPicture() {
    Picture pic = SizedPicture(0.16f, 0.16f);
    Sketch s(pic);
    s.Glow({0, 0}, 15, Color(1, 0.95f, 0.8f, 0.8f));
    s.Fill(Shape::Star({0, 0}, 15, 2.5f, 4), Color(1, 1, 0.92f, 1));
    s.Fill(Shape::Circle({0, 0}, 3.5f), kWhite);
    return pic;
}

Picture SmokePicture() {
    Picture pic = SizedPicture(0.32f, 0.32f);
    Canvas c(pic);
    const Color puff(0.9f, 0.9f, 0.9f, 0.7f);
    // Canvas measures from the picture's corner, where Sketch measures from its centre, so {32,
    // 32} is the middle of this 64-pixel square.
    for (Vec2 p : {Vec2{32, 32}, Vec2{24, 37}, Vec2{40, 36}, Vec2{33, 24}})
        c.Shadow(Shape::Circle(p, 9), {0, 0}, 16, puff);
    return pic;
}

Picture DebrisPicture() {
    Picture pic = SizedPicture(0.12f, 0.12f);
    Sketch s(pic);
    s.Ink(Shape::Polygon({{-9, -4}, {-2, -9}, {8, -6}, {9, 3}, {1, 9}, {-7, 5}}), kGunmetal, 2);
    s.Fill(Shape::Line({-4, -3}, {4, 4}, kDetail), kSteel);
    return pic;
}

Picture RangeRingPicture(Color colour) {
    Picture pic(kRingPixels, kRingPixels);
    pic.pixelsPerUnit = kRingPixelsPerUnit;
    Sketch s(pic);
    // kOuter is 256 pixels, one world unit: the coloured band spans 251 to 256 and the dark line
    // inside it 249.5 to 251, so both thicken as the picture is scaled up.
    constexpr float kOuter = kRingPixels * 0.5f, kWidth = 5;
    s.Fill(Shape::Circle({0, 0}, kOuter - 1),
           s.Radial({0, 0}, kOuter, colour.WithAlpha(0.04f), colour.WithAlpha(0.18f)));
    s.Fill(Shape::Ring({0, 0}, kOuter - kWidth, kOuter), colour.WithAlpha(0.9f));
    s.Fill(Shape::Ring({0, 0}, kOuter - kWidth - 1.5f, kOuter - kWidth), kInk.WithAlpha(0.35f));
    return pic;
}

}  // namespace tf::art
