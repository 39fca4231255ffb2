/*
 * Draws one decoration into a square picture sized to hold it. DecorationStamp works out the side
 * from the body's reach and its shadow, casts the shadow from a simple footprint, then calls the
 * drawer for the kind. The drawers work around {0, 0}, with sizes as fractions of the look's
 * radius and colours from the theme and the palette. A look's radius is in pixels while heights
 * and shadows are in world units, and pixelsPerUnit joins the two. A drawer that reaches further
 * out needs a larger ReachOf, or its edge is cut off.
 */
#include "content/art/decoration_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/map_noise.h"
#include "content/art/sketch.h"

namespace tf::art {

namespace {

// Heights off the ground, world units, for the cast shadows.
float HeightOf(DecorationKind kind) {
    switch (kind) {
        case DecorationKind::Tree:
            return 0.1f;
        case DecorationKind::House:
            return 0.07f;
        case DecorationKind::Lamp:
            return 0.12f;
        case DecorationKind::Bush:
        case DecorationKind::Rock:
            break;
    }
    return 0.03f;
}

// A clump of lobes in one colour, outlined as one: the lobes grown by the outline are filled in
// ink first, then the lobes in colour, so no outline crosses the clump. `lobes(grow)` makes them.
template <class Lobes>
void Clump(Sketch& s, const Lobes& lobes, Color colour, float outline) {
    // All the ink goes down before the first colour: done lobe by lobe, the ink of one would cut
    // across its neighbour.
    for (const Shape& lobe : lobes(outline)) s.Fill(lobe, palette::kInk);
    for (const Shape& lobe : lobes(0.0f)) s.Fill(lobe, colour);
}

// A round lobe in the middle and `count` round it, `spread` x radius out.
std::vector<Shape> Lobes(Vec2 centre, float radius, int count, float turn, float spread, float size,
                         float grow = 0) {
    // With radius 40, count 5, spread 0.45 and size 0.58, each lobe has a radius of 23.2 and the
    // outer ones sit 18 out, 72 degrees apart, so the clump reaches 41.2.
    std::vector<Shape> lobes{Shape::Circle(centre, radius * size + grow)};
    for (int i = 0; i < count; ++i) {
        float a = (turn + 360.0f * i / count) * kDeg2Rad;
        lobes.push_back(
            Shape::Circle(centre + Vec2{std::cos(a), std::sin(a)} * (radius * spread), radius * size + grow));
    }
    return lobes;
}

void DrawTree(Sketch& s, const DecorationLook& d, const ThemeLook& look, float outline) {
    float r = d.radius;
    switch (look.trees) {
        case TreeStyle::Broadleaf: {
            // variant 0 keeps the theme's foliage colour, 1 darkens it by a quarter.
            Color leaf = Lerp(look.foliage, Darker(look.foliage, 0.25f), d.variant);
            auto canopy = [&](float grow) { return Lobes({0, 0}, r, 5, d.turn, 0.45f, 0.58f, grow); };
            Clump(s, canopy, leaf, outline);
            for (const Shape& lobe : Lobes({-r * 0.18f, r * 0.2f}, r * 0.62f, 3, d.turn, 0.45f, 0.5f))
                s.Fill(lobe, Lighter(leaf, 0.16f));
            s.Fill(Shape::Circle({-r * 0.3f, r * 0.34f}, r * 0.18f), Lighter(leaf, 0.3f));
            break;
        }
        case TreeStyle::Pine: {
            for (int layer = 0; layer < 3; ++layer) {
                // The radii are r, 0.7 r and 0.4 r, largest first so the smaller tiers stay on
                // top. The turn of 22.5 degrees is half the 45 between points, so a tier's points
                // fall into the gaps of the one below.
                float lr = r * (1.0f - layer * 0.3f);
                Shape star = Shape::Star({0, 0}, lr, lr * 0.62f, 8, d.turn + layer * 22.5f);
                s.Fill(star,
                       Lerp(Lighter(look.foliage, layer * 0.12f), look.ground, layer == 2 ? 0.5f : 0.0f));
                if (layer == 0) s.Stroke(star, outline, palette::kInk);
            }
            break;
        }
        case TreeStyle::Cactus: {
            if (d.variant < 0.5f) {
                Shape barrel = Shape::Star({0, 0}, r * 0.7f, r * 0.6f, 9, d.turn);
                s.Ink(barrel, look.foliage);
                s.Fill(Shape::Circle({0, 0}, r * 0.16f), palette::kMagenta);
            } else {
                auto arms = [&](float grow) {
                    std::vector<Shape> shapes{Shape::Circle({0, 0}, r * 0.28f + grow)};
                    for (int i = 0; i < 4; ++i) {
                        float a = (d.turn + 90.0f * i) * kDeg2Rad;
                        Vec2 tip = Vec2{std::cos(a), std::sin(a)} * (r * (i % 2 ? 0.55f : 0.85f));
                        // A line's width counts both sides, so it grows by twice the outline while
                        // the circle's radius grows by it once; the ink rim then comes out equally
                        // thick on both.
                        shapes.push_back(Shape::Line({0, 0}, tip, r * 0.34f + 2 * grow));
                    }
                    return shapes;
                };
                Clump(s, arms, look.foliage, outline);
                s.Fill(Shape::Circle({-r * 0.06f, r * 0.06f}, r * 0.12f), Lighter(look.foliage, 0.3f));
            }
            break;
        }
    }
}

void DrawBush(Sketch& s, const DecorationLook& d, const ThemeLook& look, float outline) {
    auto leaves = [&](float grow) { return Lobes({0, 0}, d.radius, 3, d.turn, 0.5f, 0.58f, grow); };
    Clump(s, leaves, look.shrub, outline);
    s.Fill(Shape::Circle({-d.radius * 0.2f, d.radius * 0.25f}, d.radius * 0.25f), Lighter(look.shrub, 0.25f));
}

Shape RockShape(const DecorationLook& d, float scale) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 7; ++i) {
        float a = (d.turn + 360.0f * i / 7) * kDeg2Rad;
        // The hash takes the corner and the variant but not the scale, so both calls from DrawRock
        // get the same silhouette at two sizes.
        float r = d.radius * scale * (0.75f + 0.25f * Hash01(i, static_cast<int>(d.variant * 1000), 7));
        pts.push_back(Vec2{std::cos(a), std::sin(a)} * r);
    }
    return Shape::Polygon(std::move(pts));
}

