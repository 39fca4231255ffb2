/*
 * Paints the interface pictures, one per function, through a Sketch whose origin is the centre of
 * a new transparent picture. Coordinates are pixels: a width of 0.28 units at 200 px/unit gives 56
 * px, so x runs from -28 to 28 there. Later calls cover earlier ones, so a shadow or glow goes
 * down before the body, and details and outlines go over it. The functions share only constants
 * and the two helpers for the gloss and the coin body.
 */
#include "content/art/ui_art.h"

#include <cmath>
#include <vector>

#include "content/art/sketch.h"

namespace tf::art {

using namespace palette;

namespace {

constexpr float kIconHeight = 0.02f;  // world units the icons stand off the screen
constexpr float kPanelHeight = 0.05f;

// A glossy highlight across the top of an icon: a pale ellipse fading downwards.
void Gloss(Sketch& s, Vec2 centre, Vec2 radii) {
    // Both ends of the gradient are white and only the alpha falls, so the face colour shows
    // through without a grey tint.
    s.Fill(Shape::Ellipse(centre, radii), s.Linear(centre + Vec2{0, radii.y}, kWhite.WithAlpha(0.55f),
                                                   centre - Vec2{0, radii.y}, kWhite.WithAlpha(0)));
}

// A coin: shadow, rim, face, an inner ring and the gloss; the emblem is the caller's.
void CoinFace(Sketch& s, Color face, Color rim) {
    Shape coin = Shape::Circle({0, 1}, 22);
    s.CastShadow(coin, kIconHeight);
    s.Fill(coin, rim);
    // The face is 2 px higher and 2 px smaller in radius than the coin: both tops meet at y = 23,
    // while 4 px of rim show at the bottom, as the coin's thickness.
    s.Fill(Shape::Circle({0, 3}, 20), s.Radial({-6, 10}, 26, Lighter(face, 0.35f), face));
    s.Stroke(Shape::Circle({0, 3}, 14.5f), 2, rim);
    s.Stroke(coin, kOutline, kInk);
    Gloss(s, {-3, 13}, {12, 6});
}

}  // namespace

Picture HeartPicture() {
    Picture pic = SizedPicture(0.28f, 0.26f);
    Sketch s(pic);
    std::vector<Vec2> outline;
    for (int i = 0; i < 72; ++i) {
        // 72 steps of 5 degrees round a closed curve; the start point is not repeated at the end.
        float t = 2 * kPi * i / 72;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Scaled by 1.35 and raised 2 px to fill the picture: the notch (t = 0, y = 5) lands at
        // 8.75 and the tip (t = pi, y = -17) at -20.95.
        outline.push_back({x * 1.35f, y * 1.35f + 2});
    }
    Shape heart = Shape::Polygon(outline);
    s.CastShadow(heart, kIconHeight);
    s.Fill(heart, s.Radial({-8, 10}, 30, Lighter(kHeart, 0.3f), Darker(kHeart, 0.2f)));
    s.Stroke(heart, kOutline, kInk);
    Gloss(s, {-9, 10}, {7, 5});
    return pic;
}

Picture CoinPicture() {
    Picture pic = SizedPicture(0.26f, 0.26f);
    Sketch s(pic);
    CoinFace(s, kCoin, kCoinDark);
    // Drawn after CoinFace, so the emblem lies over the gloss.
    s.Fill(Shape::Star({0, 3}, 9, 4, 4, 90), kCoinDark);
    return pic;
}

Picture GcoinPicture() {
    Picture pic = SizedPicture(0.26f, 0.26f);
    Sketch s(pic);
    CoinFace(s, kGem, kGemDark);
    // A "G": an open ring with its bar turned in.
    s.Fill(Shape::Arc({0, 3}, 8, 40, 330, 4), kWhite);
    // The bar ends in the ring's 70 degree gap, between 330 and 40.
    s.Fill(Shape::Line({1.5f, 1.5f}, {7, 1.5f}, 3.5f), kWhite);
    return pic;
}

Picture StarPicture(bool earned) {
    Picture pic = SizedPicture(0.4f, 0.4f);
    Sketch s(pic);
    Shape star = Shape::Star({0, 1}, 36, 16, 5);
    if (earned) {
        s.CastShadow(star, kIconHeight);
        s.Fill(star, s.Radial({-6, 10}, 40, Lighter(kStar, 0.45f), Darker(kStar, 0.15f)));
        s.Fill(Shape::Star({0, 1}, 20, 9, 5), Lighter(kStar, 0.3f));
    } else {
        // The unearned star is translucent and casts no shadow, so it reads as an empty place; its
        // outline is paler too.
        s.Fill(star, kInk.WithAlpha(0.45f));
    }
    s.Stroke(star, kOutline, earned ? kInk : Lighter(kInk, 0.45f));
    return pic;
}

Picture PanelPicture() {
    Picture pic = SizedPicture(3.2f, 2.2f);
    Sketch s(pic);
    Shape panel = Shape::RoundedRect({-300, -200}, {300, 206}, 36);
    s.CastShadow(panel, kPanelHeight);
    s.Fill(panel, s.Linear({0, 206}, Lighter(kPanel, 0.12f), {0, -200}, Darker(kPanel, 0.2f)));
    s.Stroke(Shape::RoundedRect({-286, -186}, {286, 192}, 26), 2, kPanelRim.WithAlpha(0.35f));
    s.Stroke(panel, 8, kPanelRim);
    // Half of the 8 px rim lies outside the panel, so the ink follows 4 px further out: 300
    // becomes 304, and the corner radius 36 becomes 40.
    s.Stroke(Shape::RoundedRect({-304, -204}, {304, 210}, 40), kOutline, kInk);
    return pic;
}

Picture ButtonPicture(Color colour) {
    Picture pic = SizedPicture(1.6f, 0.56f);
    Sketch s(pic);
    Shape lip = Shape::RoundedRect({-150, -46}, {150, 44}, 34);
    // The face sits above the lip, whose lowest 8 px (-46 to -38) stay visible as the button's
    // thick lower edge.
    Shape face = Shape::RoundedRect({-150, -38}, {150, 48}, 34);
    s.CastShadow(lip, kIconHeight);
    s.Fill(lip, Darker(colour, 0.4f));
    s.Fill(face, s.Linear({0, 48}, Lighter(colour, 0.25f), {0, -38}, Darker(colour, 0.1f)));
    Gloss(s, {0, 28}, {126, 14});
    // One outline spans both shapes, from the lip's bottom at -46 to the face's top at 48.
    s.Stroke(Shape::RoundedRect({-150, -46}, {150, 48}, 34), kOutline * 1.3f, kInk);
    return pic;
}

Picture AlarmPicture() {
    Picture pic = SizedPicture(0.48f, 0.44f);
    Sketch s(pic);
    // Radius 44 is half the picture's 88 px height, so the light has faded out where the picture
    // ends.
    s.Glow({0, 0}, 44, kRed.WithAlpha(0.55f));
    Shape sign = Shape::Polygon({{0, 34}, {34, -26}, {-34, -26}});
    s.Fill(sign, s.Linear({0, 34}, Lighter(kYellow, 0.2f), {0, -26}, kOrange));
    s.Stroke(sign, 7, kRed);
    // The red stroke reaches 3.5 px past the sign, which puts the ink's base at -26 - 3.5 = -29.5.
    s.Stroke(Shape::Polygon({{0, 40}, {39, -29.5f}, {-39, -29.5f}}), kOutline, kInk);
    s.Fill(Shape::Line({0, 16}, {0, -6}, 8), kInk);
    s.Fill(Shape::Circle({0, -16}, 4.5f), kInk);
    return pic;
}

Picture BoatIconPicture() {
    Picture pic = SizedPicture(0.4f, 0.4f);
    Sketch s(pic);
    Shape badge = Shape::Circle({0, 1}, 34);
    s.CastShadow(badge, kIconHeight);
    s.Fill(badge, s.Radial({-8, 12}, 40, Lighter(kBlue, 0.3f), Darker(kBlue, 0.25f)));
    // The waves are the bottoms of large circles: for y = -14 the centre is at 26 and the lowest
    // point at 26 - 44 = -18. They come before the hull, which covers them where they meet.
    for (float y : {-14.0f, -22.0f})
        s.Fill(Shape::Arc({0, y + 40}, 44, 240, 300, 2.5f), kWhite.WithAlpha(0.7f));
    s.InkFlat(Shape::Polygon({{-22, -2}, {24, -2}, {16, -12}, {-16, -12}}), kWhite, 2);
    s.InkFlat(Shape::Rect({-10, -2}, {8, 8}), kHull, 2);
    s.InkFlat(Shape::Rect({-4, 8}, {2, 16}), kRed, 2);
    s.Stroke(badge, kOutline, kInk);
    return pic;
}

}  // namespace tf::art
