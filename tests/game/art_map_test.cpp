// Map backgrounds: their size, roads that read against the ground, sea lanes on water, paved
// build spots, decorations kept off all of them, and a repeatable result for a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/map_background.h"
#include "content/art/terrain_theme.h"

namespace tf {
namespace {

// Small pictures keep the checks quick; the rules do not depend on the scale.
constexpr float kUnit = 50;

// The size of a rendered picture is the world rect times this scale, so the default rect that
// gives 2048 x 960 at 200 gives 512 x 240 here.
MapLook Look(TerrainTheme theme = TerrainTheme::Grass) {
    MapLook m;
    m.pixelsPerUnit = kUnit;
    m.theme = theme;
    return m;
}

// A horizontal road 11 units long, longer than the default map's 10.24 units of width. Tests rely
// on `y` being its centre line: the edges lie at y plus and minus half of `width`.
RoadLook Straight(float y, float width = 0.5f, bool sea = false) {
    RoadLook r;
    r.points = {{-5.5f, y}, {5.5f, y}};
    r.width = width;
    r.sea = sea;
    return r;
}

// Reads the pixel under a world point. `m` must hold the world rect and scale the picture was
// rendered with; the other fields are not used. Row 0 is the lowest world y. Points outside the
// map are clamped to the nearest edge pixel, so a wrong coordinate gives an edge colour, not a
// failure.
Rgba8 At(const Picture& p, Vec2 world, const MapLook& m) {
    int x = static_cast<int>((world.x - m.world.x) * m.pixelsPerUnit);
    int y = static_cast<int>((world.y - m.world.y) * m.pixelsPerUnit);
    return p.At(std::clamp(x, 0, p.width() - 1), std::clamp(y, 0, p.height() - 1));
}

// The largest gap in any one colour channel, 0 to 255, with alpha ignored. For example (10, 20,
// 30) against (15, 20, 10) gives 20.
int Difference(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

int Difference(Rgba8 a, Color b) {
    return Difference(a, Rgba8::From(b));
}

float Brightness(Rgba8 c) {
    return (c.r + c.g + c.b) / 3.0f;
}

// The world point at the centre of pixel (x, y).
Vec2 WorldOf(int x, int y, const MapLook& m) {
    return {m.world.x + (x + 0.5f) / m.pixelsPerUnit, m.world.y + (y + 0.5f) / m.pixelsPerUnit};
}

TEST(ArtMap, CoversTheWorldRectAtItsScaleAndIsOpaqueEverywhere) {
    MapLook full;
    full.decorationDensity = 0;
    auto big = RenderMapBackground(full);
    EXPECT_EQ(big->width(), 2048);
    EXPECT_EQ(big->height(), 960);
    EXPECT_FLOAT_EQ(big->pixelsPerUnit, 200);
    EXPECT_EQ(big->pivot, (Vec2{0.5f, 0.5f}));

    MapLook small = Look();
    small.world = {-1, -1, 3, 1.5f};
    small.roads = {Straight(0)};
    // The rect spans x from -1 to 2 and y from -1 to 0.5, so both this triangle and the road run
    // past its edges. Shapes cut off by the border must still leave opaque pixels.
    small.water = {{{0.5f, -2}, {3, -2}, {3, 1}}};
    auto pic = RenderMapBackground(small);
    EXPECT_EQ(pic->width(), 150);
    EXPECT_EQ(pic->height(), 75);
    for (int y = 0; y < pic->height(); ++y)
        for (int x = 0; x < pic->width(); ++x) ASSERT_EQ(pic->At(x, y).a, 255) << x << "," << y;
}

TEST(ArtMap, BadInputGivesAPictureAndNoCrash) {
    MapLook m = Look();
    m.world = {0, 0, 0, 0};
    m.pixelsPerUnit = -3;
    RoadLook lone;
    // One point makes no segment. The list below adds a road of zero width and one with no points,
    // and the water gets a polygon of two points and an empty one.
    lone.points = {{0, 0}};
    RoadLook thin = Straight(0, 0);
    m.roads = {lone, thin, RoadLook{}};
    m.water = {{{0, 0}, {1, 1}}, {}};
    auto pic = RenderMapBackground(m);
    // A rect of zero size times any scale is zero pixels, so at least one pixel each way has to be
    // enforced by the renderer.
    EXPECT_GE(pic->width(), 1);
    EXPECT_GE(pic->height(), 1);
    EXPECT_FLOAT_EQ(pic->pixelsPerUnit, 200) << "a scale that is not positive falls back to the default";
}

TEST(ArtMap, RoadsReadAsABorderedPathAgainstEveryTerrain) {
    for (TerrainTheme theme :
         {TerrainTheme::Grass, TerrainTheme::Desert, TerrainTheme::Snow, TerrainTheme::Night}) {
        SCOPED_TRACE(static_cast<int>(theme));
        const art::ThemeLook& look = art::LookOf(theme);
        MapLook m = Look(theme);
        m.decorationDensity = 0;
        m.roads = {Straight(0, 0.6f)};
        auto pic = RenderMapBackground(m);
        for (float x : {-4.0f, -1.3f, 0.7f, 3.9f}) {
            // The road's half width is 0.3, so 0.28 falls just inside its edge: 14 pixels from the
            // centre line where the edge is at 15. The ground sample at 1.2 is well clear of the
            // road.
            Rgba8 centre = At(*pic, {x, 0}, m), border = At(*pic, {x, 0.28f}, m),
                  ground = At(*pic, {x, 1.2f}, m);
            EXPECT_LT(Difference(centre, look.roadSurface), 40) << x;
            EXPECT_LT(Difference(border, look.roadBorder), 40) << x;
            EXPECT_LT(Difference(ground, look.ground), 45) << x;
            EXPECT_GT(Difference(centre, ground), 40) << "the road stands out from the ground at " << x;
            EXPECT_LT(Brightness(border), Brightness(centre)) << x;
        }
    }
}

TEST(ArtMap, RoadsGivenAsDenseCurvePositionsLookLikeTheirShape) {
    MapLook sparse = Look();
    sparse.decorationDensity = 0;
    sparse.roads = {Straight(0.2f)};
    MapLook dense = sparse;
    dense.roads[0].points.clear();
    // Steps of 0.0078 units are about 0.4 of a pixel at this scale, giving some 1,400 points with
    // segments shorter than a pixel. Joins between them must not show up as seams or darker spots.
    for (float x = -5.5f; x <= 5.5f; x += 0.0078f) dense.roads[0].points.push_back({x, 0.2f});
    auto a = RenderMapBackground(sparse), b = RenderMapBackground(dense);
    int worst = 0;
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x) worst = std::max(worst, Difference(a->At(x, y), b->At(x, y)));
    EXPECT_LE(worst, 12);
}

TEST(ArtMap, SeaLanesLieOnWaterAndLandRoadsDoNot) {
    MapLook m = Look();
    m.roads = {Straight(-1.2f, 0.46f, true), Straight(1.0f)};
    // The lake is the only water polygon and lies far above the lane, so any blue around the lane
    // must come from the `sea` flag alone.
    m.water = {{{-3, 1.8f}, {-1, 1.8f}, {-1, 2.6f}, {-3, 2.6f}}};
    auto pic = RenderMapBackground(m);
    auto blue = [](Rgba8 c) { return c.b > c.r + 30; };
    for (float x : {-4.0f, -0.5f, 3.0f}) {
        EXPECT_TRUE(blue(At(*pic, {x, -1.2f}, m))) << "lane " << x;
        // The lane's half width is 0.23, so this point is 0.07 outside it: the water has to spread
        // wider than the lane itself.
        EXPECT_TRUE(blue(At(*pic, {x, -1.2f + 0.3f}, m))) << "open water beside the lane " << x;
        EXPECT_FALSE(blue(At(*pic, {x, 1.0f}, m))) << "land road " << x;
    }
    EXPECT_TRUE(blue(At(*pic, {-2, 2.3f}, m))) << "a lake";
    EXPECT_FALSE(blue(At(*pic, {2, 2.3f}, m))) << "beside the lake";
}

TEST(ArtMap, BuildSpotsArePavedPadsThatStandOut) {
    MapLook m = Look();
    m.decorationDensity = 0;
    m.buildSpots = {{-2, 1}, {1.5f, -1}};
    auto pic = RenderMapBackground(m);
    const art::ThemeLook& look = art::LookOf(m.theme);
    for (Vec2 spot : m.buildSpots) {
        Rgba8 pad = At(*pic, spot + Vec2{0.1f, 0.1f}, m);
        EXPECT_LT(Difference(pad, look.pad), 45);
        // A small spread between the strongest and weakest channel means a nearly neutral colour,
        // whatever its brightness.
        EXPECT_LT(std::max({pad.r, pad.g, pad.b}) - std::min({pad.r, pad.g, pad.b}), 40) << "grey stone";
        EXPECT_GT(Difference(pad, At(*pic, spot + Vec2{0.6f, 0}, m)), 40) << "against the grass";
        EXPECT_LT(Brightness(At(*pic, spot + Vec2{0.24f, 0.1f}, m)), Brightness(pad)) << "a darker rim";
    }
}

TEST(ArtMap, DecorationsAndTheirShadowsKeepOffRoadsSpotsAndWater) {
    for (TerrainTheme theme : {TerrainTheme::Grass, TerrainTheme::Desert, TerrainTheme::Snow}) {
        SCOPED_TRACE(static_cast<int>(theme));
        MapLook bare = Look(theme);
        bare.pixelsPerUnit = 100;
        RoadLook bend;
        bend.points = {{-5.5f, 1.4f}, {-1, 1.4f}, {0.5f, -0.4f}, {5.5f, -0.4f}};
        bare.roads = {bend, Straight(-1.6f, 0.46f, true)};
        bare.water = {{{2, 1}, {4, 1}, {4, 2.2f}, {2, 2.2f}}};
        bare.buildSpots = {{-3, 0.4f}, {2, 0.6f}, {-1.5f, -0.6f}};
        bare.decorationDensity = 0;
        MapLook decorated = bare;
        decorated.decorationDensity = 1;
        // The two looks differ only in decoration density, so a pixel that changed between the
        // pictures belongs to a decoration or its shadow.
        auto a = RenderMapBackground(bare), b = RenderMapBackground(decorated);
        // Measures to the closest point of each segment. Clamping `t` to 0..1 keeps that point
        // between the segment's ends. Consecutive points must differ, since the squared length is
        // the divisor.
        auto nearRoad = [&](Vec2 p, const RoadLook& r, float extra) {
            for (size_t i = 1; i < r.points.size(); ++i) {
                Vec2 s = r.points[i - 1], d = r.points[i] - s;
                float t = std::clamp(Dot(p - s, d) / d.SqrLength(), 0.0f, 1.0f);
                if (Distance(p, s + d * t) < r.width * 0.5f + extra) return true;
            }
            return false;
        };
        int changed = 0;
        for (int y = 0; y < a->height(); ++y)
            for (int x = 0; x < a->width(); ++x) {
                // Changes of up to 2 levels in a channel are not counted as decoration.
                if (Difference(a->At(x, y), b->At(x, y)) <= 2) continue;
                ++changed;
                Vec2 p = WorldOf(x, y, bare);
                ASSERT_FALSE(nearRoad(p, bend, 0)) << "on the road at " << p.x << "," << p.y;
                // The extra 0.14 widens the checked band to 0.37 units either side of the lane's
                // centre line, covering water beside the lane too.
                ASSERT_FALSE(nearRoad(p, bare.roads[1], 0.14f))
                    << "on the lane's water at " << p.x << "," << p.y;
                for (Vec2 s : bare.buildSpots)
                    ASSERT_FALSE(std::fabs(p.x - s.x) < 0.25f && std::fabs(p.y - s.y) < 0.25f)
                        << "on a spot at " << p.x << "," << p.y;
                // The lake spans 2 to 4 by 1 to 2.2. The check is drawn in by 0.1 on each side,
                // which leaves the shoreline out of it.
                ASSERT_FALSE(p.x > 2.1f && p.x < 3.9f && p.y > 1.1f && p.y < 2.1f)
                    << "in the lake at " << p.x << "," << p.y;
            }
        // Without this the loop would pass trivially if nothing had been placed. At 1024 x 480
        // pixels it asks for more than 24,576 changed ones.
        EXPECT_GT(changed, a->width() * a->height() / 20) << "decorations were placed";
    }
}

TEST(ArtMap, NightLampsLightTheRoadsides) {
    MapLook m = Look(TerrainTheme::Night);
    m.roads = {Straight(0)};
    MapLook dark = m;
    dark.decorationDensity = 0;
    auto lit = RenderMapBackground(m), unlit = RenderMapBackground(dark);
    float gain = 0;
    // Each step is one pixel at this scale, about 500 samples, taken 0.05 inside the road's edge.
    // The gain is a signed sum, so a few bright pools are enough, but darkened pixels count
    // against them.
    for (float x = -5; x < 5; x += 0.02f)
        gain += Brightness(At(*lit, {x, 0.2f}, m)) - Brightness(At(*unlit, {x, 0.2f}, m));
    EXPECT_GT(gain, 100) << "lamps brighten the road's edge";
}

TEST(ArtMap, TheSameLookGivesTheSamePictureAndTheSeedMovesTheDecorations) {
    MapLook m = Look();
    m.roads = {Straight(0)};
    m.seed = 3;
    auto a = RenderMapBackground(m), b = RenderMapBackground(m);
    m.seed = 4;
    auto c = RenderMapBackground(m);
    // One byte count serves all three pictures because they share a rect and scale; `std::equal`
    // reads that many bytes from the second buffer without checking its size.
    size_t bytes = static_cast<size_t>(a->pitch()) * a->height();
    EXPECT_TRUE(std::equal(a->bytes(), a->bytes() + bytes, b->bytes()));
    EXPECT_FALSE(std::equal(a->bytes(), a->bytes() + bytes, c->bytes()));
}

TEST(ArtMap, ThemesLookDifferent) {
    std::vector<std::shared_ptr<const Picture>> pictures;
    for (TerrainTheme theme :
         {TerrainTheme::Grass, TerrainTheme::Desert, TerrainTheme::Snow, TerrainTheme::Night}) {
        MapLook m = Look(theme);
        m.roads = {Straight(0)};
        pictures.push_back(RenderMapBackground(m));
    }
    // One look can locate the point in all four pictures, since `At` uses only the rect and scale
    // and the themes share both. The point is far above the road at y = 0.
    MapLook probe = Look();
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(
                Difference(At(*pictures[i], {-4.9f, 2.2f}, probe), At(*pictures[j], {-4.9f, 2.2f}, probe)),
                25)
                << i << " and " << j;
}

}  // namespace
}  // namespace tf
