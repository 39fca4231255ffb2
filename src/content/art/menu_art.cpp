/*
 * Paints the menu's map buttons, stars, target marker and avatar frame from flat shapes. Each
 * builder makes a transparent canvas, draws on it through a Sketch and returns it. Coordinates are
 * style pixels from the canvas centre with y upwards, so a 0.8 unit picture spans -80 to 80. Later
 * calls cover earlier ones, so glows and shadows come first and highlights or small details last.
 */
#include "content/art/menu_art.h"

#include "content/art/sketch.h"

namespace tf::art {

using namespace palette;

namespace {

constexpr float kButtonHeight = 0.03f;  // world units the map buttons stand off the board
constexpr float kMarkerHeight = 0.08f;  // the target arrow hovers

void Gloss(Sketch& s, Vec2 centre, Vec2 radii) {
    s.Fill(Shape::Ellipse(centre, radii), s.Linear(centre + Vec2{0, radii.y}, kWhite.WithAlpha(0.5f),
                                                   centre - Vec2{0, radii.y}, kWhite.WithAlpha(0)));
}

// A round map medallion: shadow, rim, shaded face, inner ring, gloss and ink.
void Medallion(Sketch& s, Color face, Color rim) {
    Shape disc = Shape::Circle({0, 2}, 66);
    s.CastShadow(disc, kButtonHeight);
    s.Fill(disc, Darker(rim, 0.15f));
    // The face sits 2 pixels higher than the disc, so the rim shows 5 pixels at the top and 9 at
    // the bottom, like a thick edge seen from above.
    s.Fill(Shape::Circle({0, 4}, 59), s.Radial({-18, 26}, 78, Lighter(face, 0.35f), Darker(face, 0.25f)));
    s.Stroke(Shape::Circle({0, 4}, 50), 2.5f, rim.WithAlpha(0.75f));
    s.Stroke(disc, kOutline * 1.2f, kInk);
    Gloss(s, {-4, 36}, {36, 14});
}

// The shackle is a wide ink arc with a narrower steel one over it, which leaves a dark border. Its
// centre is level with the body's top edge, both 0.45 of `size` above `at`, so the body drawn next
// hides the ends.
void Padlock(Sketch& s, Vec2 at, float size) {
    s.Stroke(Shape::Arc(at + Vec2{0, size * 0.45f}, size * 0.42f, 0, 180, size * 0.2f), kOutline, kInk);
    s.Fill(Shape::Arc(at + Vec2{0, size * 0.45f}, size * 0.42f, 0, 180, size * 0.14f), kSteel);
    s.InkFlat(Shape::RoundedRect(at - Vec2{size * 0.62f, size * 0.6f}, at + Vec2{size * 0.62f, size * 0.45f},
                                 size * 0.15f),
              kGold, 2.2f);
    s.Fill(Shape::Circle(at - Vec2{0, size * 0.08f}, size * 0.13f), kInk);
}

Shape StarAt(Vec2 centre, float radius) {
    return Shape::Star(centre, radius, radius * 0.46f, 5);
}

}  // namespace

Picture MapButtonPicture(MapButtonLook look) {
    Picture pic = SizedPicture(0.8f, 0.8f);
    Sketch s(pic);
    switch (look) {
        case MapButtonLook::locked:
            Medallion(s, kGunmetal, kSteel);
            Padlock(s, {34, -36}, 30);
            break;
        case MapButtonLook::finishNormal:
            Medallion(s, kButton, kGold);
            break;
        case MapButtonLook::finishHard:
            Medallion(s, kOrange, kGold);
            break;
        case MapButtonLook::finishVeryHard:
            Medallion(s, kRed, kGold);
            break;
        case MapButtonLook::target:
            // Drawn before the medallion, which covers its middle and leaves a halo.
            s.Glow({0, 2}, 78, kYellow.WithAlpha(0.6f));
            Medallion(s, kGold, kWhite);
            break;
        case MapButtonLook::soon: {
            // Not there yet: a flat, see-through disc with a dashed rim.
            s.Fill(Shape::Circle({0, 2}, 62), kInk.WithAlpha(0.5f));
            // Twelve dashes of 18 degrees start every 30, leaving gaps of 12; the last runs from
            // 330 to 348.
            for (int i = 0; i < 12; ++i) {
                const float from = 30.0f * static_cast<float>(i);
                s.Fill(Shape::Arc({0, 2}, 58, from, from + 18, 5), kBone.WithAlpha(0.75f));
            }
            break;
        }
    }
    return pic;
}

Picture BonusMapPicture() {
    Picture pic = SizedPicture(0.8f, 0.8f);
    Sketch s(pic);
    s.Glow({0, 2}, 80, kMagenta.WithAlpha(0.45f));
    Medallion(s, kPurple, kGold);
    // A treasure chest.
    s.InkFlat(Shape::RoundedRect({-30, -26}, {30, 6}, 5), kRust, 2.4f);
    s.InkFlat(Shape::Polygon({{-30, 6}, {30, 6}, {24, 26}, {-24, 26}}), Lighter(kRust, 0.15f), 2.4f);
    // The band hides the seam between chest and lid, and the latch then goes over the band.
    s.Fill(Shape::Rect({-30, 0}, {30, 6}), kGold);
    s.InkFlat(Shape::RoundedRect({-7, -8}, {7, 10}, 3), kGold, 2);
    for (Vec2 sparkle : {Vec2{-40, 30}, Vec2{40, 24}, Vec2{30, -40}})
        s.Fill(Shape::Star(sparkle, 9, 3, 4), kYellow);
    return pic;
}

// Stars fill from the left: 3 gives centres at -56, -28 and 0. Zero or less returns an empty
// picture of the same size, and more than 5 draws five.
Picture StarsPicture(int stars) {
    Picture pic = SizedPicture(0.76f, 0.22f);
    Sketch s(pic);
    for (int i = 0; i < 5 && i < stars; ++i) {
        Shape star = StarAt({-56.0f + 28.0f * static_cast<float>(i), 0}, 14);
        s.Fill(star, s.Radial({-4, 6}, 18, Lighter(kStar, 0.4f), Darker(kStar, 0.15f)));
        s.Stroke(star, 2.2f, kInk);
    }
    return pic;
}

// The slots use the same centres as StarsPicture but radius 12 against 14, so an earned star laid
// over the holder at the same scale hides its slot. Change both together.
Picture StarsHolderPicture() {
    Picture pic = SizedPicture(0.8f, 0.26f);
    Sketch s(pic);
    Shape plate = Shape::RoundedRect({-76, -22}, {76, 22}, 22);
    s.CastShadow(plate, kButtonHeight);
    s.Fill(plate, kInk.WithAlpha(0.78f));
    s.Stroke(plate, 2, kPanelRim.WithAlpha(0.5f));
    for (int i = 0; i < 5; ++i)
        s.Fill(StarAt({-56.0f + 28.0f * static_cast<float>(i), 0}, 12), kWhite.WithAlpha(0.18f));
    return pic;
}

Picture TargetArrowPicture() {
    Picture pic = SizedPicture(0.4f, 0.44f);
    Sketch s(pic);
    Shape arrow = Shape::Polygon({{-28, 8}, {-12, 8}, {-12, 38}, {12, 38}, {12, 8}, {28, 8}, {0, -32}});
    s.CastShadow(arrow, kMarkerHeight);
    s.Fill(arrow, s.Linear({0, 38}, Lighter(kYellow, 0.3f), {0, -32}, kOrange));
    s.Stroke(arrow, kOutline, kInk);
    Gloss(s, {-2, 26}, {8, 10});
    return pic;
}

Picture TargetRingPicture() {
    Picture pic = SizedPicture(1.1f, 1.1f);
    Sketch s(pic);
    s.Glow({0, 0}, 108, kYellow.WithAlpha(0.5f));
    // The stroke's inner edge is at 73, so a ring centred on a map button at the same scale stays
    // clear of its disc of radius 66.
    s.Stroke(Shape::Circle({0, 0}, 76), 6, kYellow.WithAlpha(0.9f));
    return pic;
}

Picture FaceFramePicture() {
    Picture pic = SizedPicture(0.5f, 0.5f);
    Sketch s(pic);
    // The pointer goes first so that the white ring covers its inked upper edge. Inside radius 34
    // the frame stays transparent.
    s.InkFlat(Shape::Polygon({{-12, -36}, {12, -36}, {0, -48}}), kWhite, 2);
    s.Stroke(Shape::Circle({0, 4}, 38), 8, kWhite);
    s.Stroke(Shape::Circle({0, 4}, 43), kOutline, kInk);
    return pic;
}

}  // namespace tf::art
