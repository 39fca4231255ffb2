// The game's registered pictures: every name present, built at its documented size, drawn
// inside its own edges; enemies sized for the field and told apart by their silhouettes; the
// health bar and range rings shaped the way the code that places them relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/effect_art.h"
#include "content/art/enemy_art.h"
#include "content/art/game_art.h"
#include "picture_test_support.h"
#include "platform/render/picture_library.h"

namespace tf {
namespace {

struct Documented {
    std::string name;
    int width, height;
    float pixelsPerUnit;
};

std::vector<Documented> DocumentedPictures() {
    std::vector<Documented> list;
    for (int kind = 1; kind <= art::kEnemyKinds; ++kind) {
        auto size = art::kEnemyPictureSizes[static_cast<size_t>(kind - 1)];
        list.push_back({"enemy." + std::to_string(kind), size[0], size[1], 200});
    }
    const Documented others[] = {
        {"enemy.shadow", 100, 88, 200},
        {"enemy.healthbar.back", 96, 18, 200},
        {"enemy.healthbar.fill", 88, 10, 200},
        {"fx.spark", 32, 32, 200},
        {"fx.smoke", 64, 64, 200},
        {"fx.debris", 24, 24, 200},
        {"fx.ring.white", 512, 512, 256},
        {"fx.ring.red", 512, 512, 256},
        {"ui.heart", 56, 52, 200},
        {"ui.coin", 52, 52, 200},
        {"ui.gcoin", 52, 52, 200},
        {"ui.star", 80, 80, 200},
        {"ui.star.empty", 80, 80, 200},
        {"ui.panel", 640, 440, 200},
        {"ui.button", 320, 112, 200},
        {"ui.button.off", 320, 112, 200},
        {"ui.alarm", 96, 88, 200},
        {"ui.boat.icon", 80, 80, 200},
        {"map.fort", 200, 200, 200},
        {"map.harbour", 200, 200, 200},
    };
    list.insert(list.end(), std::begin(others), std::end(others));
    return list;
}

std::shared_ptr<const Picture> Get(const std::string& name) {
    RegisterGameArt();
    return PictureLibrary::Shared().Get(name);
}

// Pixels more opaque than `alpha`.
int PixelsOver(const Picture& p, int alpha = 128) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) n += p.At(x, y).a > alpha;
    return n;
}

// Overlap of two silhouettes laid centre on centre: shared opaque area over their union.
float SilhouetteOverlap(const Picture& a, const Picture& b) {
    int w = std::max(a.width(), b.width()), h = std::max(a.height(), b.height());
    auto opaque = [&](const Picture& p, int x, int y) {
        int px = x - (w - p.width()) / 2, py = y - (h - p.height()) / 2;
        return px >= 0 && py >= 0 && px < p.width() && py < p.height() && p.At(px, py).a > 128;
    };
    int both = 0, either = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool inA = opaque(a, x, y), inB = opaque(b, x, y);
            both += inA && inB;
            either += inA || inB;
        }
    return either ? static_cast<float>(both) / either : 0;
}

TEST(ArtPictures, EveryDocumentedNameIsRegisteredAndBuildsAtItsSize) {
    RegisterGameArt();
    std::set<std::string> documented;
    for (const Documented& d : DocumentedPictures()) {
        SCOPED_TRACE(d.name);
        documented.insert(d.name);
        ASSERT_TRUE(PictureLibrary::Shared().Has(d.name));
        auto pic = Get(d.name);
        ASSERT_NE(pic, PictureLibrary::Placeholder());
        EXPECT_EQ(pic->width(), d.width);
        EXPECT_EQ(pic->height(), d.height);
        EXPECT_FLOAT_EQ(pic->pixelsPerUnit, d.pixelsPerUnit);
        EXPECT_GT(PixelsOver(*pic, 16), pic->width() * pic->height() / 50) << "nearly empty";
    }
    const auto& names = GameArtNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), documented);
    EXPECT_EQ(names.size(), documented.size()) << "a name is registered twice";
}

TEST(ArtPictures, RegisteringAgainKeepsWhatWasBuilt) {
    auto first = Get("enemy.8");
    RegisterGameArt();
    EXPECT_EQ(PictureLibrary::Shared().Get("enemy.8"), first);
}

TEST(ArtPictures, PicturesAreDrawnInsideTheirEdges) {
    // Nothing cut off by the picture's edge: its outer ring of pixels is all but clear. The
    // health bar fill and the range rings reach their edges by design.
    const std::set<std::string> edgeToEdge = {"enemy.healthbar.fill", "fx.ring.white", "fx.ring.red"};
    for (const Documented& d : DocumentedPictures()) {
        if (edgeToEdge.count(d.name)) continue;
        SCOPED_TRACE(d.name);
        EXPECT_LE(EdgeAlpha(*Get(d.name)), 40);
    }
}

