/*
 * Draws the information board's panel, wells, caps, rows, marker and buttons, and files them by
 * name in the shared picture library. RegisterBoardArt pairs each name with a builder; a builder
 * sizes a picture in world units, then draws on it in pixels measured from the picture's centre,
 * with y pointing up. Tabs, rows, scroll bar and upgrade button share one plate routine, while the
 * panel and its caps share one gradient. The sizes come from the header, which the scene uses for
 * layout and colliders too, so a size changed there changes both.
 */
#include "play/board_art.h"

#include <utility>
#include <vector>

#include "content/art/sketch.h"
#include "platform/render/picture_library.h"

namespace tf::art {

using namespace palette;

namespace {

// Half a size in pixels, the form in which the shapes below take their corners: at 200 pixels to
// the unit, kBoardSize {7.5, 3.96} gives {750, 396}.
Vec2 Half(Vec2 units) {
    return {Px(units.x) * 0.5f, Px(units.y) * 0.5f};
}

// The face's shading, given the board's centre in the picture's pixels; the caps paint with it
// too, so they match the face behind them.
Paint Face(const Sketch& s, Vec2 boardCentre) {
    // The gradient spans the full height of kBoardSize, so a caller passes the centre of the
    // board, not the centre of the part it fills.
    const Vec2 h = Half(kBoardSize);
    return s.Linear(boardCentre + Vec2{0, h.y}, Lighter(kPanel, 0.12f), boardCentre - Vec2{0, h.y},
                    Darker(kPanel, 0.25f));
}

Shape ListWindow(Vec2 boardCentre) {
    // In board units the window runs from x -3.51 to -0.81; adding boardCentre moves it into the
    // pixels of whichever picture is being drawn.
    const float left = kBoardListX - kBoardListWidth * 0.5f, right = kBoardListX + kBoardListWidth * 0.5f;
    return Shape::RoundedRect(boardCentre + Vec2{Px(left), Px(kBoardListBottom)},
                              boardCentre + Vec2{Px(right), Px(kBoardListTop)}, 14);
}

Picture Back() {
    Picture pic = SizedPicture(kBoardSize.x + 0.16f, kBoardSize.y + 0.2f);
    Sketch s(pic);
    const Vec2 h = Half(kBoardSize);
    // The face ends 56 pixels under the top of the board's size, at 396 - 56 = 340 pixels or 1.7
    // units. That is the height of the tabs' centres, so the tabs straddle its upper edge.
    Shape board = Shape::RoundedRect(-h, {h.x, h.y - 56}, 44);
    s.CastShadow(board, 0.04f);
    s.Fill(board, Face(s, {}));
    s.Stroke(Shape::RoundedRect(-h + Vec2{18, 18}, {h.x - 18, h.y - 74}, 30), 2, kPanelRim.WithAlpha(0.3f));
    s.Stroke(board, 8, kCyan);
    // Grown by 4 pixels on each side and in radius (44 to 48), which keeps its corners concentric
    // with the cyan rim's.
    s.Stroke(Shape::RoundedRect(-h - Vec2{4, 4}, Vec2{h.x + 4, h.y - 52}, 48), kOutline, kInk);
    return pic;
}

// The face above (top) or below the list's window, across the window's width and a little more.
Picture Cap(bool top) {
    const float width = kBoardListWidth + 0.2f;
    // In board heights the top cap is cut from 1.3 to 1.68 and the bottom one from -1.9 to -1.64.
    // The outer ends stop short of the face's edges at 1.7 and -1.98, which keeps the board's rim
    // out of the cut.
    const float from = top ? kBoardListTop : -kBoardSize.y * 0.5f + 0.08f;
    const float to = top ? kBoardSize.y * 0.5f - 0.3f : kBoardListBottom;
    Picture pic = SizedPicture(width, to - from);
    Sketch s(pic);
    // Where the board's centre lies from this picture's centre, in pixels.
    const Vec2 board{-Px(kBoardListX), -Px((from + to) * 0.5f)};
    const Vec2 h{Px(width) * 0.5f, Px(to - from) * 0.5f};
    s.Fill(Shape::Rect(-h, h), Face(s, board));
    // The whole window is outlined, but just the line along the edge facing the list falls inside
    // this picture.
    s.Stroke(ListWindow(board), 2, kInk.WithAlpha(0.7f));
    return pic;
}

// The well the enemy list scrolls in, shown with the enemy page.
Picture Well() {
    Picture pic = SizedPicture(kBoardListWidth, kBoardListTop - kBoardListBottom);
    Sketch s(pic);
    const Vec2 centre{-Px(kBoardListX), -Px((kBoardListTop + kBoardListBottom) * 0.5f)};
    s.Fill(ListWindow(centre), Darker(kPanel, 0.45f));
    return pic;
}

// The picture is 0.04 units larger than the plate, 4 pixels on each side, which leaves room for
// the outline. Keep radius above 3, as the inner rim uses radius - 3; the smallest passed here is
// the track's 10.
Picture Plate(Vec2 size, Color top, Color bottom, Color rim, float radius) {
    Picture pic = SizedPicture(size.x + 0.04f, size.y + 0.04f);
    Sketch s(pic);
    const Vec2 h = Half(size);
    Shape plate = Shape::RoundedRect(-h, h, radius);
    s.Fill(plate, s.Linear({0, h.y}, top, {0, -h.y}, bottom));
    s.Stroke(Shape::RoundedRect(-h + Vec2{4, 4}, h - Vec2{4, 4}, radius - 3), 1.5f, rim);
    s.Stroke(plate, kOutline * 0.8f, kInk);
    return pic;
}

Picture Tab(bool lit) {
    const Color base = lit ? kCyan : Darker(kPanel, 0.35f);
    return Plate(kBoardTabSize, Lighter(base, 0.3f), Darker(base, 0.25f),
                 kWhite.WithAlpha(lit ? 0.5f : 0.15f), 24);
}

Picture Row(Vec2 size) {
    return Plate(size, Lighter(kPanel, 0.18f), Darker(kPanel, 0.1f), kPanelRim.WithAlpha(0.25f), 16);
}

Picture Marker() {
    // The width of an enemy row and the height of a firecracker row, the larger of each, so one
    // frame encloses either kind: 2.5 x 0.5 units, then 4 pixels more on each side.
    const Vec2 size{kBoardRowSize.x, kBoardFirecrackerRowSize.y};
    Picture pic = SizedPicture(size.x + 0.1f, size.y + 0.1f);
    Sketch s(pic);
    const Vec2 h = Half(size) + Vec2{4, 4};
    Shape frame = Shape::RoundedRect(-h, h, 18);
    s.Fill(frame, kGold.WithAlpha(0.18f));
    // The wider ink line goes down first and shows as a thin dark edge on both sides of the gold.
    s.Stroke(frame, 7, kInk);
    s.Stroke(frame, 4, kGold);
    return pic;
}

Picture Track() {
    return Plate({0.12f, 3.1f}, Darker(kPanel, 0.5f), Darker(kPanel, 0.4f), kInk.WithAlpha(0.4f), 10);
}

Picture Thumb() {
    return Plate({0.2f, 0.6f}, Lighter(kCyan, 0.3f), Darker(kCyan, 0.3f), kWhite.WithAlpha(0.5f), 18);
}

Picture Portrait() {
    Picture pic = SizedPicture(2.74f, 2.04f);
    Sketch s(pic);
    const Vec2 h = Half({2.7f, 2.0f});
    Shape well = Shape::RoundedRect(-h, h, 26);
    s.Fill(well, s.Radial({0, 20}, h.x * 1.1f, Lighter(kPanel, 0.3f), Darker(kPanel, 0.5f)));
    // Rings the enemy stands on, as on a display stand.
    s.Stroke(Shape::Ellipse({0, -40}, {150, 44}), 3, kCyan.WithAlpha(0.35f));
    s.Stroke(Shape::Ellipse({0, -40}, {110, 30}), 2, kCyan.WithAlpha(0.25f));
    s.Stroke(well, kOutline, kInk);
    return pic;
}

// Both looks have the same size and shape, so the pressed one laid over the plain button covers
// it.
Picture Upgrade(bool pressed) {
    const Color base = pressed ? Lighter(kButton, 0.35f) : kButton;
    return Plate(kBoardUpgradeSize, Lighter(base, 0.3f), Darker(base, 0.3f), kWhite.WithAlpha(0.5f), 26);
}

Picture InfoButton() {
    Picture pic = SizedPicture(kHudInfoButtonSize + 0.04f, kHudInfoButtonSize + 0.04f);
    Sketch s(pic);
    const float r = Px(kHudInfoButtonSize) * 0.5f - 3;
    Shape disc = Shape::Circle({0, 0}, r);
    s.CastShadow(disc, 0.015f);
    s.Fill(disc, s.Radial({-10, 12}, r * 1.3f, Lighter(kBlue, 0.35f), Darker(kBlue, 0.25f)));
    s.Stroke(Shape::Circle({0, 0}, r - 5), 1.5f, kWhite.WithAlpha(0.45f));
    s.Stroke(disc, kOutline, kInk);
    // Scales the letter, laid out for a disc of radius 40, to the real one: r is 46 - 3 = 43, so k
    // is 1.075.
    const float k = r / 40;
    s.InkFlat(Shape::Circle({0, 20 * k}, 6 * k), kWhite, 2.5f);
    s.InkFlat(Shape::RoundedRect({-6 * k, -24 * k}, {6 * k, 8 * k}, 3 * k), kWhite, 2.5f);
    return pic;
}

}  // namespace

void RegisterBoardArt() {
    const std::vector<std::pair<const char*, PictureLibrary::Builder>> entries = {
        {"board.back", Back},
        {"board.well", Well},
        {"board.cap.top", [] { return Cap(true); }},
        {"board.cap.bottom", [] { return Cap(false); }},
        {"board.tab", [] { return Tab(false); }},
        {"board.tab.lit", [] { return Tab(true); }},
        {"board.row", [] { return Row(kBoardRowSize); }},
        {"board.row.fc", [] { return Row(kBoardFirecrackerRowSize); }},
        {"board.marker", Marker},
        {"board.track", Track},
        {"board.thumb", Thumb},
        {"board.portrait", Portrait},
        {"board.upgrade", [] { return Upgrade(false); }},
        {"board.upgrade.pressed", [] { return Upgrade(true); }},
        {"hud.button.info", InfoButton},
    };
    PictureLibrary& library = PictureLibrary::Shared();
    // The board's build calls this each time it runs; the check makes a repeated call harmless.
    for (const auto& [name, builder] : entries)
        if (!library.Has(name)) library.Register(name, builder);
}

}  // namespace tf::art
