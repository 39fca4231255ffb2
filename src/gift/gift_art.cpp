/*
 * Draws the gift button's two pictures in code and registers their drawing functions by name. Each
 * function sizes a Picture and paints it through a Sketch from back to front, so a later fill
 * covers an earlier one. Registration hands over the functions themselves rather than finished
 * pictures.
 */
#include "gift/gift_art.h"

#include "content/art/sketch.h"
#include "platform/render/picture_library.h"

namespace tf {

namespace {

using namespace art;
using namespace art::palette;

// Shared by both shadows, so that box and lid seem to sit at the same height.
constexpr float kButtonHeight = 0.02f;

Picture GiftBoxPicture() {
    Picture pic = SizedPicture(0.6f, 0.6f);
    Sketch s(pic);
    Shape box = Shape::RoundedRect({-40, -48}, {40, 14}, 6);
    Shape lid = Shape::RoundedRect({-48, 10}, {48, 30}, 6);
    // Both shadows come before the first fill; cast later, the lid's shadow would darken the
    // finished box.
    s.CastShadow(box, kButtonHeight);
    s.CastShadow(lid, kButtonHeight);
    s.Fill(box, s.Linear({0, 14}, Lighter(kRed, 0.15f), {0, -48}, Darker(kRed, 0.25f)));
    s.Fill(lid, s.Linear({0, 30}, Lighter(kRed, 0.3f), {0, 10}, kRed));
    // The ribbon, crosswise over box and lid.
    s.Fill(Shape::Rect({-9, -48}, {9, 30}), s.Linear({-9, 0}, kGold, {9, 0}, Lighter(kGold, 0.35f)));
    s.Fill(Shape::Rect({-48, 16}, {48, 24}), Lighter(kGold, 0.2f));
    // Outlines follow the ribbon, whose ends reach the box and lid edges and would otherwise paint
    // over them.
    s.Stroke(box, kOutline, kInk);
    s.Stroke(lid, kOutline, kInk);
    // The bow: two loops and a knot.
    Shape left = Shape::Ellipse({-16, 40}, {16, 10}).Rotated(25, {-16, 40});
    // Mirrors the left loop: the centre's x and the angle change sign together.
    Shape right = Shape::Ellipse({16, 40}, {16, 10}).Rotated(-25, {16, 40});
    s.Ink(left, kGold);
    s.Ink(right, kGold);
    s.InkFlat(Shape::Circle({0, 33}, 7), Lighter(kGold, 0.25f));
    s.Fill(Shape::Ellipse({-22, 4}, {10, 5}), kWhite.WithAlpha(0.35f));
    return pic;
}

Picture GiftBadgePicture() {
    Picture pic = SizedPicture(0.2f, 0.2f);
    Sketch s(pic);
    Shape badge = Shape::Circle({0, 0}, 16);
    s.Fill(badge, s.Radial({-4, 5}, 18, Lighter(kRed, 0.35f), Darker(kRed, 0.1f)));
    s.Stroke(badge, 2.5f, kWhite);
    s.Fill(Shape::Line({0, 9}, {0, -1}, 4.5f), kWhite);
    s.Fill(Shape::Circle({0, -7}, 2.6f), kWhite);
    return pic;
}

}  // namespace

void RegisterGiftArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    if (!library.Has("gift.box")) library.Register("gift.box", GiftBoxPicture);
    if (!library.Has("gift.badge")) library.Register("gift.badge", GiftBadgePicture);
}

}  // namespace tf
