// The action menu's pictures in the house style: ink outlines, light from the top left, the
// interface palette. Sizes are in picture pixels at 200 px a world unit (Sketch coordinates,
// origin at the picture's centre).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/art/sketch.h"
#include "content/art/ui_style.h"
#include "firecrackers/firecracker_records.h"
#include "platform/render/picture_library.h"
#include "play/action_menu_scene.h"

namespace tf {
namespace {

using namespace art;
using namespace art::palette;

constexpr float kPanelHeight = 0.05f;  // world units the panel floats over the field
// Shadow height for the small raised pieces: plates, lit stars, the shield and the note dot.
constexpr float kPlateHeight = 0.015f;
constexpr Color kOff = ui::kNotAvailable;

// White fades from `alpha` at the ellipse's top to nothing at its bottom. It paints over what is
// already there, so call it after the surface below is filled.
void Gloss(Sketch& s, Vec2 centre, Vec2 radii, float alpha) {
    s.Fill(Shape::Ellipse(centre, radii), s.Linear(centre + Vec2{0, radii.y}, kWhite.WithAlpha(alpha),
                                                   centre - Vec2{0, radii.y}, kWhite.WithAlpha(0)));
}

// A pressable plate of `size` world units: a darker lip below the face, a gloss along its top.
Picture Plate(Vec2 size, Color face) {
    // The extra 0.08 units leave 8 px on each side for the outline and shadow, which reach past
    // the plate.
    Picture pic = SizedPicture(size.x + 0.08f, size.y + 0.08f);
    Sketch s(pic);
    // Lip and corner follow the plate's half height: a plate 0.3 units high has y = 30, so the lip
    // is 8.4 px and the corner radius 18 px.
    const float x = Px(size.x) / 2, y = Px(size.y) / 2, lip = y * 0.28f, r = y * 0.6f;
    const Shape whole = Shape::RoundedRect({-x, -y}, {x, y}, r);
    s.CastShadow(whole, kPlateHeight);
    s.Fill(whole, Darker(face, 0.42f));
    // The face starts `lip` above the bottom, so the darker fill beneath stays visible as a strip
    // there. Filling in the other order would hide the face.
    s.Fill(Shape::RoundedRect({-x, -y + lip}, {x, y}, r),
           s.Linear({0, y}, Lighter(face, 0.22f), {0, -y + lip}, Darker(face, 0.12f)));
    // Taking r off the half width keeps the gloss clear of the rounded corners; the plate must
    // therefore be wider than its corner radii.
    Gloss(s, {0, y * 0.55f}, {x - r, y * 0.32f}, 0.35f);
    s.Stroke(whole, kOutline * 1.2f, kInk);
    return pic;
}

Picture PanelPicture() {
    // Half extents: 380 by 632 px, or 1.9 by 3.16 units. The scene's row positions assume this
    // height, and its tap collider takes the picture's size, margin included.
    constexpr float x = 190, y = 316;
    Picture pic = SizedPicture((2 * x + 20) / kPixelsPerUnit, (2 * y + 20) / kPixelsPerUnit);
    Sketch s(pic);
    const Shape panel = Shape::RoundedRect({-x, -y}, {x, y}, 26);
    s.CastShadow(panel, kPanelHeight);
    s.Fill(panel, s.Linear({0, y}, Lighter(kPanel, 0.1f), {0, -y}, Darker(kPanel, 0.25f)));
    // A bevel: light along the top edge, a faint inner rim.
    Gloss(s, {0, y - 24}, {x - 30, 22}, 0.12f);
    s.Stroke(Shape::RoundedRect({-x + 12, -y + 12}, {x - 12, y - 12}, 16), 2, kPanelRim.WithAlpha(0.3f));
    s.Stroke(panel, 6, kPanelRim);
    // Three pixels out is half the 6 px rim, and the corner radius grows by the same 3 px (26 to
    // 29) so that the curves stay parallel.
    s.Stroke(Shape::RoundedRect({-x - 3, -y - 3}, {x + 3, y + 3}, 29), kOutline, kInk);
    return pic;
}

// Sunk into the panel: dark, with the shade at its top edge.
Picture StatsPicture() {
    constexpr float x = 176, y = 70;
    Picture pic = SizedPicture((2 * x + 8) / kPixelsPerUnit, (2 * y + 8) / kPixelsPerUnit);
    Sketch s(pic);
    const Shape box = Shape::RoundedRect({-x, -y}, {x, y}, 14);
    s.Fill(box, s.Linear({0, y}, Darker(kPanel, 0.5f), {0, -y}, Darker(kPanel, 0.3f)));
    // Shifted down 1.5 px and drawn before the ink, so a thin light edge shows below the box, as
    // on a recess lit from above.
    s.Stroke(Shape::RoundedRect({-x, -y - 1.5f}, {x, y - 1.5f}, 14), 2, kPanelRim.WithAlpha(0.25f));
    s.Stroke(box, 2, kInk);
    return pic;
}

// Icons share a 48 px square, so `draw` has about 24 px in each direction from the centre.
Picture Icon(const std::function<void(Sketch&)>& draw) {
    Picture pic = SizedPicture(0.24f, 0.24f);
    Sketch s(pic);
    draw(s);
    return pic;
}

void Chevrons(Sketch& s) {
    // The chevrons are 12 px apart: the lower spans y -14 to -2, the upper -2 to 10, before line
    // width.
    for (float y : {-9.0f, 3.0f})
        s.InkFlat(Shape::Polyline({{-12, y - 5}, {0, y + 7}, {12, y - 5}}, 6), kWhite, 2.2f);
}

std::vector<Vec2> FlameOutline(float size) {
    // Clockwise from the tip at the top; the last few points cut the notch in the left side.
    const std::vector<Vec2> unit{{0, 20},   {7, 10},    {13, 1},   {14, -8}, {10, -15}, {3, -19},
                                 {-5, -19}, {-12, -14}, {-14, -5}, {-11, 5}, {-7, 2},   {-4, 12}};
    std::vector<Vec2> out;
    for (Vec2 p : unit) out.push_back(p * size);
    return out;
}

// Both states share one outline, because the scene lays the lit icon exactly over the dim one and
// must cover it.
void Flame(Sketch& s, bool lit) {
    const Shape outer = Shape::Polygon(FlameOutline(1));
    // Scaled to 0.55 the core spans about 11 to -10; moving it down 6 px gives 5 to -16, low
    // inside the outer flame.
    const Shape inner = Shape::Polygon(FlameOutline(0.55f)).Moved({0, -6});
    if (lit) {
        s.Glow({0, -2}, 24, kOrange.WithAlpha(0.7f));
        s.Fill(outer, s.Linear({0, 20}, kYellow, {0, -19}, kRed));
        s.Fill(inner, s.Linear({0, 6}, kWhite, {0, -16}, kYellow));
    } else {
        s.Fill(outer, s.Linear({0, 20}, Darker(kRust, 0.1f), {0, -19}, Darker(kRust, 0.45f)));
    }
    s.Stroke(outer, 2.4f, kInk);
}

void Crosshair(Sketch& s) {
    // The wider ink ring goes first, leaving 1.75 px of outline on either side of the white one.
    s.Stroke(Shape::Circle({0, 0}, 12), 7, kInk);
    s.Stroke(Shape::Circle({0, 0}, 12), 3.5f, kWhite);
    for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        s.InkFlat(Shape::Line(d * 9, d * 20, 3.5f), kWhite, 2);
    s.InkFlat(Shape::Circle({0, 0}, 3.5f), kRed, 1.6f);
}

// A health gauge of three cells, `full` of them lit in `colour`.
void Gauge(Sketch& s, int full, Color colour) {
    s.InkFlat(Shape::RoundedRect({-18, -9}, {16, 9}, 3), Darker(kInk, 0.1f), 2.4f);
    s.InkFlat(Shape::Rect({16, -4}, {20, 4}), kSteel, 1.6f);
    for (int i = 0; i < 3; ++i) {
        // Cells start at -15, -4.5 and 6 with 2 px between them; the last ends at 14.5, inside the
        // body's edge at 16.
        const float x0 = -15 + 10.5f * static_cast<float>(i);
        s.Fill(Shape::Rect({x0, -6}, {x0 + 8.5f, 6}), i < full ? colour : kGunmetal);
    }
}

void Burst(Sketch& s) {
    const Shape star = Shape::Star({0, 0}, 20, 9, 8, 90);
    s.Fill(star, s.Radial({-3, 4}, 20, Lighter(kYellow, 0.4f), kOrange));
    s.Stroke(star, 2.4f, kInk);
}

void Clock(Sketch& s) {
    const Shape face = Shape::Circle({0, 0}, 17);
    s.Fill(face, s.Radial({-5, 5}, 20, kWhite, kBone));
    s.Stroke(face, 3, kInk);
    s.Fill(Shape::Line({0, 0}, {0, 11}, 3), kInk);
    s.Fill(Shape::Line({0, 0}, {8, -3}, 3), kInk);
    // Drawn last to cover the joint where the two hands meet.
    s.Fill(Shape::Circle({0, 0}, 2.5f), kRed);
}

void Arrow(Sketch& s) {
    // The last point, at x = -5, notches the back of the arrowhead.
    s.InkFlat(Shape::Polygon({{-10, -12}, {12, 0}, {-10, 12}, {-5, 0}}), kGold, 2.2f);
}

// Five stars, the first `level` + 1 lit: the firecracker's upgrade level.
Picture LevelPicture(int level) {
    Picture pic = SizedPicture(0.9f, 0.2f);
    Sketch s(pic);
    for (int i = 0; i < kFirecrackerLevels; ++i) {
        // Centres run from -68 to 68, which is centred for five stars only; a sixth would sit at
        // 102, outside the 180 px picture.
        const Shape star = Shape::Star({-68 + 34.0f * static_cast<float>(i), 0}, 15, 6.5f, 5);
        const bool lit = i <= level;
        // Unlit stars get no shadow, so they look sunk into the panel.
        if (lit) s.CastShadow(star, kPlateHeight);
        // Both branches become Paint because a conditional needs one common type for the gradient
        // and the flat colour.
        s.Fill(star, lit ? Paint(s.Radial({-4, 5}, 16, Lighter(kStar, 0.45f), Darker(kStar, 0.15f)))
                         : Paint(Darker(kPanel, 0.45f)));
        s.Stroke(star, 2.4f, lit ? kInk : Darker(kPanelRim, 0.45f));
    }
    return pic;
}

// A Gcoin-green shield with one chevron per permanent level bought on the information board.
Picture KindLevelPicture(int level) {
    Picture pic = SizedPicture(0.32f, 0.36f);
    Sketch s(pic);
    const Shape shield =
        Shape::Polygon({{-26, 28}, {26, 28}, {26, 2}, {14, -18}, {0, -28}, {-14, -18}, {-26, 2}});
    s.CastShadow(shield, kPlateHeight);
    s.Fill(shield, s.Linear({0, 28}, Lighter(kGem, 0.25f), {0, -28}, kGemDark));
    Gloss(s, {-4, 18}, {18, 8}, 0.35f);
    // Unlike the stars, this counts from nothing: level 0 leaves the shield bare and level 2 draws
    // two chevrons, at y 15 and 5.
    for (int i = 0; i < level; ++i) {
        const float y = 15 - 10.0f * static_cast<float>(i);
        s.InkFlat(Shape::Polyline({{-13, y - 6}, {0, y + 1}, {13, y - 6}}, 4.5f), kWhite, 1.6f);
    }
    s.Stroke(shield, kOutline, kInk);
    return pic;
}

Picture HellfireBarPicture() {
    Picture pic = SizedPicture(1.72f, 0.07f);
    // The pivot is the middle of the left edge, so the scene places the bar by its left end and a
    // change of x scale leaves that end in place.
    pic.pivot = {0, 0.5f};
    Sketch s(pic);
    const Shape bar = Shape::RoundedRect({-168, -5}, {168, 5}, 5);
    s.Fill(bar, s.Linear({-168, 0}, kRed, {168, 0}, kYellow));
    s.Stroke(bar, 2, kInk);
    return pic;
}

Picture NotePicture() {
    Picture pic = SizedPicture(0.2f, 0.2f);
    Sketch s(pic);
    const Shape dot = Shape::Circle({0, 0}, 15);
    s.CastShadow(dot, kPlateHeight);
    s.Fill(dot, s.Radial({-4, 5}, 16, Lighter(kHeart, 0.3f), Darker(kHeart, 0.2f)));
    s.Fill(Shape::Polygon({{0, 10}, {8, 0}, {3, 0}, {3, -9}, {-3, -9}, {-3, 0}, {-8, 0}}), kWhite);
    s.Stroke(dot, 2.4f, kInk);
    return pic;
}

// The first registration of a name wins, so building the menu again does not register its pictures
// twice.
void RegisterOnce(PictureLibrary& library, const std::string& name, PictureLibrary::Builder builder) {
    if (!library.Has(name)) library.Register(name, std::move(builder));
}

}  // namespace

// Levels count from 0. Registration and the scene's badge lists both take the name from here, so
// they cannot drift apart; only levels below kFirecrackerLevels are registered.
std::string ActionMenuLevelPicture(int level) {
    return "menu.level." + std::to_string(level);
}

std::string ActionMenuKindLevelPicture(int level) {
    return "menu.kindlevel." + std::to_string(level);
}

// Must run before the scene asks the library for these names, as BuildActionMenu does. The ".on"
// and ".off" plates are the alternates MenuButtonLook swaps in as label colours change.
void RegisterActionMenuArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    const std::vector<std::pair<std::string, PictureLibrary::Builder>> pictures{
        {"menu.panel", PanelPicture},
        {"menu.stats", StatsPicture},
        {"menu.button.upgrade", [] { return Plate(kActionMenuButtonSize, kButton); }},
        {"menu.button.upgrade.off", [] { return Plate(kActionMenuButtonSize, kOff); }},
        {"menu.button.sell", [] { return Plate(kActionMenuButtonSize, Darker(kRed, 0.05f)); }},
        {"menu.button.hellfire", [] { return Plate(kActionMenuButtonSize, kOrange); }},
        {"menu.button.hellfire.off", [] { return Plate(kActionMenuButtonSize, Darker(kRust, 0.2f)); }},
        {"menu.button.target", [] { return Plate(kActionMenuRowSize, Lighter(kPanel, 0.12f)); }},
        {"menu.button.target.on", [] { return Plate(kActionMenuRowSize, kBlue); }},
        {"menu.icon.upgrade", [] { return Icon(Chevrons); }},
        {"menu.icon.hellfire", [] { return Icon([](Sketch& s) { Flame(s, true); }); }},
        {"menu.icon.hellfire.dim", [] { return Icon([](Sketch& s) { Flame(s, false); }); }},
        {"menu.icon.nearest", [] { return Icon(Crosshair); }},
        {"menu.icon.strong", [] { return Icon([](Sketch& s) { Gauge(s, 3, kLime); }); }},
        {"menu.icon.weak", [] { return Icon([](Sketch& s) { Gauge(s, 1, kRed); }); }},
        {"menu.icon.damage", [] { return Icon(Burst); }},
        {"menu.icon.interval", [] { return Icon(Clock); }},
        {"menu.icon.arrow", [] { return Icon(Arrow); }},
        {"menu.hellfire.bar", HellfireBarPicture},
        {"menu.note", NotePicture},
    };
    for (const auto& [name, builder] : pictures) RegisterOnce(library, name, builder);
    for (int level = 0; level < kFirecrackerLevels; ++level) {
        // `level` is captured by value, since the builder may run after the loop variable is gone.
        RegisterOnce(library, ActionMenuLevelPicture(level), [level] { return LevelPicture(level); });
        RegisterOnce(library, ActionMenuKindLevelPicture(level), [level] { return KindLevelPicture(level); });
    }
}

}  // namespace tf
