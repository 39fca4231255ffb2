/*
 * Paints the shop's pictures in code and registers them by name in the shared picture library.
 * Each painter sizes a picture in world units, then draws on it through a Sketch in pixels, with
 * the origin at the centre and y pointing up. Later shapes cover earlier ones, so the order of
 * calls within a painter is part of the drawing. The item icons share one canvas through Icon, and
 * RegisterShopArt pairs them with the shop's items by position in kIcons.
 */
#include "play/shop_art.h"

#include <cmath>
#include <utility>
#include <vector>

#include "content/art/sketch.h"
#include "platform/render/picture_library.h"

namespace tf::art {

using namespace palette;

namespace {

constexpr float kLift = 0.04f;  // world units the panel stands off the screen

// Turns a size in world units into half extents in pixels, so that -Half to Half spans the whole
// shape round the centre.
Vec2 Half(Vec2 units) {
    return {Px(units.x) * 0.5f, Px(units.y) * 0.5f};
}

// The panel's face: the rounded board with its gold rim and the two tabs along its top edge,
// the chosen one lit and joined to the face.
Picture Board(bool gcoinTab) {
    // The picture is larger than the board, to leave room for the shadow and outlines that reach
    // past its edge.
    Picture pic = SizedPicture(kShopBoardSize.x + 0.16f, kShopBoardSize.y + 0.2f);
    Sketch s(pic);
    const Vec2 h = Half(kShopBoardSize);
    // The face stops 70 pixels below the top of the board's size, which leaves that band for the
    // tabs.
    Shape board = Shape::RoundedRect(-h, {h.x, h.y - 70}, 44);
    s.CastShadow(board, kLift);
    s.Fill(board, s.Linear({0, h.y}, Lighter(kPanel, 0.12f), {0, -h.y}, Darker(kPanel, 0.25f)));
    s.Stroke(Shape::RoundedRect(-h + Vec2{18, 18}, {h.x - 18, h.y - 88}, 30), 2, kPanelRim.WithAlpha(0.3f));
    for (bool gcoin : {false, true}) {
        const Vec2 c{Px(gcoin ? kShopGcoinTab.x : kShopItemTab.x), Px(kShopItemTab.y)};
        const Vec2 t = Half(kShopTabSize);
        // Exactly one tab is lit in each picture: the loop's flag equals the argument for one of
        // its two values.
        const bool lit = gcoin == gcoinTab;
        Shape tab = Shape::RoundedRect(c - t, c + t, 24);
        const Color base = lit ? (gcoin ? kGem : kGold) : Darker(kPanel, 0.35f);
        s.Fill(tab, s.Linear(c + Vec2{0, t.y}, Lighter(base, 0.3f), c - Vec2{0, t.y}, Darker(base, 0.2f)));
        s.Stroke(Shape::RoundedRect(c - t + Vec2{5, 5}, c + t - Vec2{5, 5}, 19), 2,
                 kWhite.WithAlpha(lit ? 0.5f : 0.15f));
        s.Stroke(tab, kOutline, kInk);
    }
    // The rim is stroked after the tabs, so it stays unbroken where a tab meets the face.
    s.Stroke(board, 8, kGold);
    // This outline runs 4 pixels outside the board on every side (top at h.y - 66 instead of h.y -
    // 70), and its radius grows by the same 4, from 44 to 48, to keep the corners parallel.
    s.Stroke(Shape::RoundedRect(-h - Vec2{4, 4}, Vec2{h.x + 4, h.y - 66}, 48), kOutline, kInk);
    return pic;
}

// Paints an entry's background in layers: the card, the well tinted with `accent`, the price
// strip, then the outline. The insets are fixed pixels, so cards of different sizes keep the same
// strip height and margins.
Picture Card(Vec2 size, Color accent) {
    Picture pic = SizedPicture(size.x + 0.06f, size.y + 0.08f);
    Sketch s(pic);
    const Vec2 h = Half(size);
    Shape card = Shape::RoundedRect(-h, h, 22);
    s.CastShadow(card, 0.02f);
    s.Fill(card, s.Linear({0, h.y}, Lighter(kPanel, 0.22f), {0, -h.y}, Darker(kPanel, 0.3f)));
    // The well the icon stands in, and the price strip along the bottom.
    Shape well = Shape::RoundedRect({-h.x + 14, -h.y + 94}, {h.x - 14, h.y - 14}, 16);
    // The well begins 94 pixels above the card's bottom and the strip ends at 50, which leaves a
    // band of 44 between them.
    s.Fill(well, s.Radial({0, h.y - 40}, h.x * 1.2f, Lighter(accent, 0.15f).WithAlpha(0.55f),
                          Darker(kPanel, 0.2f).WithAlpha(0.9f)));
    s.Stroke(well, 1.5f, kInk.WithAlpha(0.6f));
    // The strip is 38 pixels high, from 12 to 50, and its radius of 19 is half of that, so its
    // ends are full half circles.
    Shape strip = Shape::RoundedRect({-h.x + 14, -h.y + 12}, {h.x - 14, -h.y + 50}, 19);
    s.Fill(strip, Darker(kPanel, 0.5f));
    s.Stroke(strip, 1.5f, kPanelRim.WithAlpha(0.35f));
    s.Stroke(card, kOutline, kInk);
    return pic;
}

// A gold frame round an entry with a ribbon along its top edge, where the "tap to buy" line sits.
Picture Marker() {
    // The extra height is larger than the extra width because the ribbon rises above the card: 6
    // pixels of frame plus 22 of ribbon put its top 28 pixels over the card's edge.
    const Vec2 size = kShopCardSize + Vec2{0.16f, 0.3f};
    Picture pic = SizedPicture(size.x, size.y);
    Sketch s(pic);
    const Vec2 h = Half(kShopCardSize) + Vec2{6, 6};
    s.Glow({0, 0}, Px(size.y) * 0.55f, kGold.WithAlpha(0.35f));
    Shape frame = Shape::RoundedRect(-h, h, 26);
    // The wider dark stroke goes down first and the gold one on the same path covers its middle,
    // so the dark shows past the gold.
    s.Stroke(frame, 9, kInk);
    s.Stroke(frame, 6, kGold);
    s.Stroke(Shape::RoundedRect(-h + Vec2{5, 5}, h - Vec2{5, 5}, 22), 2, kWhite.WithAlpha(0.7f));
    Shape ribbon = Shape::RoundedRect({-h.x + 10, h.y - 16}, {h.x - 10, h.y + 22}, 19);
    s.Fill(ribbon, s.Linear({0, h.y + 22}, Lighter(kGold, 0.3f), {0, h.y - 16}, Darker(kGold, 0.15f)));
    s.Stroke(ribbon, kOutline, kInk);
    return pic;
}

// A translucent white sheet with the card's own size and its corner radius of 22, so it covers a
// card without spilling over the corners. It has no shadow or outline and so needs no margin.
Picture Flash() {
    Picture pic = SizedPicture(kShopCardSize.x, kShopCardSize.y);
    Sketch s(pic);
    s.Fill(Shape::RoundedRect(-Half(kShopCardSize), Half(kShopCardSize), 22), kWhite.WithAlpha(0.35f));
    return pic;
}

// Uses the same size and corner radius of 24 as the tabs in Board; a change to the tab's shape
// there has to be made here too.
Picture TabGlow() {
    Picture pic = SizedPicture(kShopTabSize.x + 0.1f, kShopTabSize.y + 0.06f);
    Sketch s(pic);
    const Vec2 t = Half(kShopTabSize);
    s.Fill(Shape::RoundedRect(-t, t, 24), kWhite.WithAlpha(0.85f));
    return pic;
}

Picture CloseButton() {
    Picture pic = SizedPicture(kShopCloseSize + 0.04f, kShopCloseSize + 0.04f);
    Sketch s(pic);
    const float r = Px(kShopCloseSize) * 0.5f - 4;
    Shape disc = Shape::Circle({0, 0}, r);
    s.CastShadow(disc, 0.02f);
    s.Fill(disc, s.Radial({-12, 14}, r * 1.3f, Lighter(kRed, 0.35f), Darker(kRed, 0.25f)));
    s.Stroke(Shape::Circle({0, 0}, r - 6), 2, kWhite.WithAlpha(0.45f));
    s.Stroke(disc, kOutline, kInk);
    // The cross reaches 0.42 of the radius along each axis, so its arms end about 0.59 of the
    // radius from the centre, well within the inner ring.
    const float k = r * 0.42f;
    for (float side : {-1.0f, 1.0f}) {
        // Each arm is a 14-pixel dark line under an 8-pixel white one, which leaves a 3-pixel dark
        // edge on either side.
        s.Fill(Shape::Line({-k, -k * side}, {k, k * side}, 14), kInk);
        s.Fill(Shape::Line({-k, -k * side}, {k, k * side}, 8), kWhite);
    }
    return pic;
}

// --- Item icons, drawn round a 144-pixel square.

void Mine(Sketch& s) {
    // Eight spikes, 45 degrees apart, run from 30 to 54 pixels out. They are drawn before the
    // body, whose radius of 40 hides their inner ends.
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        const Vec2 d{std::cos(a), std::sin(a)};
        s.InkFlat(Shape::Line(d * 30, d * 54, 11), kSteel, 2);
    }
    Shape body = Shape::Circle({0, -2}, 40);
    s.CastShadow(body, 0.02f);
    s.Fill(body, s.Radial({-14, 12}, 56, Lighter(kOlive, 0.25f), Darker(kOlive, 0.55f)));
    s.Stroke(Shape::Circle({0, -2}, 26), 2, kInk.WithAlpha(0.6f));
    s.Stroke(body, kOutline, kInk);
    s.Glow({0, -2}, 22, kRed.WithAlpha(0.8f));
    s.InkFlat(Shape::Circle({0, -2}, 8), kRed, 2);
}

void BigBomb(Sketch& s) {
    Shape ball = Shape::Circle({-8, -10}, 46);
    s.CastShadow(ball, 0.03f);
    s.Fill(ball, s.Radial({-22, 8}, 62, Lighter(kGunmetal, 0.25f), Darker(kRubber, 0.45f)));
    s.Fill(Shape::Ellipse({-26, 10}, {14, 8}), kWhite.WithAlpha(0.45f));
    s.Stroke(ball, kOutline, kInk);
    // The collar is turned about its own centre first and moved afterwards; in the other order the
    // turn would swing it away from its place. It ends up about 48 pixels from the ball's centre,
    // right at the rim of radius 46.
    s.InkFlat(Shape::RoundedRect({-14, -10}, {14, 10}, 4).Rotated(-40, {0, 0}).Moved({24, 26}), kSteel, 2.5f);
    s.Fill(Shape::Arc({44, 36}, 16, 90, 210, 5), kBone);
    s.Glow({46, 54}, 24, kOrange.WithAlpha(0.85f));
    s.Fill(Shape::Star({46, 54}, 16, 6, 7), kYellow);
    s.Fill(Shape::Circle({46, 54}, 5), kWhite);
}

void Freeze(Sketch& s) {
    s.Glow({0, 0}, 68, kCyan.WithAlpha(0.5f));
    for (int i = 0; i < 6; ++i) {
        // The quarter turn added to each angle makes the first of the six arms point straight up.
        const float a = i * kPi / 3 + kPi / 2;
        // `n` is `d` turned by 90 degrees, so the side branches can be laid out the same way for
        // every arm. On the upward arm, the branches at 26 run from (0, 26) to 14 pixels left and
        // right at height 38; the outer pair ends at 52, short of the tip at 56.
        const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        s.InkFlat(Shape::Line({0, 0}, d * 56, 9), kGlass, 2.2f);
        for (float at : {26.0f, 40.0f})
            for (float side : {-1.0f, 1.0f})
                s.InkFlat(Shape::Line(d * at, d * (at + 12) + n * (14 * side), 6), kGlass, 1.8f);
    }
    s.InkFlat(Shape::Star({0, 0}, 16, 9, 6, 0), kWhite, 2.2f);
}

void AirStrike(Sketch& s) {
    s.Fill(Shape::Ring({0, 0}, 44, 52), kRed);
    s.Stroke(Shape::Circle({0, 0}, 52), 2, kInk);
    s.Stroke(Shape::Circle({0, 0}, 44), 2, kInk);
    // The right half of the jet's outline, from the nose at (0, 60) down to the tail at (0, -46).
    std::vector<Vec2> half = {{0, 60}, {7, 42},  {8, 14},   {48, -8},  {48, -20},
                              {8, -8}, {7, -30}, {21, -44}, {21, -52}, {0, -46}};
    std::vector<Vec2> jet = half;
    // Walks back up the half outline with x negated to close the left side. The first and last
    // points are skipped because they lie on the axis and would be doubled: 10 points plus 8
    // mirrored ones make 18.
    for (auto it = half.rbegin() + 1; it != half.rend() - 1; ++it) jet.push_back({-it->x, it->y});
    Shape plane = Shape::Polygon(jet).Rotated(-40, {0, 0});
    s.CastShadow(plane, 0.06f);
    s.Fill(plane, s.Linear({-28, 40}, Lighter(kSteel, 0.35f), {28, -40}, Darker(kSteel, 0.25f)));
    s.Stroke(plane, kOutline, kInk);
    // The canopy takes the same turn about the same origin as the plane, which keeps it in place
    // on the fuselage; change both angles together.
    s.Fill(Shape::Ellipse({0, 30}, {5, 11}).Rotated(-40, {0, 0}), kGlass);
}

void DestroyAll(Sketch& s) {
    Shape disc = Shape::Circle({0, 0}, 56);
    s.CastShadow(disc, 0.02f);
    s.Fill(disc, s.Radial({-18, 20}, 76, Lighter(kYellow, 0.2f), Darker(kOrange, 0.2f)));
    s.Stroke(disc, kOutline, kInk);
    for (int i = 0; i < 3; ++i) {
        // Centres the three 60-degree wedges on 90, 210 and 330 degrees, with gaps of the same
        // width between them.
        const float from = 90 + i * 120 - 30;
        s.Fill(Shape::Pie({0, 0}, 46, from, from + 60), kInk);
    }
    // Covers the point where the wedges meet; the dark hub of radius 9 drawn over it leaves a
    // bright ring 6 pixels wide.
    s.Fill(Shape::Circle({0, 0}, 15), s.Radial({0, 0}, 15, Lighter(kYellow, 0.2f), kOrange));
    s.Fill(Shape::Circle({0, 0}, 9), kInk);
}

void HellfireCannon(Sketch& s) {
    s.Glow({22, 26}, 48, kOrange.WithAlpha(0.7f));
    Shape base = Shape::RoundedRect({-48, -54}, {40, -18}, 12);
    s.CastShadow(base, 0.03f);
    s.Ink(base, kGunmetal);
    // The barrel turns about a point near its lower end and not its middle, so it leans over while
    // its foot stays on the base. The red disc drawn next covers the joint.
    Shape barrel = Shape::RoundedRect({-16, -18}, {16, 62}, 10).Rotated(-35, {0, -20});
    s.Ink(barrel, kSteel);
    s.InkFlat(Shape::Circle({-4, -22}, 22), kRed, kOutline);
    s.Fill(Shape::Star({34, 40}, 22, 9, 7), kYellow);
    s.Fill(Shape::Circle({34, 40}, 7), kWhite);
}

void LaserGun(Sketch& s) {
    s.Glow({0, 40}, 40, kRed.WithAlpha(0.6f));
    // The beam starts at 2, inside the gun, and is painted first: the muzzle, which reaches up to
    // 20, covers its lower end, so the light seems to come out of it.
    s.Fill(Shape::Line({0, 2}, {0, 70}, 12), kRed.WithAlpha(0.85f));
    s.Fill(Shape::Line({0, 2}, {0, 70}, 4), kWhite);
    Shape body = Shape::RoundedRect({-36, -56}, {36, 0}, 14);
    s.CastShadow(body, 0.03f);
    s.Ink(body, kPurple);
    Shape muzzle = Shape::RoundedRect({-12, -6}, {12, 20}, 5);
    s.Ink(muzzle, kSteel);
    s.InkFlat(Shape::Circle({0, -28}, 13), kGlass, 2.5f);
}

void BladeTower(Sketch& s) {
    Shape pedestal = Shape::Polygon({{-40, -60}, {40, -60}, {24, -20}, {-24, -20}});
    s.CastShadow(pedestal, 0.03f);
    s.Ink(pedestal, kSand);
    for (int i = 0; i < 3; ++i) {
        const float deg = 90.0f + i * 120.0f;
        // The blade is modelled pointing up with its root at the origin, hence the 90 taken off
        // the angle. Turning before moving keeps all three roots at (0, 16), where the gold hub
        // hides them.
        Shape blade =
            Shape::Polygon({{0, 0}, {10, 18}, {4, 52}, {-12, 24}}).Rotated(deg - 90, {0, 0}).Moved({0, 16});
        s.Ink(blade, Lighter(kSteel, 0.25f));
    }
    s.InkFlat(Shape::Circle({0, 16}, 12), kGold, 2.5f);
}

// The Gcoin tab's video: a screen with a play sign and a Gcoin at its corner.
void Video(Sketch& s) {
    Shape screen = Shape::RoundedRect({-58, -40}, {58, 44}, 12);
    s.CastShadow(screen, 0.02f);
    s.Fill(screen, s.Linear({0, 44}, Lighter(kPanel, 0.35f), {0, -40}, Darker(kPanel, 0.4f)));
    s.Stroke(screen, kOutline, kInk);
    s.InkFlat(Shape::Polygon({{-14, -20}, {-14, 24}, {24, 2}}), kWhite, 2.5f);
    Shape coin = Shape::Circle({42, -38}, 22);
    s.Fill(coin, s.Radial({36, -30}, 28, Lighter(kGem, 0.35f), kGemDark));
    s.Stroke(coin, kOutline, kInk);
    s.Stroke(Shape::Arc({42, -38}, 10, 40, 320, 5), 1, kWhite);
}

using IconPainter = void (*)(Sketch&);
// The position is the item's numeric value: RegisterShopArt gives entry i to the NameItem of value
// i. Reordering either list alone would put the wrong picture on an item.
constexpr IconPainter kIcons[] = {Mine,       BigBomb,        Freeze,   AirStrike,
                                  DestroyAll, HellfireCannon, LaserGun, BladeTower};

// The 0.72-unit canvas is the 144-pixel square the icon painters draw for, so their coordinates
// have to stay within 72 of the centre, outlines and glow included.
Picture Icon(IconPainter paint) {
    Picture pic = SizedPicture(0.72f, 0.72f);
    Sketch s(pic);
    paint(s);
    return pic;
}

// The HUD's shop button: a green pill under the Gcoin counter with a plus at its left end; its
// label is text.
Picture ShopButton() {
    Picture pic = SizedPicture(kHudShopButtonSize.x + 0.04f, kHudShopButtonSize.y + 0.04f);
    Sketch s(pic);
    const Vec2 h = Half(kHudShopButtonSize) - Vec2{3, 3};
    // A corner radius equal to half the height makes both ends half circles.
    Shape pill = Shape::RoundedRect(-h, h, h.y);
    s.CastShadow(pill, 0.015f);
    s.Fill(pill, s.Linear({0, h.y}, Lighter(kButton, 0.3f), {0, -h.y}, Darker(kButton, 0.3f)));
    s.Stroke(Shape::RoundedRect(-h + Vec2{5, 5}, h - Vec2{5, 5}, h.y - 5), 1.5f, kWhite.WithAlpha(0.45f));
    s.Stroke(pill, kOutline, kInk);
    // The plus sits at the centre of the left end's half circle, one radius in from the edge, so
    // it is equally far from the curve all round.
    const Vec2 c{-h.x + h.y, 0};
    const float k = h.y * 0.5f;
    for (Shape bar :
         {Shape::Line(c - Vec2{k, 0}, c + Vec2{k, 0}, 12), Shape::Line(c - Vec2{0, k}, c + Vec2{0, k}, 12)})
        s.Stroke(bar, 4, kInk);
    // Both white bars come after both dark outlines, so they merge into one plus with no dark line
    // across the middle.
    s.Fill(Shape::Line(c - Vec2{k, 0}, c + Vec2{k, 0}, 8), kWhite);
    s.Fill(Shape::Line(c - Vec2{0, k}, c + Vec2{0, k}, 8), kWhite);
    return pic;
}

}  // namespace