TEST(ArtPictures, EnemiesAreSizedForTheFieldAndToldApartBySilhouette) {
    std::vector<std::shared_ptr<const Picture>> bodies;
    for (int kind = 1; kind <= art::kEnemyKinds; ++kind) {
        SCOPED_TRACE(kind);
        auto body = Get("enemy." + std::to_string(kind));
        Vec2 size = body->worldSize();
        EXPECT_GE(std::max(size.x, size.y), 0.3f);
        EXPECT_LE(std::max(size.x, size.y), 0.72f);
        EXPECT_EQ(body->pivot, (Vec2{0.5f, 0.5f}));
        bodies.push_back(body);
    }
    for (size_t a = 0; a < bodies.size(); ++a)
        for (size_t b = a + 1; b < bodies.size(); ++b)
            EXPECT_LT(SilhouetteOverlap(*bodies[a], *bodies[b]), 0.85f)
                << "enemy." << a + 1 << " and enemy." << b + 1;
    // Drawn front up: the flyer spreads its wings across, boats and carriers run along.
    auto wide = [&](int kind) { return bodies[kind - 1]->width() > bodies[kind - 1]->height(); };
    EXPECT_TRUE(wide(art::kAirKind));
    for (int kind : {3, 4, 7, 8, 15, 17, 18}) EXPECT_FALSE(wide(kind)) << kind;
    // Heavier kinds are bigger.
    auto area = [&](int kind) { return PixelsOver(*bodies[kind - 1]); };
    EXPECT_LT(area(1), area(2));
    EXPECT_LT(area(17), area(18));
    EXPECT_LT(area(8), area(16));
}

TEST(ArtPictures, UnknownEnemyKindsThrowAndGetNoShadowPlacement) {
    EXPECT_THROW(art::EnemyPicture(0), std::out_of_range);
    EXPECT_THROW(art::EnemyPicture(art::kEnemyKinds + 1), std::out_of_range);
    art::EnemyShadowLook none = art::EnemyShadowFor(0);
    EXPECT_EQ(none.scale, 1);
    EXPECT_EQ(none.offset, Vec2{});
}

TEST(ArtPictures, ShadowsFallDownRightAndTheFlyersFarthest) {
    for (int kind = 1; kind <= art::kEnemyKinds; ++kind) {
        SCOPED_TRACE(kind);
        art::EnemyShadowLook look = art::EnemyShadowFor(kind);
        EXPECT_GT(look.offset.x, 0);
        EXPECT_LT(look.offset.y, 0);
        if (kind != art::kAirKind) {
            EXPECT_LT(look.offset.Length(), art::EnemyShadowFor(art::kAirKind).offset.Length());
        }
        // The soft ellipse spans about the body it lies under.
        float span = Get("enemy.shadow")->worldSize().x * look.scale;
        Vec2 body = Get("enemy." + std::to_string(kind))->worldSize();
        EXPECT_GT(span, std::min(body.x, body.y) * 0.8f);
        EXPECT_LT(span, std::max(body.x, body.y) * 1.6f);
    }
}

TEST(ArtPictures, HealthBarFillGrowsFromTheLeftEndInsideItsBack) {
    auto back = Get("enemy.healthbar.back"), fill = Get("enemy.healthbar.fill");
    EXPECT_EQ(fill->pivot, (Vec2{0, 0.5f}));
    // Both at one point: the fill spans [0, width] from it, the back a border more each side.
    float fillRight = fill->worldSize().x;
    float backLeft = -back->pivot.x * back->worldSize().x, backRight = backLeft + back->worldSize().x;
    EXPECT_LT(backLeft, 0);
    EXPECT_NEAR(-backLeft, backRight - fillRight, 1e-4f) << "the same border either side";
    EXPECT_LT(fill->worldSize().y, back->worldSize().y);
    EXPECT_FLOAT_EQ(back->pivot.y, 0.5f);
    // Solid to its very ends, so that an x scale of f shows exactly the fraction f.
    for (int y = 0; y < fill->height(); ++y)
        for (int x = 0; x < fill->width(); ++x) ASSERT_EQ(fill->At(x, y).a, 255) << x << "," << y;
}

TEST(ArtPictures, RangeRingsAreThinCirclesOfHalfTheirHeight) {
    for (const char* name : {"fx.ring.white", "fx.ring.red"}) {
        SCOPED_TRACE(name);
        auto ring = Get(name);
        int half = ring->height() / 2;
        EXPECT_EQ(ring->width(), ring->height());
        EXPECT_NEAR(ring->worldSize().y * 0.5f, 1.0f, 1e-6f) << "radius 1 world unit at scale 1";
        // The line lies on the circle of radius `half`: at the top, bottom, left and right edges.
        for (Vec2 at : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
            int x = std::clamp(half + static_cast<int>(at.x * half), 0, ring->width() - 1);
            int y = std::clamp(half + static_cast<int>(at.y * half), 0, ring->height() - 1);
            EXPECT_GT(ring->At(x, y).a, 180) << at.x << "," << at.y;
        }
        EXPECT_LT(ring->At(half, ring->height() - 12).a, 80) << "thin";
        EXPECT_LT(ring->At(half, half).a, 40) << "the inside barely tinted";
        EXPECT_EQ(ring->At(0, 0).a, 0) << "the corner is outside";
    }
    Rgba8 red = Get("fx.ring.red")->At(256, 509), white = Get("fx.ring.white")->At(256, 509);
    EXPECT_GT(red.r, red.g + 80);
    EXPECT_LT(std::abs(white.r - white.b), 20);
}

}  // namespace
}  // namespace tf
