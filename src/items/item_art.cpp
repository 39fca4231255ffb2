/*
 * Draws the item pictures in code and registers them by name in the shared picture library.
 * Entries pairs each name with a builder function, and RegisterItemArt hands those builders over;
 * the beam gun's loading pictures are registered one by one when their names are asked for. Icon
 * builders draw on a canvas supplied by Icon, while the other builders make their own. Body
 * helpers take a radius, so an icon and its field picture can share one drawing. Paint order
 * matters throughout, since later shapes cover earlier ones.
 */
#include "items/item_art.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "content/art/hud_art.h"
#include "content/art/sketch.h"
#include "platform/render/picture_library.h"

namespace tf {
namespace art {
namespace {

using namespace palette;

constexpr float kIconHeight = 0.02f;  // icons stand a little off their card

// Takes degrees, measured counterclockwise from +x, and gives an offset from the origin: 0 is
// right and 90 is straight up, so Polar(90, 36) is about (0, 36). Add a centre to the result to
// place it elsewhere.
Vec2 Polar(float deg, float r) {
    const float a = deg * kPi / 180;
    return {std::cos(a) * r, std::sin(a) * r};
}

// --- The bar.

Picture CardPicture() {
    Picture pic = SizedPicture(0.58f, 0.58f);
    Sketch s(pic);
    Shape card = Shape::RoundedRect({-52, -52}, {52, 52}, 14);
    s.CastShadow(card, 0.02f);
    // The face runs from light at the top to dark at the bottom, and the smaller panel laid over
    // it is lit from its upper left. The dark outline comes last so that no fill eats into it.
    s.Fill(card, s.Linear({0, 52}, Lighter(kPanel, 0.18f), {0, -52}, Darker(kPanel, 0.3f)));
    s.Fill(Shape::RoundedRect({-44, -44}, {44, 44}, 10),
           s.Radial({-10, 14}, 60, Lighter(kPanel, 0.05f).WithAlpha(0.9f), Darker(kPanel, 0.45f)));
    s.Stroke(Shape::RoundedRect({-46, -46}, {46, 46}, 11), 1.6f, kPanelRim.WithAlpha(0.35f));
    s.Stroke(card, kOutline, kInk);
    return pic;
}

Picture HandlePicture(bool opens) {
    Picture pic = SizedPicture(0.40f, 0.58f);
    Sketch s(pic);
    Shape tab = Shape::RoundedRect({-34, -52}, {34, 52}, 16);
    s.CastShadow(tab, 0.02f);
    s.Fill(tab, s.Linear({0, 52}, Lighter(kButton, 0.2f), {0, -52}, Darker(kButton, 0.35f)));
    s.Stroke(Shape::RoundedRect({-28, -46}, {28, 46}, 12), 1.6f, kWhite.WithAlpha(0.35f));
    s.Stroke(tab, kOutline, kInk);
    // Multiplying each x by d mirrors the chevrons about the centre. When opens is true, the tips
    // lie at x = -2 and 16 and point right; otherwise they lie at 2 and -16 and point left.
    const float d = opens ? 1.0f : -1.0f;
    for (float x : {-10.0f, 8.0f}) {
        Shape chevron = Shape::Polyline({{x * d - 8 * d, 18}, {x * d + 8 * d, 0}, {x * d - 8 * d, -18}}, 7);
        s.InkFlat(chevron, kWhite, 2.2f);
    }
    return pic;
}

Picture GiftPicture() {
    Picture pic = SizedPicture(0.26f, 0.26f);
    Sketch s(pic);
    Shape box = Shape::RoundedRect({-18, -20}, {18, 8}, 3);
    Shape lid = Shape::RoundedRect({-21, 6}, {21, 15}, 3);
    s.Ink(box, kRed);
    s.Ink(lid, Lighter(kRed, 0.15f));
    // One ribbon spans from the bottom of the box to the top of the lid, so it has to be painted
    // after both. The two bow loops turn by opposite angles about their own centres, which keeps
    // them symmetric.
    s.Fill(Shape::Rect({-4, -20}, {4, 15}), kGold);
    s.Stroke(Shape::Rect({-4, -20}, {4, 15}), 1.5f, kInk);
    s.InkFlat(Shape::Ellipse({-8, 20}, {8, 5}).Rotated(20, {-8, 20}), kGold, 2);
    s.InkFlat(Shape::Ellipse({8, 20}, {8, 5}).Rotated(-20, {8, 20}), kGold, 2);
    return pic;
}

// --- Icons, drawn inside a 88 px square around the centre.

Picture Icon(const std::function<void(Sketch&)>& draw) {
    // A size of 0.44 gives the 88 px square, so drawing functions should stay within about 44 px
    // of the origin on each side.
    Picture pic = SizedPicture(0.44f, 0.44f);
    Sketch s(pic);
    draw(s);
    return pic;
}

// Every position and radius is a fraction of r, so the mine keeps its proportions at any size;
// only the line widths are fixed. The icon uses 34 and the field picture 28.
void MineBody(Sketch& s, float r) {
    Shape disc = Shape::Circle({0, 0}, r);
    s.Fill(disc, s.Radial({-r * 0.3f, r * 0.35f}, r * 1.3f, Lighter(kOlive, 0.25f), Darker(kOlive, 0.45f)));
    s.Stroke(disc, kOutline, kInk);
    s.Stroke(Shape::Circle({0, 0}, r * 0.72f), kDetail, Darker(kOlive, 0.55f));
    // Six bolts sit 60 degrees apart, starting at 30. With r at 34 they are about 29 px from the
    // centre, between the inner ring and the rim.
    for (int i = 0; i < 6; ++i)
        s.InkFlat(Shape::Circle(Polar(30 + 60.0f * i, r * 0.86f), r * 0.07f), kSteel, 1.2f);
    s.Glow({0, 0}, r * 0.6f, kRed.WithAlpha(0.55f));
    s.InkFlat(Shape::Circle({0, 0}, r * 0.24f), kRed, 2);
    s.Fill(Shape::Circle({-r * 0.07f, r * 0.08f}, r * 0.08f), kWhite.WithAlpha(0.8f));
}

// The ball's centre lies r * 0.1 below the origin, which makes room for the cap and fuse above.
// The optional rings share that lowered centre; moving one without the other would set them off
// the ball.
void BombBody(Sketch& s, float r, Color shell, bool rings) {
    Shape ball = Shape::Circle({0, -r * 0.1f}, r);
    s.Fill(ball, s.Radial({-r * 0.35f, r * 0.25f}, r * 1.4f, Lighter(shell, 0.3f), Darker(shell, 0.55f)));
    s.Fill(Shape::Ellipse({-r * 0.38f, r * 0.28f}, {r * 0.26f, r * 0.16f}), kWhite.WithAlpha(0.45f));
    if (rings)
        for (float k : {0.55f, 0.8f})
            s.Stroke(Shape::Circle({0, -r * 0.1f}, r * k), 2.4f, kOrange.WithAlpha(0.7f));
    s.Stroke(ball, kOutline, kInk);
    // The ball's top is at r * 0.9 and the cap starts at r * 0.78, so the cap overlaps the ball.
    // It is inked after the ball's outline to hide the line where they join.
    Shape cap = Shape::RoundedRect({-r * 0.22f, r * 0.78f}, {r * 0.22f, r * 1.08f}, 3);
    s.Ink(cap, kSteel, 2.2f);
    s.Fill(Shape::Arc({r * 0.34f, r * 1.02f}, r * 0.3f, 100, 200, 3.5f), kBone);
}

// Layers go from the widest to the smallest: a glow reaching 1.6 times r, a six-pointed star, then
// a white core. In the reverse order the glow would tint the core.
void Spark(Sketch& s, Vec2 at, float r) {
    s.Glow(at, r * 1.6f, kOrange.WithAlpha(0.85f));
    s.Fill(Shape::Star(at, r, r * 0.45f, 6), kYellow);
    s.Fill(Shape::Circle(at, r * 0.32f), kWhite);
}

void MineIcon(Sketch& s) {
    s.CastShadow(Shape::Circle({0, 0}, 34), kIconHeight);
    MineBody(s, 34);
}

void GrowingBombIcon(Sketch& s) {
    // The test on r picks the opacity: the outer ring of 40 gets 0.5 and the inner one of 33 gets
    // 0.8, so the rings fade outwards.
    for (float r : {40.0f, 33.0f})
        s.Stroke(Shape::Circle({0, -4}, r), 2.5f, kOrange.WithAlpha(r > 36 ? 0.5f : 0.8f));
    s.CastShadow(Shape::Circle({0, -4}, 26), kIconHeight);
    BombBody(s, 26, kRust, true);
    Spark(s, {14, 30}, 9);
}

void FreezeIcon(Sketch& s) {
    s.Glow({0, 0}, 42, kCyan.WithAlpha(0.45f));
    for (int i = 0; i < 6; ++i) {
        // The first arm points straight up and the others follow every 60 degrees. Each arm is 36
        // px long and carries pairs of twigs 18 and 27 px out, turned 45 degrees to either side of
        // it.
        const float a = 90 + 60.0f * i;
        s.InkFlat(Shape::Line({0, 0}, Polar(a, 36), 7), kGlass, 2);
        for (float k : {0.5f, 0.75f})
            for (float side : {-1.0f, 1.0f})
                s.InkFlat(Shape::Line(Polar(a, 36 * k), Polar(a, 36 * k) + Polar(a + side * 45, 12), 5),
                          kGlass, 1.6f);
    }
    // Drawn last to cover the crossing ends of the six arms.
    s.InkFlat(Shape::Circle({0, 0}, 9), kWhite, 2);
}

void DestroyAllIcon(Sketch& s) {
    s.Glow({0, 0}, 44, kRed.WithAlpha(0.5f));
    s.Fill(Shape::Star({0, 0}, 42, 22, 10, 90), s.Radial({0, 0}, 42, kYellow, kOrange));
    s.Stroke(Shape::Star({0, 0}, 42, 22, 10, 90), 2.5f, kInk);
    // A skull in the fire: the item that spares nothing.
    Shape head = Shape::Circle({0, 5}, 17);
    Shape jaw = Shape::RoundedRect({-9, -14}, {9, -4}, 3);
    // Both outlines are stroked before either fill. The bone fills then cover the ink where head
    // and jaw overlap, so the two shapes read as one skull with a line around the outside.
    s.Stroke(head, 3.5f, kInk);
    s.Stroke(jaw, 3.5f, kInk);
    s.Fill(head, kBone);
    s.Fill(jaw, kBone);
    s.Fill(Shape::Circle({-6, 5}, 5), kInk);
    s.Fill(Shape::Circle({6, 5}, 5), kInk);
}

void CannonIcon(Sketch& s) {
    Shape base = Shape::RoundedRect({-30, -32}, {30, -8}, 8);
    s.CastShadow(base, kIconHeight);
    s.Ink(base, kGunmetal);
    // The barrel turns about (0, -14), which is also the centre of the round mount drawn over its
    // lower end. Changing the pivot means moving the mount and the muzzle with it.
    Shape barrel = Shape::RoundedRect({-9, -14}, {9, 34}, 4).Rotated(-35, {0, -14});
    s.Ink(barrel, kSteel);
    s.Ink(Shape::Circle({0, -14}, 15), Lighter(kGunmetal, 0.2f));
    // The upright barrel points at 90 degrees, so turning it by -35 leaves it at 55. It reaches 48
    // px from the pivot, and 50 puts the flash just past its end, near (29, 27).
    const Vec2 muzzle = Vec2{0, -14} + Polar(55, 50);
    s.Glow(muzzle, 20, kOrange.WithAlpha(0.9f));
    s.Fill(Shape::Star(muzzle, 15, 7, 7), kYellow);
    s.Fill(Shape::Circle(muzzle, 5), kWhite);
}

void BeamGunIcon(Sketch& s) {
    // The beam starts at x = -6, inside the gun's body, and is painted first so that the body and
    // the steel collar cover its square end.
    s.Fill(Shape::Line({-6, 8}, {44, 8}, 12), kCyan.WithAlpha(0.6f));
    s.Fill(Shape::Line({-6, 8}, {44, 8}, 5), kWhite);
    Shape body = Shape::RoundedRect({-38, -4}, {0, 20}, 6);
    s.CastShadow(body, kIconHeight);
    s.Ink(body, kGunmetal);
    s.Ink(Shape::RoundedRect({-30, -30}, {-14, -2}, 4), kRubber);
    s.Ink(Shape::RoundedRect({-2, 2}, {12, 14}, 3), kSteel);
    for (float x : {-30.0f, -22.0f, -14.0f}) s.Fill(Shape::Rect({x, 10}, {x + 4, 16}), kCyan);
}

// Builds a four-pointed blade from eight points, with tips every 90 degrees at r and notches at r
// * 0.3. Each notch is 62 degrees past its tip and not the halfway 45, so the points lean to one
// side and the blade looks as if it turns.
Shape BladeShape(float r) {
    std::vector<Vec2> points;
    for (int i = 0; i < 4; ++i) {
        const float a = 90.0f * i;
        points.push_back(Polar(a, r));
        points.push_back(Polar(a + 62, r * 0.3f));
    }
    return Shape::Polygon(points);
}

void PedestalIcon(Sketch& s) {
    Shape stand = Shape::Polygon({{-26, -38}, {26, -38}, {14, -14}, {-14, -14}});
    s.CastShadow(stand, kIconHeight);
    s.Ink(stand, kGunmetal);
    // The blade is built around the origin and then lifted by 12. The glow, the hub and the middle
    // of the gradient use the same (0, 12), so they must move along with it.
    Shape blade = BladeShape(30).Moved({0, 12});
    s.Glow({0, 12}, 36, kMagenta.WithAlpha(0.4f));
    s.Fill(blade, s.Linear({-30, 40}, Lighter(kSteel, 0.45f), {30, -16}, Darker(kSteel, 0.2f)));
    s.Stroke(blade, kOutline, kInk);
    s.InkFlat(Shape::Circle({0, 12}, 7), kMagenta, 2);
}

void ShopIcon(Sketch& s) {
    Shape basket = Shape::Polygon({{-32, 14}, {34, 14}, {24, -16}, {-24, -16}});
    s.CastShadow(basket, kIconHeight);
    // The handle ends at the basket's upper left corner and is drawn before the basket, whose fill
    // and outline then cover the joint.
    s.InkFlat(Shape::Polyline({{-42, 26}, {-32, 26}, {-32, 14}}, 5), kSteel, 2);
    s.Ink(basket, kButton);
    for (float x : {-14.0f, 2.0f, 18.0f})
        s.Stroke(Shape::Line({x, 10}, {x - 2, -12}, 1), 2, Darker(kButton, 0.4f));
    for (float x : {-18.0f, 18.0f}) s.Ink(Shape::Circle({x, -26}, 7), kRubber, 2);
    s.Ink(Shape::Circle({8, 32}, 12), kCoin, 2);
    s.Fill(Shape::Circle({8, 32}, 6), kCoinDark);
}

// --- On the field.

Picture MinePicture() {
    Picture pic = SizedPicture(0.34f, 0.34f);
    Sketch s(pic);
    s.CastShadow(Shape::Circle({0, 0}, 28), 0.01f);
    MineBody(s, 28);
    return pic;
}

// Passes shell and rings on to BombBody. Entries asks for rust with rings, the same look as
// GrowingBombIcon, so the bomb on the field matches its icon.
Picture FieldBombPicture(Color shell, bool rings) {
    Picture pic = SizedPicture(0.40f, 0.40f);
    Sketch s(pic);
    s.CastShadow(Shape::Circle({0, -4}, 28), 0.03f);
    BombBody(s, 28, shell, rings);
    return pic;
}

Picture HudBombPicture() {
    Picture pic = SizedPicture(0.36f, 0.36f);
    Sketch s(pic);
    s.CastShadow(Shape::Circle({0, -4}, 24), 0.03f);
    BombBody(s, 24, kGunmetal, false);
    return pic;
}

Picture SparkPicture() {
    Picture pic = SizedPicture(0.16f, 0.16f);
    Sketch s(pic);
    // The glow reaches 1.6 times 10, or 16 px, which is the half-width of this small canvas; a
    // larger radius would be cut off at the edges.
    Spark(s, {0, 0}, 10);
    return pic;
}

Picture DropRingPicture() {
    Picture pic = SizedPicture(0.8f, 0.8f);
    Sketch s(pic);
    s.Fill(Shape::Circle({0, 0}, 70), kRed.WithAlpha(0.12f));
    s.Stroke(Shape::Circle({0, 0}, 70), 4, kRed.WithAlpha(0.8f));
    for (int i = 0; i < 4; ++i) {
        // The four ticks lie on the diagonals and run from 56 to 78 px, crossing the ring at 70.
        // StrikeMarkerPicture sets its ticks along the axes, which helps tell the two markers
        // apart.
        const float a = 45 + 90.0f * i;
        s.Fill(Shape::Line(Polar(a, 56), Polar(a, 78), 5), kWhite.WithAlpha(0.85f));
    }
    return pic;
}

Picture FxRingPicture() {
    Picture pic(256, 256);
    // 256 px at 256 pixels per unit makes the picture one unit wide, so an object's scale is
    // directly the picture's width in units. The radii of 118 and 122 leave space for the line
    // widths inside the 128 px half-width.
    pic.pixelsPerUnit = 256;
    Sketch s(pic);
    s.Stroke(Shape::Circle({0, 0}, 118), 14, kOrange.WithAlpha(0.45f));
    s.Stroke(Shape::Circle({0, 0}, 122), 5, Lighter(kYellow, 0.4f));
    return pic;
}

Picture FxFlashPicture() {
    Picture pic(256, 256);
    pic.pixelsPerUnit = 256;
    Sketch s(pic);
    // The widest glow has a radius of 128, the half-width of the picture, so it fades out at the
    // border and not before or beyond it. The smaller, brighter glows go on top.
    s.Glow({0, 0}, 128, kOrange.WithAlpha(0.85f));
    s.Glow({0, 0}, 80, kYellow);
    s.Glow({0, 0}, 36, kWhite);
    return pic;
}

// At 100 pixels per unit the wall is 0.7 units wide and 5.4 high. Callers choose the colours: edge
// tints the outer layers, and core the innermost layer and the spots of light.
Picture WallPicture(Color edge, Color core) {
    Picture pic(70, 540);
    pic.pixelsPerUnit = 100;
    Sketch s(pic);
    for (int i = 0; i < 3; ++i) {
        // The half-widths are 35, 25 and 15 with opacities of 0.25, 0.45 and 0.65, so the wall
        // grows denser towards the middle. A corner radius equal to the half-width rounds the ends
        // fully.
        const float w = 35.0f - i * 10;
        s.Fill(Shape::RoundedRect({-w, -270}, {w, 270}, w),
               (i == 2 ? core : edge).WithAlpha(0.25f + 0.2f * i));
    }
    for (int i = 0; i < 18; ++i) {
        // The spots climb from y = -250 to 243 in steps of 29, and x cycles through -9, 0 and 9,
        // which gives a zigzag without random numbers, so the picture comes out the same each
        // time.
        const float y = -250 + i * 29.0f;
        const float x = (i % 3 - 1) * 9.0f;
        s.Glow({x, y}, 14, core.WithAlpha(0.7f));
    }
    return pic;
}

// --- The air strike.

// A twin-engined strike jet seen from above, nose along +y, in style pixels around the centre.
Shape JetShape(float k) {
    // Lists the right half from the nose down to the tail. The first and last points must stay on
    // x = 0, because the mirrored half is joined there.
    const std::vector<Vec2> half = {{0, 100},  {9, 84},   {13, 50},  {16, 22},  {92, -6}, {92, -22},
                                    {16, -14}, {12, -58}, {38, -78}, {38, -90}, {6, -82}, {0, -88}};
    std::vector<Vec2> jet;
    for (const Vec2& p : half) jet.push_back(p * k);
    // Walks back from tail to nose with x negated, which closes the outline in one direction. It
    // skips both end points, as they lie on the axis and would appear twice: 12 points plus 10
    // mirrored ones make 22.
    for (auto it = half.rbegin() + 1; it != half.rend() - 1; ++it) jet.push_back(Vec2{-it->x, it->y} * k);
    return Shape::Polygon(jet);
}

Picture PlanePicture() {
    Picture pic = SizedPicture(1.1f, 1.1f);
    Sketch s(pic);
    Shape jet = JetShape(1);
    s.Fill(jet, s.Linear({-60, 60}, Lighter(kSteel, 0.3f), {60, -60}, Darker(kSteel, 0.35f)));
    // Panel lines, engines under the wings and the fin's stripe.
    for (float x : {-46.0f, 46.0f}) {
        Shape engine = Shape::RoundedRect({x - 7, -20}, {x + 7, 22}, 6);
        s.Ink(engine, kGunmetal, 2.2f);
        s.Fill(Shape::Circle({x, -20}, 5), kOrange.WithAlpha(0.9f));
    }
    s.Stroke(Shape::Line({0, 70}, {0, -70}, 1), 1.6f, Darker(kSteel, 0.45f));
    s.Fill(Shape::Polygon({{-92, -14}, {-70, -12}, {-70, -20}, {-92, -22}}), kRed);
    s.Fill(Shape::Polygon({{92, -14}, {70, -12}, {70, -20}, {92, -22}}), kRed);
    // The outline follows the engines and the red wing tips so that it stays unbroken across them.
    // The canopy and the badge come later because they lie on top of the hull.
    s.Stroke(jet, kOutline, kInk);
    Shape canopy = Shape::Ellipse({0, 58}, {7, 18});
    s.Fill(canopy, s.Linear({-4, 72}, Lighter(kGlass, 0.5f), {4, 44}, Darker(kGlass, 0.3f)));
    s.Stroke(canopy, 1.6f, kInk);
    s.Ink(Shape::Circle({0, 4}, 9), kOlive, 2);
    s.Fill(Shape::Star({0, 4}, 6, 2.6f, 5, 90), kWhite);
    return pic;
}

Picture PlaneShadowPicture() {
    Picture pic = SizedPicture(1.1f, 1.1f);
    Sketch s(pic);
    // The same shape, scale and canvas as PlanePicture, so at equal scale the shadow fits the
    // plane exactly. As a separate picture it can be placed at an offset from the plane.
    s.Fill(JetShape(1), kInk.WithAlpha(0.32f));
    return pic;
}

Picture ShellPicture() {
    Picture pic = SizedPicture(0.14f, 0.28f);
    Sketch s(pic);
    // The nose points along +y, as the barrel does in CannonBarrelPicture, so a shell and a barrel
    // given the same rotation point the same way.
    Shape body = Shape::RoundedRect({-7, -16}, {7, 14}, 6);
    s.Ink(body, kGunmetal, 1.6f);
    s.InkFlat(Shape::Polygon({{-7, 12}, {0, 26}, {7, 12}}), kRed, 1.4f);
    // Only the fin's outer corner depends on x, so the two signs give mirrored fins that meet on
    // the centre line.
    for (float x : {-11.0f, 11.0f}) s.InkFlat(Shape::Polygon({{0, -10}, {x, -24}, {0, -20}}), kSteel, 1.2f);
    return pic;
}

// The air strike's target marker under the finger: a red reticle with range ticks.
Picture StrikeMarkerPicture() {
    Picture pic = SizedPicture(0.9f, 0.9f);
    Sketch s(pic);
    s.Fill(Shape::Circle({0, 0}, 80), kRed.WithAlpha(0.1f));
    s.Stroke(Shape::Circle({0, 0}, 80), 4, kRed.WithAlpha(0.85f));
    s.Stroke(Shape::Circle({0, 0}, 40), 2.5f, kRed.WithAlpha(0.7f));
    for (int i = 0; i < 4; ++i) {
        const float a = 90.0f * i;
        // Each direction gets two ticks: a white one from 24 to 62 px across the inner ring at 40,
        // and a red one from 74 to 88 across the outer ring at 80.
        s.Fill(Shape::Line(Polar(a, 24), Polar(a, 62), 4), kWhite.WithAlpha(0.9f));
        s.Fill(Shape::Line(Polar(a, 74), Polar(a, 88), 6), kRed);
    }
    s.Fill(Shape::Circle({0, 0}, 5), kRed);
    return pic;
}

// --- The lessons' hand: a gloved finger pointing up and to the left, its tip at the centre.

Picture HandPicture() {
    Picture pic = SizedPicture(0.6f, 0.6f);
    Sketch s(pic);
    // The parts are laid out upright and then turned by 35 degrees about the origin, all by the
    // same angle so that they stay joined. The fingertip is near that pivot, so placing the
    // picture at a button's position puts the tip on the button.
    const Shape finger = Shape::RoundedRect({-8, -34}, {8, 4}, 8).Rotated(35, {0, 0});
    const Shape palm = Shape::RoundedRect({-20, -66}, {20, -28}, 14).Rotated(35, {0, 0});
    s.Stroke(Shape::Circle({0, 0}, 14), 3, kYellow.WithAlpha(0.8f));
    s.CastShadow(palm, 0.03f);
    s.CastShadow(finger, 0.03f);
    s.Ink(palm, kWhite);
    s.Ink(finger, kWhite);
    s.Stroke(Shape::Line({-10, -44}, {10, -44}, 1).Rotated(35, {0, 0}), 2, Darker(kWhite, 0.3f));
    return pic;
}

// --- The hellfire cannon: a heavy mortar on the rocket's pedestal, barrel along +y.

Picture CannonBarrelPicture(bool firing) {
    Picture pic = SizedPicture(0.8f, 0.8f);
    Sketch s(pic);
    if (firing) {
        // The flash is drawn before the barrel, so the muzzle band covers its lower part and the
        // fire seems to come from inside.
        s.Glow({0, 66}, 30, kOrange.WithAlpha(0.9f));
        s.Fill(Shape::Star({0, 68}, 26, 11, 8), kYellow);
        s.Fill(Shape::Circle({0, 66}, 9), kWhite);
    }
    Shape barrel = Shape::RoundedRect({-13, -4}, {13, 56}, 5);
    s.CastShadow(barrel, 0.04f);
    s.Fill(barrel, s.Linear({-13, 0}, Lighter(kGunmetal, 0.3f), {13, 0}, Darker(kGunmetal, 0.4f)));
    s.Stroke(barrel, kOutline, kInk);
    s.Ink(Shape::RoundedRect({-17, 46}, {17, 60}, 4), kRed, 2.2f);
    for (float y : {14.0f, 28.0f}) s.Stroke(Shape::Line({-13, y}, {13, y}, 1), 2, kInk.WithAlpha(0.6f));
    Shape turret = Shape::Circle({0, 0}, 26);
    s.Fill(turret, s.Radial({-8, 8}, 34, Lighter(kGunmetal, 0.35f), Darker(kGunmetal, 0.4f)));
    s.Stroke(turret, kOutline, kInk);
    s.Fill(Shape::Star({0, 0}, 12, 5, 5, 90), firing ? kYellow : kRed);
    return pic;
}

Picture CannonReadyPicture() {
    Picture pic = SizedPicture(0.3f, 0.3f);
    Sketch s(pic);
    s.Glow({0, 0}, 28, kRed.WithAlpha(0.6f));
    s.Stroke(Shape::Circle({0, 0}, 18), 4, kRed);
    // Each tick runs from 8 to 26 px and so crosses the ring at 18, leaving a gap around the
    // yellow dot in the middle.
    for (int i = 0; i < 4; ++i) s.Fill(Shape::Line(Polar(90.0f * i, 8), Polar(90.0f * i, 26), 4), kWhite);
    s.Fill(Shape::Circle({0, 0}, 4), kYellow);
    return pic;
}

// --- The beam gun: an emitter turret on a round base, its lens along +y.

Picture BeamGunBasePicture() {
    Picture pic = SizedPicture(0.62f, 0.62f);
    Sketch s(pic);
    Shape base = Shape::Circle({0, 0}, 52);
    s.CastShadow(base, 0.02f);
    s.Fill(base, s.Radial({-14, 16}, 70, Lighter(kPanel, 0.25f), Darker(kPanel, 0.45f)));
    s.Stroke(base, kOutline, kInk);
    // Eight bolts stand 45 degrees apart. The 22.5 degree start keeps them off the axes, and a
    // radius of 43 puts them between the cyan ring at 36 and the rim at 52.
    for (int i = 0; i < 8; ++i) s.InkFlat(Shape::Circle(Polar(22.5f + 45.0f * i, 43), 3.5f), kSteel, 1.2f);
    s.Stroke(Shape::Circle({0, 0}, 36), 3, kCyan.WithAlpha(0.6f));
    return pic;
}

Picture BeamGunTurretPicture() {
    Picture pic = SizedPicture(0.6f, 0.7f);
    Sketch s(pic);
    Shape body = Shape::RoundedRect({-26, -30}, {26, 22}, 12);
    s.CastShadow(body, 0.04f);
    s.Ink(body, kGunmetal);
    // The emitter widens from 12 to 18 px on each side towards the lens. It starts at y = 18,
    // below the body's top edge at 22, so the two overlap without a gap.
    Shape emitter = Shape::Polygon({{-12, 18}, {12, 18}, {18, 58}, {-18, 58}});
    s.Ink(emitter, kSteel);
    s.Glow({0, 60}, 20, kCyan.WithAlpha(0.8f));
    s.InkFlat(Shape::Ellipse({0, 58}, {14, 5}), kGlass, 1.6f);
    for (float x : {-14.0f, 0.0f, 14.0f})
        s.Fill(Shape::Rect({x - 3, -22}, {x + 3, 8}), kCyan.WithAlpha(0.85f));
    return pic;
}

// The beam, one unit long at scale 1 (stretched to its length), white-hot at its core.
Picture BeamPicture() {
    Picture pic(68, 100);
    pic.pixelsPerUnit = 100;
    Sketch s(pic);
    // All four bands run the full height of the picture, so stretching it lengthens the beam
    // without baring its ends. They narrow from 34 to 4 px on each side, with the opaque ones on
    // top.
    s.Fill(Shape::Rect({-34, -50}, {34, 50}), kCyan.WithAlpha(0.28f));
    s.Fill(Shape::Rect({-22, -50}, {22, 50}), kCyan.WithAlpha(0.55f));
    s.Fill(Shape::Rect({-10, -50}, {10, 50}), Lighter(kCyan, 0.6f));
    s.Fill(Shape::Rect({-4, -50}, {4, 50}), kWhite);
    return pic;
}

// Loading picture `i` of `n`: a ring filling clockwise from the top, a segment a second.
Picture LoadingPicture(int i, int n) {
    Picture pic = SizedPicture(0.34f, 0.34f);
    Sketch s(pic);
    s.Fill(Shape::Circle({0, 0}, 30), kInk.WithAlpha(0.55f));
    s.Stroke(Shape::Circle({0, 0}, 24), 7, Darker(kCyan, 0.6f));
    // std::max keeps the division valid when n is 0. The arc ends at 90 degrees, the top, and its
    // start moves back as i grows: picture 1 of 4 covers 0 to 90, the upper right quarter.
    const float done = 360.0f * static_cast<float>(i) / static_cast<float>(std::max(n, 1));
    s.Fill(Shape::Arc({0, 0}, 24, 90 - done, 90, 7), kCyan);
    s.Stroke(Shape::Circle({0, 0}, 30), 2, kInk);
    return pic;
}

// --- The blade tower: a stepped pedestal, its four-edged blade, and the waiting hourglass.

Picture PedestalPicture() {
    Picture pic = SizedPicture(0.62f, 0.62f);
    Sketch s(pic);
    Shape foot = Shape::Polygon({{-50, -40}, {50, -40}, {36, 12}, {-36, 12}});
    s.CastShadow(foot, 0.03f);
    s.Ink(foot, kGunmetal);
    // The slab starts at y = 6 and the foot ends at 12, so the slab is drawn second to cover the
    // foot's upper edge.
    Shape top = Shape::RoundedRect({-30, 6}, {30, 26}, 6);
    s.Ink(top, kSteel);
    s.Glow({0, 16}, 22, kMagenta.WithAlpha(0.5f));
    s.InkFlat(Shape::Circle({0, 16}, 8), kMagenta, 2);
    for (float x : {-28.0f, 28.0f}) s.Fill(Shape::Rect({x - 3, -34}, {x + 3, 2}), kMagenta.WithAlpha(0.6f));
    return pic;
}

Picture BladePicture() {
    Picture pic = SizedPicture(0.46f, 0.46f);
    Sketch s(pic);
    // Blade and hub are centred on the origin, so turning the picture about its middle spins the
    // blade without a wobble.
    Shape blade = BladeShape(42);
    s.Glow({0, 0}, 46, kMagenta.WithAlpha(0.35f));
    s.Fill(blade, s.Linear({-40, 40}, Lighter(kSteel, 0.5f), {40, -40}, Darker(kSteel, 0.25f)));
    s.Stroke(blade, kOutline, kInk);
    s.InkFlat(Shape::Circle({0, 0}, 8), kMagenta, 2);
    return pic;
}

Picture WaitPicture() {
    Picture pic = SizedPicture(0.24f, 0.28f);
    Sketch s(pic);
    // A single polygon forms both bulbs, pinched to a waist 6 px wide at y = 0. The sand is filled
    // before the outline, and the two end plates meet the glass at 22 and -22.
    Shape glass = Shape::Polygon({{-16, 22}, {16, 22}, {3, 0}, {16, -22}, {-16, -22}, {-3, 0}});
    s.Fill(glass, kGlass.WithAlpha(0.8f));
    s.Fill(Shape::Polygon({{-10, -18}, {10, -18}, {0, -6}}), kGold);
    s.Stroke(glass, kOutline * 0.8f, kInk);
    s.InkFlat(Shape::Rect({-19, 22}, {19, 27}), kRust, 1.5f);
    s.InkFlat(Shape::Rect({-19, -27}, {19, -22}), kRust, 1.5f);
    return pic;
}

std::vector<std::pair<std::string, std::function<Picture()>>> Entries() {
    // Plain builders go in as they are; those that take arguments are wrapped in lambdas that fix
    // them, since the list holds functions without parameters. The names are lookup keys, so
    // renaming one also means changing the places that ask for it.
    std::vector<std::pair<std::string, std::function<Picture()>>> e = {
        {"item.card", CardPicture},
        {"item.handle.open", [] { return HandlePicture(true); }},
        {"item.handle.close", [] { return HandlePicture(false); }},
        {"item.gift", GiftPicture},
        {"item.mine", MinePicture},
        {"item.bomb", [] { return FieldBombPicture(kRust, true); }},
        {"item.hudbomb", HudBombPicture},
        {"item.spark", SparkPicture},
        {"item.drop", DropRingPicture},
        {"item.fx.ring", FxRingPicture},
        {"item.fx.flash", FxFlashPicture},
        {"item.wall.frost", [] { return WallPicture(kCyan, kGlass); }},
        {"item.wall.fire", [] { return WallPicture(kRed, kYellow); }},
        {"item.plane", PlanePicture},
        {"item.plane.shadow", PlaneShadowPicture},
        {"item.shell", ShellPicture},
        {"item.marker", StrikeMarkerPicture},
        {"item.hand", HandPicture},
        {"item.cannon.barrel", [] { return CannonBarrelPicture(false); }},
        {"item.cannon.barrel.fire", [] { return CannonBarrelPicture(true); }},
        {"item.cannon.ready", CannonReadyPicture},
        {"item.beamgun.base", BeamGunBasePicture},
        {"item.beamgun.turret", BeamGunTurretPicture},
        {"item.beam", BeamPicture},
        {"item.pedestal", PedestalPicture},
        {"item.blade", BladePicture},
        {"item.pedestal.wait", WaitPicture},
    };
    // Icon functions draw on a given Sketch and return nothing, so they are kept apart and wrapped
    // in Icon below. Their names come from ItemIconName, which keeps registration and lookup in
    // step.
    const std::pair<NameItem, void (*)(Sketch&)> icons[] = {
        {NameItem::item1, MineIcon},       {NameItem::item2, GrowingBombIcon}, {NameItem::item3, FreezeIcon},
        {NameItem::item5, DestroyAllIcon}, {NameItem::item6, CannonIcon},      {NameItem::item7, BeamGunIcon},
        {NameItem::item8, PedestalIcon},   {NameItem::itemShop, ShopIcon},
    };
    // Clang 14 cannot capture a structured binding, hence the pair's members.
    for (const auto& icon : icons)
        e.emplace_back(ItemIconName(icon.first), [draw = icon.second] { return Icon(draw); });
    // The air-strike item calls the same plane as the HUD's button.
    e.emplace_back(ItemIconName(NameItem::item4), AirStrikeIconPicture);
    return e;
}

}  // namespace
}  // namespace art

std::string ItemIconName(NameItem kind) {
    // The shop is named by a word and must be caught before the numbering. Other kinds use the
    // enum's value plus 1, so a value of 0 gives "item.icon.1".
    if (kind == NameItem::itemShop) return "item.icon.shop";
    return "item.icon." + std::to_string(static_cast<int>(kind) + 1);
}

std::string BeamGunLoadingPictureName(int i, int n) {
    // Both numbers belong in the name, because the same i fills a different share of the ring when
    // n changes. For i = 2 and n = 5 it ends in "2of5".
    std::string name = "item.beamgun.load." + std::to_string(i) + "of" + std::to_string(n);
    PictureLibrary& library = PictureLibrary::Shared();
    // Registers the picture on the first request and reuses the name after that. The lambda copies
    // i and n, so it does not depend on this call's variables once the function has returned.
    if (!library.Has(name)) library.Register(name, [i, n] { return art::LoadingPicture(i, n); });
    return name;
}

void RegisterItemArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    for (auto& [name, builder] : art::Entries())
        if (!library.Has(name)) library.Register(name, std::move(builder));
}

}  // namespace tf
