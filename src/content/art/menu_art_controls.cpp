// The Menu's control pictures: difficulty buttons, round icon buttons, plates, and the
// registration of every menu picture.
#include <string>
#include <utility>
#include <vector>

#include "content/art/menu_art.h"
#include "content/art/sketch.h"
#include "platform/render/picture_library.h"

namespace tf::art {

using namespace palette;

namespace {

// Heights above the ground handed to CastShadow, in world units, while the shapes below are laid
// out in style pixels from the picture's centre with y up. At 200 px/unit a height of 0.02 is 4
// pixels and 0.05 is 10.
constexpr float kControlHeight = 0.02f;
constexpr float kPlateHeight = 0.05f;

// A choose look shares its plain look's colour here; LevelButtonPicture does the brightening. The
// switch has no default, so a compiler that checks enum switches can point out a new look that was
// not given a colour. The lock look breaks out to the grey below.
Color LevelColour(LevelButtonLook look) {
    switch (look) {
        case LevelButtonLook::normal:
        case LevelButtonLook::chooseNormal:
            return kButton;
        case LevelButtonLook::hard:
        case LevelButtonLook::chooseHard:
            return kOrange;
        case LevelButtonLook::veryHard:
        case LevelButtonLook::chooseVeryHard:
            return kRed;
        case LevelButtonLook::lock:
            break;
    }
    return kGunmetal;
}

bool Chosen(LevelButtonLook look) {
    return look == LevelButtonLook::chooseNormal || look == LevelButtonLook::chooseHard ||
           look == LevelButtonLook::chooseVeryHard;
}

// A round icon button's disc; the emblem is the caller's.
void RoundButton(Sketch& s, Color face) {
    Shape disc = Shape::Circle({0, 2}, 54);
    s.CastShadow(disc, kControlHeight);
    s.Fill(disc, s.Radial({-14, 20}, 66, Lighter(face, 0.3f), Darker(face, 0.25f)));
    s.Stroke(Shape::Circle({0, 2}, 46), 2, kWhite.WithAlpha(0.35f));
    s.Stroke(disc, kOutline, kInk);
}

void Camera(Sketch& s) {
    // The hump goes first so that the body, whose top is at 18, hides the hump's lower edge at 16
    // and the two read as one outline.
    s.InkFlat(Shape::RoundedRect({-12, 16}, {10, 26}, 3), kWhite, 2);
    s.InkFlat(Shape::RoundedRect({-30, -20}, {30, 18}, 7), kWhite, 2.2f);
    s.Fill(Shape::Circle({0, -1}, 14), kInk);
    s.Fill(Shape::Circle({0, -1}, 9), kGlass);
    s.Fill(Shape::Circle({20, 10}, 3), kRed);
}

void Friends(Sketch& s) {
    // Each figure is a half disc for shoulders, topping out at -22 + 18 = -4, and a head reaching
    // down to 6 - 11 = -5, so the two just meet. The right figure is drawn second and overlaps the
    // left one.
    for (float x : {-14.0f, 10.0f}) {
        s.InkFlat(Shape::Pie({x, -22}, 18, 0, 180), kWhite, 2);
        s.InkFlat(Shape::Circle({x, 6}, 11), kWhite, 2);
    }
    s.Fill(Shape::Line({26, 12}, {26, 36}, 7), kLime);
    s.Fill(Shape::Line({14, 24}, {38, 24}, 7), kLime);
}

void Castle(Sketch& s) {
    // The corners run counter-clockwise from the bottom left. The top edge steps between 14 and 22
    // to make three merlons, at x 12 to 22, -4 to 4 and -22 to -12.
    s.InkFlat(Shape::Polygon({{-30, -24},
                              {30, -24},
                              {30, 14},
                              {22, 14},
                              {22, 22},
                              {12, 22},
                              {12, 14},
                              {4, 14},
                              {4, 22},
                              {-4, 22},
                              {-4, 14},
                              {-12, 14},
                              {-12, 22},
                              {-22, 22},
                              {-22, 14},
                              {-30, 14}}),
              kBone, 2.2f);
    s.Fill(Shape::RoundedRect({-8, -24}, {8, 0}, 7), kInk);
    s.Fill(Shape::Polygon({{-2, 22}, {-2, 40}, {16, 34}, {-2, 30}}), kRed);
}

using Entry = std::pair<std::string, PictureLibrary::Builder>;

// Pairs each picture name with the function that draws it. The names are the keys callers ask for,
// so they must stay in step with the list in menu_art.h.
std::vector<Entry> Entries() {
    std::vector<Entry> e = {
        {"menu.map.locked", [] { return MapButtonPicture(MapButtonLook::locked); }},
        {"menu.map.finish.normal", [] { return MapButtonPicture(MapButtonLook::finishNormal); }},
        {"menu.map.finish.hard", [] { return MapButtonPicture(MapButtonLook::finishHard); }},
        {"menu.map.finish.veryHard", [] { return MapButtonPicture(MapButtonLook::finishVeryHard); }},
        {"menu.map.target", [] { return MapButtonPicture(MapButtonLook::target); }},
        {"menu.map.soon", [] { return MapButtonPicture(MapButtonLook::soon); }},
        {"menu.map.bonus", BonusMapPicture},
        {"menu.stars.holder", StarsHolderPicture},
        {"menu.target.arrow", TargetArrowPicture},
        {"menu.target.ring", TargetRingPicture},
        {"menu.level.normal", [] { return LevelButtonPicture(LevelButtonLook::normal); }},
        {"menu.level.hard", [] { return LevelButtonPicture(LevelButtonLook::hard); }},
        {"menu.level.veryHard", [] { return LevelButtonPicture(LevelButtonLook::veryHard); }},
        {"menu.level.choose.normal", [] { return LevelButtonPicture(LevelButtonLook::chooseNormal); }},
        {"menu.level.choose.hard", [] { return LevelButtonPicture(LevelButtonLook::chooseHard); }},
        {"menu.level.choose.veryHard", [] { return LevelButtonPicture(LevelButtonLook::chooseVeryHard); }},
        {"menu.level.lock", [] { return LevelButtonPicture(LevelButtonLook::lock); }},
        {"menu.level.choosing", LevelChoosingPicture},
        {"menu.face", FaceFramePicture},
        {"menu.icon.screenshot", [] { return MenuIconPicture(MenuIcon::screenshot); }},
        {"menu.icon.invite", [] { return MenuIconPicture(MenuIcon::invite); }},
        {"menu.icon.sibling", [] { return MenuIconPicture(MenuIcon::sibling); }},
        {"menu.title.plate", TitlePlatePicture},
        {"menu.plate.bottom", BottomPlatePicture},
        {"menu.white", WhitePicture},
    };
    for (int stars = 1; stars <= 5; ++stars)
        e.emplace_back("menu.stars." + std::to_string(stars), [stars] { return StarsPicture(stars); });
    return e;
}

}  // namespace

Picture LevelButtonPicture(LevelButtonLook look) {
    Picture pic = SizedPicture(1.4f, 0.48f);
    Sketch s(pic);
    const Color face = Chosen(look) ? Lighter(LevelColour(look), 0.18f) : LevelColour(look);
    // Lip and top are the same shape, 8 pixels apart. The top is filled over the lip, leaving a
    // dark strip from -40 to -32 that gives the button its thickness.
    Shape lip = Shape::RoundedRect({-132, -40}, {132, 32}, 36);
    Shape top = Shape::RoundedRect({-132, -32}, {132, 40}, 36);
    s.CastShadow(lip, kControlHeight);
    s.Fill(lip, Darker(face, 0.4f));
    s.Fill(top, s.Linear({0, 40}, Lighter(face, 0.25f), {0, -32}, Darker(face, 0.1f)));
    // The gloss fades to nothing at y 12, the ellipse's lowest point, so it shows no lower edge.
    s.Fill(Shape::Ellipse({0, 24}, {110, 12}),
           s.Linear({0, 36}, kWhite.WithAlpha(0.45f), {0, 12}, kWhite.WithAlpha(0)));
    // The gold ring is the top face inset by 8 on every side, with its corner radius cut from 36
    // to 28 to stay parallel.
    if (Chosen(look)) s.Stroke(Shape::RoundedRect({-124, -24}, {124, 32}, 28), 5, kGold);
    // One outline wraps lip and top together, from -40 to 40, so it has to follow both fills.
    s.Stroke(Shape::RoundedRect({-132, -40}, {132, 40}, 36), kOutline * 1.2f, kInk);
    if (look == LevelButtonLook::lock) {
        // The wider ink stroke goes under the narrower steel arc and shows as the shackle's dark
        // edge.
        s.Stroke(Shape::Arc({-100, 10}, 10, 0, 180, 5), kOutline, kInk);
        s.Fill(Shape::Arc({-100, 10}, 10, 0, 180, 3.5f), kSteel);
        s.InkFlat(Shape::RoundedRect({-115, -16}, {-85, 8}, 4), kGold, 2);
    }
    return pic;
}

Picture LevelChoosingPicture() {
    Picture pic = SizedPicture(1.52f, 0.6f);
    Sketch s(pic);
    // Larger than a difficulty button's 132 x 40 half size. The 9-pixel stroke is centred on the
    // frame, so its inner edge is at 139.5 x 45.5 and clears the button.
    Shape frame = Shape::RoundedRect({-144, -50}, {144, 50}, 46);
    s.Glow({0, 0}, 150, kYellow.WithAlpha(0.22f));
    s.Stroke(frame, 9, kGold);
    s.Stroke(Shape::RoundedRect({-149, -55}, {149, 55}, 51), kOutline, kInk);
    return pic;
}

Picture MenuIconPicture(MenuIcon icon) {
    Picture pic = SizedPicture(0.64f, 0.64f);
    Sketch s(pic);
    switch (icon) {
        case MenuIcon::screenshot:
            RoundButton(s, kBlue);
            Camera(s);
            break;
        case MenuIcon::invite:
            RoundButton(s, kBlue);
            Friends(s);
            break;
        case MenuIcon::sibling:
            RoundButton(s, kPurple);
            Castle(s);
            break;
    }
    return pic;
}

Picture TitlePlatePicture() {
    Picture pic = SizedPicture(5.2f, 1.3f);
    Sketch s(pic);
    Shape plate = Shape::RoundedRect({-500, -112}, {500, 112}, 56);
    s.CastShadow(plate, kPlateHeight);
    s.Fill(plate, s.Linear({0, 112}, Lighter(kPanel, 0.15f), {0, -112}, Darker(kPanel, 0.25f)));
    s.Stroke(Shape::RoundedRect({-486, -98}, {486, 98}, 44), 2, kPanelRim.WithAlpha(0.35f));
    s.Stroke(plate, 10, kGold);
    // The gold stroke is 10 wide and centred on the plate's edge, so it ends 5 pixels outside.
    // This outline grows the rectangle and its corner radius by the same 5 to follow it.
    s.Stroke(Shape::RoundedRect({-505, -117}, {505, 117}, 61), kOutline, kInk);
    return pic;
}

Picture BottomPlatePicture() {
    Picture pic = SizedPicture(5.0f, 0.64f);
    Sketch s(pic);
    // The corner radius equals half the height, which makes the ends full half circles.
    Shape plate = Shape::RoundedRect({-494, -58}, {494, 58}, 58);
    s.Fill(plate, kInk.WithAlpha(0.7f));
    s.Stroke(plate, 3, kPanelRim.WithAlpha(0.45f));
    return pic;
}

Picture WhitePicture() {
    // 8 pixels at 8 px/unit make exactly one world unit. A flat colour loses nothing when
    // stretched, so the usual 200 px/unit is not needed.
    Picture pic(8, 8);
    pic.pixelsPerUnit = 8;
    Canvas(pic).Clear(Color::White());
    return pic;
}

void RegisterMenuArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    // The temporary list lives until the loop ends, so moving builders out of it is sound. Names
    // already in the library are skipped, so calling this again replaces nothing.
    for (auto& [name, builder] : Entries())
        if (!library.Has(name)) library.Register(name, std::move(builder));
}

}  // namespace tf::art
