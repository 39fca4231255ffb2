/*
 * Paints the HUD's plates, buy card, icons and curtain, and registers them by name together with
 * the round control buttons. Each picture function sizes a canvas, layers shapes on it from back
 * to front and returns it; Plate, Skull, CardShape and Padlock hold the parts that are shared or
 * intricate. Entries pairs names with builders, and RegisterHudArt moves those pairs into the
 * shared library. Coordinates are pixels from the picture's centre with y up, except in EdgeGlow,
 * which walks raw pixels from a corner.
 */
#include "content/art/hud_art.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/art/sketch.h"
#include "content/art/ui_style.h"
#include "platform/render/picture_library.h"

namespace tf {

namespace art {

using namespace palette;

namespace {

constexpr float kPlateHeight = 0.015f;  // world units the HUD plates stand off the screen
constexpr float kCardHeight = 0.02f;

// A dark, slightly see-through rounded plate with a pale inner rim: the backing of every HUD
// group, so the numbers read on any map.
void Plate(Sketch& s, Vec2 half, float radius) {
    Shape plate = Shape::RoundedRect(-half, half, radius);
    s.CastShadow(plate, kPlateHeight);
    s.Fill(plate, s.Linear({0, half.y}, Lighter(kPanel, 0.1f).WithAlpha(0.92f), {0, -half.y},
                           Darker(kPanel, 0.25f).WithAlpha(0.92f)));
    // The rim sits 4 pixels inside the plate and its radius shrinks by the same 4, which keeps the
    // two curves parallel; the floor of 1 covers plates with a small radius.
    s.Stroke(Shape::RoundedRect(-half + Vec2{4, 4}, half - Vec2{4, 4}, std::max(1.0f, radius - 4)), 1.5f,
             kPanelRim.WithAlpha(0.3f));
    s.Stroke(plate, kOutline, kInk);
}

// A skull: the sign of enemies, on the enemy counter and the wave button. `r` is the head's
// radius in pixels; `eyes` the colour of its holes.
void Skull(Sketch& s, Vec2 c, float r, Color bone, Color eyes) {
    // The shapes below are laid out for a head of radius 20, and `k` scales offsets, sizes and
    // line widths alike. The enemy counter's radius of 11 gives 0.55.
    const float k = r / 20;
    auto at = [&](float x, float y) { return c + Vec2{x * k, y * k}; };
    Shape head = Shape::Circle(at(0, 5), 20 * k);
    Shape jaw = Shape::RoundedRect(at(-11, -18), at(11, -6), 4 * k);
    // Both outlines first and both fills over them: the outline runs round the whole skull.
    s.Stroke(head, 4.4f * k, kInk);
    s.Stroke(jaw, 4.4f * k, kInk);
    s.Fill(head, bone);
    s.Fill(jaw, bone);
    s.Fill(Shape::Circle(at(-8, 5), 6 * k), eyes);
    s.Fill(Shape::Circle(at(8, 5), 6 * k), eyes);
    s.Fill(Shape::Polygon({at(0, -1), at(3, -6), at(-3, -6)}), eyes);
    for (float x : {-5.0f, 0.0f, 5.0f}) s.Fill(Shape::Line(at(x, -16), at(x, -11), 1.8f * k), eyes);
}

Picture PlatePicture(float width, float height) {
    Picture pic = SizedPicture(width, height);
    Sketch s(pic);
    // The margins leave room for the outline and shadow inside the picture. The counter plate, 232
    // by 92 pixels, gets a half size of 111 by 40, and with half.y as radius its ends are full
    // half circles.
    const Vec2 half{Px(width) * 0.5f - 5, Px(height) * 0.5f - 6};
    Plate(s, half, half.y);
    return pic;
}

// Shared by the card and its lock overlay so that their outlines coincide; at 200 px/unit the half
// size is 68 by 86.
Shape CardShape() {
    const Vec2 half = Vec2{Px(kHudCardSize.x), Px(kHudCardSize.y)} * 0.5f;
    return Shape::RoundedRect(-half, half, 16);
}

// A padlock, `k` times its 48-pixel design size.
void Padlock(Sketch& s, Vec2 c, float k) {
    auto at = [&](float x, float y) { return c + Vec2{x * k, y * k}; };
    // The shackle is a wide ink arc with a narrower steel one on top, which leaves an ink edge on
    // both sides. The body comes later and hides the arc's two ends, as its top lies 2 design
    // pixels above them.
    s.Fill(Shape::Arc(at(0, 10), 14 * k, 0, 180, 8 * k), kInk);
    s.Fill(Shape::Arc(at(0, 10), 14 * k, 0, 180, 4.5f * k),
           s.Linear(at(-14, 20), Lighter(kSteel, 0.4f), at(14, 0), Darker(kSteel, 0.2f)));
    Shape body = Shape::RoundedRect(at(-22, -22), at(22, 12), 6 * k);
    s.Fill(body, s.Linear(at(0, 12), Lighter(kGold, 0.3f), at(0, -22), Darker(kGold, 0.3f)));
    s.Stroke(body, kOutline, kInk);
    s.Fill(Shape::Circle(at(0, -2), 5 * k), kInk);
    s.Fill(Shape::Line(at(0, -4), at(0, -13), 4 * k), kInk);
}

// A soft red band along the inside of the picture's edges, `width` pixels deep.
Picture EdgeGlow(int w, int h, float pixelsPerUnit, float width, Color colour) {
    Picture pic(w, h);
    pic.pixelsPerUnit = pixelsPerUnit;
    // Everything is captured by value because the painter may run only when the pixels are first
    // needed, after this function has returned.
    pic.Paint([w, h, width, colour](Picture& p) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float edge = std::min({x + 0.5f, w - x - 0.5f, y + 0.5f, h - y - 0.5f});
                const float t = 1 - edge / width;
                // Alpha falls with the square of the distance to the nearest edge, measured from
                // the pixel's centre. With a width of 12 and alpha 0.7, the outermost pixel has t
                // = 0.96 and alpha 0.64, the seventh t = 0.46 and alpha 0.15; from the thirteenth
                // on t is negative and the pixel stays untouched.
                if (t > 0) p.At(x, y) = Rgba8::From(colour.WithAlpha(colour.a * t * t));
            }
        }
    });
    return pic;
}

}  // namespace

