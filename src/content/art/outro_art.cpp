#include "content/art/outro_art.h"

#include <cmath>
#include <vector>

#include "content/art/map_background.h"
#include "content/art/sketch.h"
#include "platform/render/canvas.h"
#include "platform/render/picture_library.h"

namespace tf {

namespace {

using namespace art;
using namespace art::palette;

constexpr Color kStone = Color::Hex(0x8a8f99);
constexpr Color kStoneDark = Color::Hex(0x555b67);
constexpr Color kCourt = Color::Hex(0xb59d72);
constexpr Color kLampLight = Color::Hex(0xffd98a);
constexpr float kWallHeight = 0.06f;

// Points of a regular polygon (first corner straight up).
std::vector<Vec2> Ring(Vec2 centre, float radius, int corners, float turnDeg = 90) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        float a = (turnDeg + 360.0f * i / corners) * kDeg2Rad;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return points;
}

Picture Backdrop() {
    MapLook look;
    look.world = {-4.27f, -2.4f, 8.54f, 4.8f};
    look.theme = TerrainTheme::Night;
    look.seed = 23;
    look.decorationDensity = 0.9f;
    RoadLook road;  // from the right edge, under the text band, up to the fort's gate
    for (float t = 0; t <= 1.0001f; t += 0.01f)
        road.points.push_back({4.6f - 6.6f * t, -1.7f + 1.5f * t + 0.45f * std::sin(t * 5.2f)});
    look.roads = {road};
    look.water = {{{-4.6f, -2.8f}, {-4.6f, -1.3f}, {-3.4f, -1.15f}, {-2.2f, -1.6f}, {-1.6f, -2.8f}}};
    return *RenderMapBackground(look);
}

Picture Fort() {
    Picture pic = SizedPicture(2.4f, 2.4f);
    Sketch s(pic);
    // The bastions: a five-pointed star of thick walls around a pentagon court.
    Shape star = Shape::Star({0, 0}, 220, 150, 5);
    s.CastShadow(star, kWallHeight);
    s.Fill(star, s.Radial({-40, 60}, 260, Lighter(kStone, 0.1f), Darker(kStone, 0.25f)));
    s.Stroke(Shape::Star({0, 0}, 198, 134, 5), 3, kStoneDark);
    s.Stroke(star, kOutline * 1.4f, kInk);
    Shape court = Shape::Polygon(Ring({0, 0}, 128, 5, -90));
    s.Fill(court, s.Radial({0, 0}, 150, Lighter(kCourt, 0.15f), Darker(kCourt, 0.2f)));
    s.Stroke(court, 5, kStoneDark);
    // Battlements along every bastion's tip and a lamp on each.
    for (const Vec2& tip : Ring({0, 0}, 186, 5)) {
        Shape tower = Shape::Circle(tip, 24);
        s.Ink(tower, kStone);
        s.Stroke(Shape::Circle(tip, 15), 3, kStoneDark);
        s.Glow(tip, 34, kLampLight.WithAlpha(0.5f));
        s.Fill(Shape::Circle(tip, 5), kLampLight);
    }
    // The keep with its roof of slate, and the flag flying from it.
    Shape keep = Shape::Circle({0, 0}, 62);
    s.CastShadow(keep, kWallHeight * 1.5f);
    s.Ink(keep, Lighter(kStone, 0.05f));
    s.Fill(Shape::Circle({0, 0}, 48), s.Radial({-14, 16}, 60, Lighter(kBlue, 0.2f), Darker(kBlue, 0.45f)));
    for (int i = 0; i < 8; ++i) {
        float a = i * 45.0f * kDeg2Rad;
        s.Fill(Shape::Line({0, 0}, Vec2{std::cos(a), std::sin(a)} * 48, 2.5f), kInk.WithAlpha(0.35f));
    }
    s.Fill(Shape::Line({0, 0}, {0, 96}, 5), kInk);
    Shape flag = Shape::Polygon({{2, 96}, {62, 84}, {54, 72}, {64, 60}, {2, 62}});
    s.CastShadow(flag, kWallHeight * 2);
    s.InkFlat(flag, kRed, 2.5f);
    s.Fill(Shape::Star({26, 78}, 10, 4.5f, 5), kYellow);
    s.Fill(Shape::Circle({0, 0}, 9), kGold);
    return pic;
}

// Runs off the right edge of the screen; only its left side has a rim.
Picture Band() {
    Picture pic = SizedPicture(4.0f, 4.8f);
    Sketch s(pic);
    s.Fill(Shape::Rect({-400, -480}, {-388, 480}),
           s.Linear({-400, 0}, kInk.WithAlpha(0), {-388, 0}, kInk.WithAlpha(0.5f)));
    s.Fill(Shape::Rect({-388, -480}, {400, 480}),
           s.Linear({-388, 0}, kInk.WithAlpha(0.66f), {400, 0}, kInk.WithAlpha(0.84f)));
    s.Fill(Shape::Rect({-388, -480}, {-384, 480}), kPanelRim.WithAlpha(0.45f));
    s.Fill(Shape::Rect({-378, -480}, {-376, 480}), kPanelRim.WithAlpha(0.18f));
    return pic;
}

// Evening over the field: the middle stays clear for the fort and the fireworks, the edges sink
// into the dark. Smooth, so it is drawn at a low resolution and scaled up.
Picture Dusk() {
    Picture pic(214, 120);
    pic.pixelsPerUnit = 25;
    Canvas canvas(pic);
    canvas.Fill(
        Shape::Rect({0, 0}, {214, 120}),
        Paint::Radial({60, 72}, 150, Color(0.04f, 0.06f, 0.16f, 0.22f), Color(0.02f, 0.03f, 0.09f, 0.72f)));
    return pic;
}

}  // namespace

void RegisterOutroArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    auto add = [&](const char* name, PictureLibrary::Builder builder) {
        if (!library.Has(name)) library.Register(name, std::move(builder));
    };
    add("outro.backdrop", Backdrop);
    add("outro.fort", Fort);
    add("outro.band", Band);
    add("outro.dusk", Dusk);
}

}  // namespace tf