// Names count from one while the enum's values count from zero: the item of value 0 gets
// "shop.icon.item1".
std::string ShopIconName(NameItem item) {
    return "shop.icon.item" + std::to_string(static_cast<int>(item) + 1);
}

// Collects every name with its painter, then registers those the library lacks. A name already
// present keeps its picture, so a repeated call changes nothing.
void RegisterShopArt() {
    std::vector<std::pair<std::string, PictureLibrary::Builder>> entries = {
        {"shop.board.items", [] { return Board(false); }},
        {"shop.board.gcoin", [] { return Board(true); }},
        {"shop.card", [] { return Card(kShopCardSize, kBlue); }},
        {"shop.card.video", [] { return Card(kShopVideoCardSize, kGem); }},
        {"shop.marker", Marker},
        {"shop.flash", Flash},
        {"shop.tab.glow", TabGlow},
        {"shop.close", CloseButton},
        {"shop.icon.video", [] { return Icon(Video); }},
        {"shop.veil",
         [] {
             // At the icons' scale, 0.1 units are 20 pixels, so the square from -10 to 10 fills
             // the picture to its edges.
             Picture pic = SizedPicture(0.1f, 0.1f);
             Sketch(pic).Fill(Shape::Rect({-10, -10}, {10, 10}), kWhite);
             return pic;
         }},
        {"hud.button.shop", ShopButton},
    };
    // The count has to match the length of kIcons. The lambda copies the painter's pointer, since
    // `i` is gone by the time the library calls it.
    for (int i = 0; i < 8; ++i)
        entries.emplace_back(ShopIconName(static_cast<NameItem>(i)),
                             [paint = kIcons[i]] { return Icon(paint); });
    PictureLibrary& library = PictureLibrary::Shared();
    for (auto& [name, builder] : entries)
        if (!library.Has(name)) library.Register(name, std::move(builder));
}

}  // namespace tf::art