Picture CounterPlatePicture() {
    return PlatePicture(kHudCounterPlateSize.x, kHudCounterPlateSize.y);
}

Picture WavePlatePicture() {
    Picture pic = PlatePicture(kHudWavePlateSize.x, kHudWavePlateSize.y);
    Sketch s(pic);
    // The seam between the map title and the wave label.
    s.Fill(Shape::Line({-52, -24}, {-52, 24}, 2), kPanelRim.WithAlpha(0.35f));
    return pic;
}

Picture EnemiesPlatePicture() {
    Picture pic = PlatePicture(kHudEnemiesPlateSize.x, kHudEnemiesPlateSize.y);
    Sketch s(pic);
    Skull(s, {-Px(kHudEnemiesPlateSize.x) * 0.5f + 24, 0}, 11, kBone, Darker(kRed, 0.3f));
    return pic;
}

Picture CardPicture() {
    // The extra 0.04 and 0.06 leave 4 pixels at the sides and 6 above and below for outline and
    // shadow. The well, pill and rim below are fixed pixel numbers for the present card size and
    // do not follow kHudCardSize.
    Picture pic = SizedPicture(kHudCardSize.x + 0.04f, kHudCardSize.y + 0.06f);
    Sketch s(pic);
    Shape card = CardShape();
    s.CastShadow(card, kCardHeight);
    s.Fill(card, s.Linear({0, 86}, Lighter(kPanel, 0.18f), {0, -86}, Darker(kPanel, 0.3f)));
    // The well the icon stands in, lit from above.
    Shape well = Shape::RoundedRect({-58, -40}, {58, 76}, 12);
    s.Fill(well, s.Radial({0, 36}, 80, Lighter(kPanel, 0.4f), Darker(kPanel, 0.15f)));
    s.Stroke(well, 1.5f, kInk.WithAlpha(0.6f));
    // The price pill.
    Shape pill = Shape::RoundedRect({-60, -80}, {60, -50}, 15);
    s.Fill(pill, Darker(kPanel, 0.5f));
    s.Stroke(pill, 1.5f, kPanelRim.WithAlpha(0.35f));
    s.Stroke(Shape::RoundedRect({-64, -82}, {64, 82}, 13), 2, kPanelRim.WithAlpha(0.45f));
    s.Stroke(card, kOutline, kInk);
    return pic;
}

Picture CardLockPicture() {
    // The same canvas size as CardPicture, so the overlay lines up when both are drawn at one
    // position. It has no shadow of its own, since it lies on the card.
    Picture pic = SizedPicture(kHudCardSize.x + 0.04f, kHudCardSize.y + 0.06f);
    Sketch s(pic);
    Shape card = CardShape();
    s.Fill(card, kInk.WithAlpha(0.78f));
    // Hazard stripes across the top of the well: closed for now.
    for (float x = -84; x < 84; x += 24)
        s.Fill(Shape::Polygon({{x, 62}, {x + 12, 62}, {x + 26, 76}, {x + 14, 76}}), kYellow.WithAlpha(0.55f));
    Padlock(s, {0, 14}, 1.1f);
    s.Stroke(card, kOutline, kInk);
    return pic;
}