void DrawRock(Sketch& s, const DecorationLook& d, const ThemeLook& look) {
    s.Ink(RockShape(d, 1), look.rock);
    Shape top = RockShape(d, 0.55f).Moved({-d.radius * 0.18f, d.radius * 0.2f});
    s.Fill(top, look.snowy ? palette::kWhite : Lighter(look.rock, 0.2f));
}

void DrawHouse(Sketch& s, const DecorationLook& d, const ThemeLook& look, float outline) {
    // Footprint uses the same 0.85 and 0.6, so the shadow fits the walls; change them together.
    float w = d.radius * 0.85f, h = d.radius * 0.6f;
    auto turned = [&](const Shape& shape) { return shape.Rotated(d.turn, {0, 0}); };
    if (look.flatRoofs) {
        // Flat clay roof with a parapet and a water tank.
        s.InkFlat(turned(Shape::Rect({-w, -h}, {w, h})), look.wall);
        s.Fill(turned(Shape::Rect({-w + 3 * outline, -h + 3 * outline}, {w - 3 * outline, h - 3 * outline})),
               Darker(look.roof, 0.05f));
        s.Ink(turned(Shape::Circle({w * 0.45f, 0}, h * 0.35f)), look.wall);
        // Flat roofs end here, so they get neither a ridge nor light from a window.
        return;
    }
    Color roof = look.snowy ? Lerp(look.roof, palette::kWhite, 0.7f) : look.roof;
    // A pitched roof: two slopes either side of the ridge, the lit one lighter.
    s.Fill(turned(Shape::Rect({-w, 0}, {w, h})), Lighter(roof, 0.12f));
    s.Fill(turned(Shape::Rect({-w, -h}, {w, 0})), Darker(roof, 0.18f));
    for (float t : {-0.5f, 0.0f, 0.5f})
        s.Fill(turned(Shape::Line({t * w, h * 0.9f}, {t * w, -h * 0.9f}, outline * 0.5f)),
               Darker(roof, 0.3f));
    s.Fill(turned(Shape::Line({-w, 0}, {w, 0}, outline)), Darker(roof, 0.4f));
    s.Stroke(turned(Shape::Rect({-w, -h}, {w, h})), outline, palette::kInk);
    s.InkFlat(turned(Shape::Rect({w * 0.45f, h * 0.3f}, {w * 0.7f, h * 0.75f})), look.wall);
    if (look.lamps) {
        // Light from a window falls on the ground beside the house.
        float a = (d.turn - 90) * kDeg2Rad;
        // The glow's centre is 1.5 h = 0.9 radii out and its own radius is 0.6, so it ends at 1.5
        // radii, within the 1.6 that ReachOf gives a house.
        s.Glow(Vec2{std::cos(a), std::sin(a)} * (h * 1.5f), h, palette::kYellow.WithAlpha(0.45f));
    }
}

