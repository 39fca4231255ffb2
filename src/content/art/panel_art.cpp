/*
 * Draws the boards of the end and pause panels and the two message bars, and registers them by
 * name. The three boards start from one cached body; Board copies it and adds the rim, whatever
 * lies behind the badge, and the badge disc, and then each purpose draws its own emblem on top.
 * The board's outline and the badge's place are shared constants, so moving the top edge moves the
 * badge, the ribbons and the emblems with it.
 */
#include "content/art/panel_art.h"

#include <utility>

#include "content/art/sketch.h"
#include "platform/render/picture_library.h"

namespace tf::art {

using namespace palette;

namespace {

constexpr float kBadgeHeight = 0.02f;  // world units the badge stands off the board
constexpr float kBoardHeight = 0.05f;
// In pixels from the picture's centre. The picture is 700 px high, so its top is at 350; the badge
// reaches 292 + 48 = 340 and just fits.
constexpr float kBoardTop = 292;  // the badge sits on the top edge, inside the picture
constexpr Vec2 kBadge{0, kBoardTop};
constexpr float kBadgeRadius = 48;

const Shape& BoardShape() {
    static const Shape board = Shape::RoundedRect({-424, -334}, {424, kBoardTop}, 40);
    return board;
}

// The board's shadow, face and inner line, the same under every rim: drawn once per run.
const Picture& BoardBody() {
    // Built on the first call and kept. Board must draw on a copy, or one board's rim and badge
    // would show up under the next.
    static const Picture body = [] {
        Picture pic = SizedPicture(4.4f, 3.5f);
        Sketch s(pic);
        s.CastShadow(BoardShape(), kBoardHeight);
        s.Fill(BoardShape(),
               s.Linear({0, kBoardTop}, Lighter(kPanel, 0.12f), {0, -334}, Darker(kPanel, 0.2f)));
        s.Stroke(Shape::RoundedRect({-408, -318}, {408, kBoardTop - 16}, 30), 2, kPanelRim.WithAlpha(0.35f));
        return pic;
    }();
    return body;
}

// The rounded board shared by the three purposes; only its rim colour and badge differ.
// `behindBadge` draws what the badge overlaps.
Picture Board(Color rim, Color badge, void (*behindBadge)(Sketch&) = nullptr) {
    Picture pic = BoardBody();
    Sketch s(pic);
    s.Stroke(BoardShape(), 10, rim);
    // 5 px outside the board, half the rim's width, so the ink runs along the rim's outer edge.
    s.Stroke(Shape::RoundedRect({-429, -339}, {429, kBoardTop + 5}, 45), kOutline, kInk);
    // After the rim and before the disc: the ribbons lie over the rim, and the disc then hides
    // their inner ends.
    if (behindBadge) behindBadge(s);

    Shape disc = Shape::Circle(kBadge, kBadgeRadius);
    s.CastShadow(disc, kBadgeHeight);
    s.Fill(disc,
           s.Radial(kBadge + Vec2{-14, 16}, kBadgeRadius + 10, Lighter(badge, 0.35f), Darker(badge, 0.2f)));
    s.Stroke(Shape::Circle(kBadge, kBadgeRadius - 8), 2, kWhite.WithAlpha(0.4f));
    s.Stroke(disc, kOutline, kInk);
    return pic;
}

// Ribbon tails either side of the win badge.
void Ribbons(Sketch& s) {
    for (float side : {-1.0f, 1.0f}) {
        // The inner corners are at most 45 px from the badge's centre, inside its radius of 48, so
        // no gap shows beside the disc.
        Shape tail = Shape::Polygon({{side * 40, kBoardTop + 10},
                                     {side * 120, kBoardTop + 18},
                                     {side * 100, kBoardTop - 4},
                                     {side * 120, kBoardTop - 26},
                                     {side * 40, kBoardTop - 20}});
        s.InkFlat(tail, kRed, 2.5f);
    }
}

}  // namespace

Picture WinBoardPicture() {
    Picture pic = Board(kGold, kGold, Ribbons);
    Sketch s(pic);
    s.InkFlat(Shape::Star(kBadge, 30, 13, 5), kWhite, 2.5f);
    // Sockets the size of the stars ("ui.star": radii 36 and 16 in its own pixels).
    for (Vec2 place : kWinStarPlaces) {
        // The middle socket is centred at 0.98 * 200 = 196 and reaches 196 + 43.2 = 239.2, just
        // under the badge's lower edge at 244.
        Shape socket = Shape::Star({Px(place.x), Px(place.y)}, 36 * kWinStarScale, 16 * kWinStarScale, 5);
        s.Fill(socket, kInk.WithAlpha(0.45f));
        s.Stroke(socket, kOutline, Lighter(kInk, 0.45f));
    }
    return pic;
}

Picture PauseBoardPicture() {
    Picture pic = Board(kPanelRim, kBlue);
    Sketch s(pic);
    for (float x : {-11.0f, 11.0f})
        s.InkFlat(Shape::RoundedRect(kBadge + Vec2{x - 7, -20}, kBadge + Vec2{x + 7, 20}, 3), kWhite, 2.5f);
    return pic;
}

Picture LoseBoardPicture() {
    Picture pic = Board(kRed, kRed);
    Sketch s(pic);
    // Each arm ends about 24 px from the centre, well inside the pale ring at radius 40.
    constexpr float r = 17;
    s.Fill(Shape::Line(kBadge + Vec2{-r, -r}, kBadge + Vec2{r, r}, 10), kWhite);
    s.Fill(Shape::Line(kBadge + Vec2{-r, r}, kBadge + Vec2{r, -r}, 10), kWhite);
    return pic;
}

Picture MissionBarPicture() {
    Picture pic = SizedPicture(5.4f, 0.46f);
    Sketch s(pic);
    Shape bar = Shape::RoundedRect({-530, -38}, {530, 38}, 38);
    s.Fill(bar, kInk.WithAlpha(0.8f));
    // White so that a tint shows in full here, while the ink body under it stays dark.
    s.Stroke(Shape::RoundedRect({-524, -32}, {524, 32}, 32), 4, kWhite);
    s.Stroke(bar, kOutline, kInk);
    return pic;
}

Picture NoticeBarPicture() {
    Picture pic = SizedPicture(4.4f, 0.6f);
    Sketch s(pic);
    s.Fill(Shape::RoundedRect({-430, -52}, {430, 52}, 52), kWhite.WithAlpha(0.85f));
    return pic;
}

void RegisterPanelArt() {
    static const std::pair<const char*, PictureLibrary::Builder> entries[] = {
        {kBoardWin, WinBoardPicture},     {kBoardPause, PauseBoardPicture}, {kBoardLose, LoseBoardPicture},
        {kMissionBar, MissionBarPicture}, {kNoticeBar, NoticeBarPicture},
    };
    PictureLibrary& library = PictureLibrary::Shared();
    // The table is kept between calls, so the builders are copied into the library, not moved.
    for (const auto& [name, builder] : entries)
        if (!library.Has(name)) library.Register(name, builder);
}

}  // namespace tf::art