Picture BadgePicture() {
    Picture pic = SizedPicture(0.24f, 0.24f);
    Sketch s(pic);
    Shape badge = Shape::Circle({0, 0}, 19);
    s.CastShadow(badge, kCardHeight);
    s.Fill(badge, s.Radial({-5, 6}, 24, Lighter(kRed, 0.3f), Darker(kRed, 0.2f)));
    s.Stroke(Shape::Circle({0, 0}, 16.5f), 1.5f, kWhite.WithAlpha(0.6f));
    s.Stroke(badge, kOutline, kInk);
    return pic;
}

Picture BombIconPicture() {
    Picture pic = SizedPicture(0.52f, 0.52f);
    Sketch s(pic);
    Shape ball = Shape::Circle({-6, -8}, 32);
    s.CastShadow(ball, kCardHeight);
    s.Fill(ball, s.Radial({-16, 4}, 44, Lighter(kGunmetal, 0.25f), Darker(kRubber, 0.4f)));
    s.Fill(Shape::Ellipse({-18, 6}, {10, 6}), kWhite.WithAlpha(0.45f));
    s.Stroke(ball, kOutline, kInk);
    // The cap is turned about the origin before it is moved; the other order would swing it away
    // from its place. Turning by -40 degrees points its top at 50 degrees, which is also the
    // direction from the ball's centre to {16, 18}, so it sits squarely on the rim.
    Shape cap = Shape::RoundedRect({-9, -7}, {9, 7}, 3).Rotated(-40, {0, 0}).Moved({16, 18});
    s.Fill(cap, s.Linear({10, 26}, Lighter(kSteel, 0.3f), {22, 10}, Darker(kSteel, 0.2f)));
    s.Stroke(cap, 2.2f, kInk);
    // The fuse runs from beside the cap, at 200 degrees, up to {32, 36}, right under the spark's
    // centre.
    s.Fill(Shape::Arc({32, 24}, 12, 90, 200, 4), kBone);
    s.Glow({32, 37}, 16, kOrange.WithAlpha(0.8f));
    s.Fill(Shape::Star({32, 37}, 11, 4, 6), kYellow);
    s.Fill(Shape::Circle({32, 37}, 3.5f), kWhite);
    return pic;
}

Picture AirStrikeIconPicture() {
    Picture pic = SizedPicture(0.52f, 0.52f);
    Sketch s(pic);
    // The target under the plane.
    s.Fill(Shape::Ring({0, 0}, 31, 37), kRed);
    s.Stroke(Shape::Circle({0, 0}, 37), 1.5f, kInk);
    s.Stroke(Shape::Circle({0, 0}, 31), 1.5f, kInk);
    for (float deg = 0; deg < 360; deg += 90) {
        const float a = deg * kPi / 180;
        const Vec2 dir{std::cos(a), std::sin(a)};
        s.InkFlat(Shape::Line(dir * 26, dir * 46, 5), kRed, 1.5f);
    }
    s.Fill(Shape::Circle({0, 0}, 4), kRed);
    // A jet seen from above, nose to the top right.
    std::vector<Vec2> half = {{0, 42}, {5, 30},  {6, 10},   {34, -6},  {34, -14},
                              {6, -6}, {5, -22}, {15, -32}, {15, -37}, {0, -32}};
    std::vector<Vec2> jet = half;
    // Mirrors the right half back from tail to nose. The first and last points lie on the axis and
    // are skipped, or they would appear twice: 10 points become 18. The loop reads `half` and
    // appends to `jet`, so growing the vector cannot invalidate the iterators.
    for (auto it = half.rbegin() + 1; it != half.rend() - 1; ++it) jet.push_back({-it->x, it->y});
    Shape plane = Shape::Polygon(jet).Rotated(-40, {0, 0});
    s.CastShadow(plane, 0.05f);
    s.Fill(plane, s.Linear({-20, 30}, Lighter(kSteel, 0.35f), {20, -30}, Darker(kSteel, 0.25f)));
    s.Stroke(plane, kOutline * 0.8f, kInk);
    // The cockpit must take the same angle and pivot as the plane to stay on its nose.
    s.Fill(Shape::Ellipse({0, 22}, {3.5f, 8}).Rotated(-40, {0, 0}), kGlass);
    return pic;
}

Picture AlarmEdgePicture() {
    constexpr float kPixelsPerUnitEdge = 20;
    return EdgeGlow(171, 96, kPixelsPerUnitEdge, 12, kRed.WithAlpha(0.7f));
}