void DrawLamp(Sketch& s, const DecorationLook& d) {
    // The widest and faintest glow goes first and the brighter ones build up on it. Its 8 radii
    // are why ReachOf gives a lamp 8.2.
    s.Glow({0, 0}, d.radius * 8, palette::kYellow.WithAlpha(0.35f));
    s.Glow({0, 0}, d.radius * 3, Lighter(palette::kYellow, 0.5f).WithAlpha(0.6f));
    s.InkFlat(Shape::Circle({0, 0}, d.radius), Lighter(palette::kYellow, 0.6f));
}

Shape Footprint(const DecorationLook& d) {
    if (d.kind == DecorationKind::House)
        return Shape::Rect({-d.radius * 0.85f, -d.radius * 0.6f}, {d.radius * 0.85f, d.radius * 0.6f})
            .Rotated(d.turn, {0, 0});
    // Smaller than the body, so the shadow shows mainly on the side it is shifted to.
    return Shape::Circle({0, 0}, d.radius * (d.kind == DecorationKind::Lamp ? 0.6f : 0.85f));
}

// How far the drawing reaches from the centre, in radii (glows included).
float ReachOf(DecorationKind kind) {
    switch (kind) {
        case DecorationKind::House:
            return 1.6f;
        case DecorationKind::Lamp:
            return 8.2f;
        case DecorationKind::Tree:
        case DecorationKind::Bush:
        case DecorationKind::Rock:
            break;
    }
    return 1.12f;
}

}  // namespace

float ShadowReach(DecorationKind kind) {
    // The shift is 0.75 units for each unit of height, and half the blur is added: a tree of
    // height 0.1 gives 0.075 + 0.015 = 0.09.
    return kShadowPerHeight.Length() * HeightOf(kind) + kShadowBlur * 0.5f;
}

Picture DecorationStamp(const DecorationLook& d, const ThemeLook& theme, float pixelsPerUnit) {
    // A tree of radius 40 at 200 pixels per unit reaches 40 * 1.12 + 0.09 * 200 = 62.8, so the
    // side becomes 126 + 2 = 128 pixels.
    float reach = d.radius * ReachOf(d.kind) + ShadowReach(d.kind) * pixelsPerUnit;
    int side = static_cast<int>(std::ceil(2 * reach)) + 2;
    Picture stamp(side, side);
    stamp.pixelsPerUnit = pixelsPerUnit;
    Sketch s(stamp);
    // kOutline holds for 200 pixels per unit; at 100 the line is 1.5 pixels wide.
    float outline = kOutline * pixelsPerUnit / kPixelsPerUnit;
    // The shadow goes first, so that the body covers it.
    s.CastShadow(Footprint(d), HeightOf(d.kind));
    switch (d.kind) {
        case DecorationKind::Tree:
            DrawTree(s, d, theme, outline);
            break;
        case DecorationKind::Bush:
            DrawBush(s, d, theme, outline);
            break;
        case DecorationKind::Rock:
            DrawRock(s, d, theme);
            break;
        case DecorationKind::House:
            DrawHouse(s, d, theme, outline);
            break;
        case DecorationKind::Lamp:
            DrawLamp(s, d);
            break;
    }
    return stamp;
}

}  // namespace tf::art
