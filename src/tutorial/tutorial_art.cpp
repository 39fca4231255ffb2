#include "tutorial/tutorial_art.h"

#include "content/art/sketch.h"
#include "platform/render/picture_library.h"

namespace tf {

namespace {

using namespace art;
using namespace art::palette;

constexpr Color kGlove = Color::Hex(0xf7f3ea);
constexpr Color kCuff = Color::Hex(0x3f7fe0);

// A gloved hand pointing up and to the left; everything lies right of and below the fingertip,
// which is the pivot. The glow round the tip shows where a tap is asked for on any background.
Picture HandPicture() {
    Picture pic = SizedPicture(0.9f, 0.9f);
    Sketch s(pic);
    s.Glow({0, 0}, 26, kYellow.WithAlpha(0.75f));
    // Drawn pointing straight up around a local frame, then each point turned by -30 degrees.
    const float c = 0.866f, n = 0.5f;
    auto at = [&](float x, float y) { return Vec2{x * c + y * n, -x * n + y * c}; };
    Shape finger = Shape::Polygon({at(-8, -2), at(8, -2), at(9, -46), at(-9, -46)});
    Shape tip = Shape::Circle(at(0, -4), 9);
    Shape palm =
        Shape::Polygon({at(-10, -40), at(30, -40), at(34, -62), at(28, -86), at(-8, -86), at(-16, -62)});
    Shape knuckles = Shape::Polygon({at(8, -44), at(30, -44), at(30, -56), at(8, -56)});
    Shape thumb = Shape::Polygon({at(-10, -52), at(-26, -44), at(-30, -52), at(-14, -68)});
    Shape cuff = Shape::Polygon({at(-10, -84), at(30, -84), at(30, -100), at(-10, -100)});
    s.CastShadow(palm, 0.05f);
    s.Ink(cuff, kCuff);
    s.Ink(thumb, kGlove);
    s.Ink(palm, kGlove);
    s.Ink(finger, kGlove);
    s.Ink(tip, kGlove);
    s.InkFlat(knuckles, Darker(kGlove, 0.08f), 2);
    return pic;
}

// A fat arrow pointing down, in the hand's glow colour, tip at the pivot.
Picture HintPicture() {
    Picture pic = SizedPicture(0.5f, 0.5f);
    Sketch s(pic);
    s.Glow({0, 18}, 22, kYellow.WithAlpha(0.6f));
    Shape arrow = Shape::Polygon({{0, 0}, {16, 18}, {7, 18}, {7, 38}, {-7, 38}, {-7, 18}, {-16, 18}});
    s.CastShadow(arrow, 0.04f);
    s.Ink(arrow, kYellow);
    return pic;
}

}  // namespace

void RegisterTutorialArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    if (!library.Has(kTutorialHandPicture)) library.Register(kTutorialHandPicture, HandPicture);
    if (!library.Has(kTutorialHintPicture)) library.Register(kTutorialHintPicture, HintPicture);
}

}  // namespace tf