Picture CurtainPicture() {
    Picture pic(440, 480);
    pic.pixelsPerUnit = 100;
    Sketch s(pic);
    s.Fill(Shape::Rect({-220, -240}, {220, 240}),
           s.Linear({0, 240}, Darker(kPanel, 0.05f), {0, -240}, Darker(kPanel, 0.45f)));
    // Riveted plates of a fort's gate.
    for (float y : {-80.0f, 80.0f}) {
        s.Fill(Shape::Rect({-220, y - 3}, {170, y}), kInk.WithAlpha(0.6f));
        s.Fill(Shape::Rect({-220, y}, {170, y + 2}), kPanelRim.WithAlpha(0.18f));
    }
    // The steps are whole numbers that a float holds exactly, so the last rivet at 220 is not lost
    // to rounding.
    for (float y = -220; y <= 220; y += 40) {
        s.Fill(Shape::Circle({-200, y}, 4), Lighter(kPanel, 0.2f));
        s.Fill(Shape::Circle({150, y}, 4), Lighter(kPanel, 0.2f));
    }
    // The seam: a hazard-striped steel edge and half of the round emblem the two doors close on.
    s.Fill(Shape::Rect({172, -240}, {220, 240}), kInk);
    // Stripes climb 30 pixels from left to right, so the loop starts below the door. The one at
    // -280 ends at -250 to -230 on the right and fills the corner at -240 that would otherwise
    // stay bare.
    for (float y = -280; y < 260; y += 40)
        s.Fill(Shape::Polygon({{176, y}, {216, y + 30}, {216, y + 50}, {176, y + 20}}), kYellow);
    s.Fill(Shape::Line({171, -240}, {171, 240}, 3), kInk);
    // The centre lies on the door's right edge, so the canvas cuts the emblem in half and the
    // mirrored door supplies the rest. The ring and star share this centre line for the same
    // reason.
    Shape emblem = Shape::Circle({220, 0}, 78);
    s.CastShadow(emblem, 0.04f);
    s.Fill(emblem, s.Radial({200, 20}, 90, Lighter(kPanel, 0.25f), Darker(kPanel, 0.3f)));
    s.Fill(Shape::Ring({220, 0}, 62, 72), s.Linear({220, 72}, Lighter(kGold, 0.3f), {220, -72}, kCoinDark));
    s.Fill(Shape::Star({220, 2}, 42, 18, 5), s.Linear({220, 44}, Lighter(kStar, 0.4f), {220, -40}, kGold));
    s.Stroke(Shape::Star({220, 2}, 42, 18, 5), 2.5f, kInk);
    s.Stroke(emblem, 3, kInk);
    return pic;
}

Picture VeilPicture() {
    Picture pic(4, 4);
    // Four pixels at 4 px/unit make exactly one world unit, so its scale is also its size in
    // units.
    pic.pixelsPerUnit = 4;
    Canvas(pic).Clear(kWhite);
    return pic;
}

}  // namespace art

namespace {

using Entry = std::pair<std::string, PictureLibrary::Builder>;

std::vector<Entry> Entries() {
    using art::HudButton;
    std::vector<Entry> e = {
        {"hud.plate.counter", art::CounterPlatePicture},
        {"hud.plate.wave", art::WavePlatePicture},
        {"hud.plate.enemies", art::EnemiesPlatePicture},
        {"hud.card", art::CardPicture},
        {"hud.card.lock", art::CardLockPicture},
        {"hud.badge", art::BadgePicture},
        {"hud.icon.bomb", art::BombIconPicture},
        {"hud.icon.airstrike", art::AirStrikeIconPicture},
        {"hud.alarm.edge", art::AlarmEdgePicture},
        {"hud.curtain", art::CurtainPicture},
        {"hud.veil", art::VeilPicture},
    };
    // A new HudButton must be added to this list as well as to HudButtonPictureName, or its
    // picture is never registered.
    for (HudButton b : {HudButton::pause, HudButton::resume, HudButton::faster1x, HudButton::faster2x,
                        HudButton::waveOn, HudButton::waveOff, HudButton::settingOn, HudButton::settingOff})
        e.emplace_back(HudButtonPictureName(b), [b] { return art::HudButtonPicture(b); });
    return e;
}

}  // namespace

std::string HudButtonPictureName(art::HudButton button) {
    using art::HudButton;
    switch (button) {
        case HudButton::pause:
            return "hud.button.pause";
        case HudButton::resume:
            return "hud.button.resume";
        case HudButton::faster1x:
            return "hud.button.faster.1x";
        case HudButton::faster2x:
            return "hud.button.faster.2x";
        case HudButton::waveOn:
            return "hud.button.wave.on";
        case HudButton::waveOff:
            return "hud.button.wave.off";
        case HudButton::settingOn:
            return "hud.button.setting.on";
        case HudButton::settingOff:
            return "hud.button.setting.off";
    }
    return "hud.button.pause";
}

void RegisterHudArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    // Entries returns a fresh vector on each call, so moving a builder out of it harms no later
    // call.
    for (auto& [name, builder] : Entries())
        if (!library.Has(name)) library.Register(name, std::move(builder));
}

}  // namespace tf
