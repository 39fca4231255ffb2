// The firecrackers' pictures: every name the templates use is there with a real picture; the
// five levels of a kind and the six kinds are told apart; barrels point where the targeting
// turns them; beams are as long as the beam templates expect; registering is cheap and leaves
// names already taken alone. A contact sheet is written to the temp folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "beam_test_fixture.h"
#include "content/art/game_art.h"
#include "content/art/map_background.h"
#include "firecrackers/firecracker_art.h"
#include "picture_test_support.h"
#include "platform/core/camera.h"
#include "platform/render/picture_file.h"
#include "platform/render/picture_library.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace tf {
namespace {

constexpr int kKinds = 6, kLevels = 5;

std::shared_ptr<const Picture> Get(const std::string& name) {
    RegisterFirecrackerArt();
    return PictureLibrary::Shared().Get(name);
}

std::shared_ptr<const Picture> Part(int kind, const char* part, int level) {
    return Get(FirecrackerPictureName(kind, part, level));
}

// Share of pixels (of the larger picture, laid centre on centre) that differ visibly.
float Difference(const Picture& a, const Picture& b) {
    const int w = std::max(a.width(), b.width()), h = std::max(a.height(), b.height());
    auto at = [&](const Picture& p, int x, int y) {
        x -= (w - p.width()) / 2;
        y -= (h - p.height()) / 2;
        return x >= 0 && y >= 0 && x < p.width() && y < p.height() ? p.At(x, y) : Rgba8{};
    };
    int differ = 0, drawn = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba8 p = at(a, x, y), q = at(b, x, y);
            if (p.a < 40 && q.a < 40) continue;
            ++drawn;
            const int d = std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                          std::abs(p.b * p.a - q.b * q.a);
            differ += d > 40 * 255;
        }
    return drawn ? static_cast<float>(differ) / drawn : 0;
}

// Alpha-weighted: the centre of the drawn mass and how far it reaches, in pixels from the
// picture's centre.
struct Mass {
    Vec2 centroid;
    float ahead = 0, behind = 0;            // mass in front of and behind the turret (30 px round)
    float reachAhead = 0, reachBehind = 0;  // farthest opaque pixel forward and back
};

Mass MassOf(const Picture& p) {
    Mass m;
    double total = 0, sx = 0, sy = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const float a = p.At(x, y).a / 255.0f;
            const Vec2 d{x + 0.5f - p.width() * 0.5f, y + 0.5f - p.height() * 0.5f};
            total += a;
            sx += a * d.x;
            sy += a * d.y;
            if (d.Length() > 30) (d.y > 0 ? m.ahead : m.behind) += a;
            if (a > 0.7f) {
                m.reachAhead = std::max(m.reachAhead, d.y);
                m.reachBehind = std::max(m.reachBehind, -d.y);
            }
        }
    m.centroid = {static_cast<float>(sx / total), static_cast<float>(sy / total)};
    return m;
}

int Opaque(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) n += p.At(x, y).a > 128;
    return n;
}

TEST(FirecrackerArt, EveryNameTheTemplatesUseIsAPicture) {
    std::vector<std::string> used{"fc.shadow",         "fc.ring",      "fc.hellfire",
                                  "fc.hellfire.ready", "fc.missile",   "fc.beam.slow",
                                  "fc.beam.laser",     "fc.beam.burn", "fc.beam.bolt"};
    for (int kind = 1; kind <= kKinds; ++kind) {
        used.push_back(FirecrackerIconName(kind));
        for (int level = 0; level < kLevels; ++level)
            for (const char* part : {"base", "barrel"})
                used.push_back(FirecrackerPictureName(kind, part, level));
    }
    EXPECT_EQ(std::set<std::string>(used.begin(), used.end()),
              std::set<std::string>(FirecrackerArtNames().begin(), FirecrackerArtNames().end()));
    for (const std::string& name : used) {
        auto pic = Get(name);
        ASSERT_TRUE(PictureLibrary::Shared().Has(name)) << name;
        EXPECT_NE(pic, PictureLibrary::Placeholder()) << name;
        EXPECT_GT(Opaque(*pic), 40) << name << " is nearly empty";
        EXPECT_EQ(pic->pivot, (Vec2{0.5f, 0.5f})) << name;
        EXPECT_FLOAT_EQ(pic->pixelsPerUnit, name == "fc.ring" ? 100.0f : 200.0f) << name;
        // Nothing cut off by the picture's edge (the ring reaches its edge by design; beams are
        // checked below).
        if (name != "fc.ring" && name.rfind("fc.beam.", 0) != 0) {
            EXPECT_LT(EdgeAlpha(*pic), 16) << name;
        }
    }
    EXPECT_EQ(FirecrackerIconName(3), "fc.3.icon");
    EXPECT_EQ(FirecrackerPictureName(4, "barrel", 2), "fc.4.barrel.2");
}

// Each level against the others of its kind, each kind against the others at the same level.
TEST(FirecrackerArt, LevelsAndKindsAreToldApart) {
    struct Rule {
        const char* part;
        float levels, kinds;  // least share of visibly different pixels
    };
    for (const Rule& rule : {Rule{"base", 0.04f, 0.04f}, Rule{"barrel", 0.08f, 0.3f}}) {
        for (int kind = 1; kind <= kKinds; ++kind)
            for (int a = 0; a < kLevels; ++a)
                for (int b = a + 1; b < kLevels; ++b)
                    EXPECT_GT(Difference(*Part(kind, rule.part, a), *Part(kind, rule.part, b)), rule.levels)
                        << rule.part << " of kind " << kind << ", levels " << a << " and " << b;
        for (int level = 0; level < kLevels; ++level)
            for (int a = 1; a <= kKinds; ++a)
                for (int b = a + 1; b <= kKinds; ++b)
                    EXPECT_GT(Difference(*Part(a, rule.part, level), *Part(b, rule.part, level)), rule.kinds)
                        << rule.part << " of kinds " << a << " and " << b << ", level " << level;
    }
    for (int a = 1; a <= kKinds; ++a)
        for (int b = a + 1; b <= kKinds; ++b)
            EXPECT_GT(Difference(*Get(FirecrackerIconName(a)), *Get(FirecrackerIconName(b))), 0.2f)
                << a << " " << b;
}

// The targeting turns a barrel's +y axis to the target: the gun's mass lies along it, centred
// across it, and reaches farther with each level. Pedestals grow with the level.
TEST(FirecrackerArt, BarrelsPointAlongTheirForwardAxis) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        float lastReach = 0;
        int lastBase = 0;
        for (int level = 0; level < kLevels; ++level) {
            const Mass m = MassOf(*Part(kind, "barrel", level));
            const std::string what = "kind " + std::to_string(kind) + " level " + std::to_string(level);
            EXPECT_GT(m.centroid.y, 6) << what;
            EXPECT_LT(std::fabs(m.centroid.x), 1.5f) << what;
            EXPECT_GT(m.ahead, 2 * m.behind) << what;
            EXPECT_GT(m.reachAhead, m.reachBehind + 10) << what;
            EXPECT_GE(m.reachAhead, lastReach) << what;
            lastReach = m.reachAhead;
            const int base = Opaque(*Part(kind, "base", level));
            EXPECT_GT(base, lastBase) << what;
            lastBase = base;
        }
        EXPECT_GT(lastReach, MassOf(*Part(kind, "barrel", 0)).reachAhead + 10) << kind;
    }
}

// The beam templates hang each beam from the barrel's pivot and stretch it by distance /
// heightCartridge: the picture must be that long, drawn the length of its middle and faded
// to its sides.
class FirecrackerArtBeams : public firecracker_testing::BeamTest {
  protected:
    // `lit`: the least share of its length drawn along its middle (the fixed beams of the slow
    // and burn-fire kinds start under the gun and fade out at their end).
    static void Check(const GameObject& part, float height, const char* name, float lit = 0.75f) {
        const auto* sprite = part.GetComponent<SpriteRenderer>();
        ASSERT_TRUE(sprite && sprite->picture) << name;
        const Picture& p = *sprite->picture;
        EXPECT_EQ(sprite->picture, Get(name)) << name;
        EXPECT_NEAR(p.worldSize().y, height, 1e-4f) << name;
        int rows = 0;
        for (int y = 0; y < p.height(); ++y) {
            int best = 0;
            for (int x = p.width() / 2 - 3; x <= p.width() / 2 + 3; ++x)
                best = std::max(best, int{p.At(x, y).a});
            rows += best > 100;
        }
        EXPECT_GT(rows, p.height() * lit) << name << " has gaps along its length";
        for (int y = 0; y < p.height(); ++y)
            ASSERT_LT(std::max(p.At(0, y).a, p.At(p.width() - 1, y).a), 40)
                << name << " is cut at its side, row " << y;
    }
};

TEST_F(FirecrackerArtBeams, AreAsLongAsTheBeamTemplatesExpect) {
    auto& slow = PlaceBeam<SlowFirecracker>({0, 0, 0});
    Check(*slow.objCartridge->GetChild(0), slow.heightCartridge, "fc.beam.slow", 0.6f);
    auto& laser = PlaceBeam<LaserFirecracker>({2, 0, 0});
    Check(*laser.objCartridge->GetChild(0), laser.heightCartridge, "fc.beam.laser");
    auto& burn = PlaceBeam<BurnFireFirecracker>({-2, 0, 0});
    Check(*burn.objCartridge->GetChild(0), burn.heightCartridge, "fc.beam.burn", 0.6f);
    auto& bolt = PlaceBeam<LightningFirecracker>({0, 2, 0});
    Check(*bolt.objCartridge->GetChild(0)->GetChild(0), bolt.heightCartridge, "fc.beam.bolt");
}

// Firecracker::SphereFire scales the ring by range / (height / 200): its radius is
// half its height at 100 pixels a unit (200 high, so its scale is the range). A faint inside,
// a bright white rim (the sprite colour tints it red over a bad spot).
TEST(FirecrackerArt, RangeRingHasTheRadiusTheScalingExpects) {
    auto ring = Get("fc.ring");
    const int h = ring->height(), half = h / 2;
    EXPECT_EQ(ring->width(), h);
    EXPECT_EQ(h, 200);
    EXPECT_NEAR(ring->worldSize().y * 0.5f, 1.0f, 1e-4f);
    const Rgba8 rim = ring->At(half, h - 3);
    EXPECT_GT(rim.a, 180);
    EXPECT_GT(std::min({rim.r, rim.g, rim.b}), 240) << "white, so that the sprite colour tints it";
    EXPECT_LT(ring->At(half, half).a, 40);
    EXPECT_LT(ring->At(half, h - 20).a, 60);
    EXPECT_EQ(ring->At(0, 0).a, 0);
}

TEST(FirecrackerArt, NamesAlreadyRegisteredAreLeftAlone) {
    PictureLibrary library;
    library.Register("fc.missile", [] {
        Picture p(4, 4);
        p.At(0, 0) = {1, 2, 3, 255};
        return p;
    });
    RegisterFirecrackerArt(library);
    EXPECT_EQ(library.Get("fc.missile")->width(), 4);
    auto base = library.Get("fc.2.base.3");
    RegisterFirecrackerArt(library);
    EXPECT_EQ(library.Get("fc.2.base.3"), base) << "registering again keeps what was built";
}

// A sheet to look at: every level of every kind on a sample map, barrels turned, beams and
// missiles on their way, the markers and the buy icons; and close-ups at 854 x 480.
class FirecrackerArtSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameArt();
        RegisterFirecrackerArt();
    }
    void Open(int width, int height) {
        RendererConfig cfg;
        cfg.mode = RendererConfig::Mode::Headless;
        cfg.width = width;
        cfg.height = height;
        renderer = std::make_unique<Renderer>(world, cfg);
        camera = world.CreateObject("Camera")->AddComponent<Camera>();
        camera->clear = true;
        camera->background = Color::Hex(0x56606e);
        camera->gameObject()->SetLocalPosition({0, 0, -10});
    }
    GameObject* Sprite(const std::string& name, Vec2 at, int order, float turn = 0, Vec2 scale = {1, 1}) {
        GameObject* o = world.CreateObject(name);
        o->SetLocalPosition({at, 0});
        o->SetRotation(turn);
        o->SetLocalScale({scale.x, scale.y, 1});
        auto* s = o->AddComponent<SpriteRenderer>();
        s->picture = PictureLibrary::Shared().Get(name);
        s->sortingOrder = order;
        return o;
    }
    // A tower as the template lays it out (shadow 20, body 21, beam 22, barrel 23, markers 24).
    void Tower(int kind, int level, Vec2 at, float turn) {
        Sprite("fc.shadow", at + Vec2{0.03f, -0.05f}, 20);
        Sprite(FirecrackerPictureName(kind, "base", level), at, 21);
        Sprite(FirecrackerPictureName(kind, "barrel", level), at, 23, turn);
    }
    // A beam from `from` to `to`, stretched like ScaleToTarget does.
    void Beam(const std::string& name, float length, Vec2 from, Vec2 to, bool stretch) {
        const Vec2 d = to - from;
        const float turn = std::atan2(d.y, d.x) * kRad2Deg - 90;
        const float s = stretch ? d.Length() / length : 1;
        const Vec2 dir = d.Normalized();
        Sprite(name, from + dir * (length * s * 0.5f), 22, turn, {1, s});
    }
    void Save(const std::string& stem) {
        renderer->Render();
        const std::string path = ::testing::TempDir() + "tallowfort_art_" + stem + ".png";
        ASSERT_TRUE(renderer->SavePng(path)) << path;
        std::printf("contact sheet: %s\n", path.c_str());
        EXPECT_TRUE(LoadPicture(path).has_value());
    }
    World world;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
};

TEST_F(FirecrackerArtSheet, EveryTowerOverASampleMap) {
    Open(1708, 960);
    MapLook look;
    look.pixelsPerUnit = 100;
    look.seed = 5;
    RoadLook road;
    road.points = {{-5.3f, -2.3f}, {-0.5f, -2.25f}, {1.5f, -1.6f}, {5.3f, -1.5f}};
    look.roads = {road};
    auto spot = [](int kind, int level) { return Vec2{-3.9f + level * 0.95f, 2.0f - (kind - 1) * 0.72f}; };
    for (int kind = 1; kind <= kKinds; ++kind)
        for (int level = 0; level < kLevels; ++level) look.buildSpots.push_back(spot(kind, level));
    const Vec2 e1{2.6f, -1.55f}, e2{3.8f, -1.5f}, e3{1.6f, -1.75f};
    const Vec2 laser{3.0f, 0.5f}, burn{4.3f, -0.45f}, bolt{1.5f, -0.3f}, slow{4.0f, 1.5f}, rocket{1.2f, 1.4f},
        hell{2.6f, 1.8f};
    for (Vec2 p : {laser, burn, bolt, slow, rocket, hell}) look.buildSpots.push_back(p);
    GameObject* map = world.CreateObject("map");
    auto* bg = map->AddComponent<SpriteRenderer>();
    bg->picture = RenderMapBackground(look);
    bg->sortingOrder = 0;
    for (int kind = 1; kind <= kKinds; ++kind)
        for (int level = 0; level < kLevels; ++level)
            Tower(kind, level, spot(kind, level), level * -40.0f + kind * 15.0f);
    auto aim = [](Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) * kRad2Deg - 90; };
    Sprite("enemy.8", e1, 10, -80);
    Sprite("enemy.3", e2, 10, -85);
    Sprite("enemy.1", e3, 10, -70);
    Beam("fc.beam.laser", 1.0f, laser, e1, true);
    Tower(3, 3, laser, aim(laser, e1));
    Beam("fc.beam.burn", 1.2f, burn, e2, false);
    Tower(5, 4, burn, aim(burn, e2));
    Beam("fc.beam.bolt", 1.0f, bolt, e1, true);
    Beam("fc.beam.bolt", 1.0f, e1, e3, true);
    Tower(6, 2, bolt, aim(bolt, e1));
    Beam("fc.beam.slow", 1.2f, slow, {3.3f, 0.6f}, false);
    Sprite("fc.ring", slow, 19, 0, {1.45f, 1.45f});
    Tower(2, 1, slow, aim(slow, {3.3f, 0.6f}));
    Tower(4, 3, rocket, aim(rocket, e1));
    Sprite("fc.missile", {1.6f, 0.5f}, 22, aim(rocket, e1));
    Sprite("fc.missile", {2.2f, -0.6f}, 22, aim(rocket, e1) + 10);
    Sprite("fc.hellfire", hell, 24);
    Tower(1, 4, hell, 120);
    Sprite("fc.hellfire.ready", hell + Vec2{0.2f, 0.2f}, 24);
    for (int kind = 1; kind <= kKinds; ++kind) {
        const Vec2 at{-4.0f + (kind - 1) * 0.9f, -2.05f};
        Sprite("ui.button", at, 30, 0, {0.5f, 1});
        Sprite(FirecrackerIconName(kind), at, 31);
    }
    camera->orthographicSize = 2.4f;
    Save("firecrackers_sheet");
    camera->orthographicSize = 1.2f;
    const struct {
        const char* stem;
        Vec2 at;
    } views[] = {{"kinds_1_to_3", {-2.0f, 1.3f}},
                 {"kinds_4_to_6", {-2.0f, -0.85f}},
                 {"firing", {2.9f, -0.5f}},
                 {"markers", {2.9f, 1.2f}}};
    for (const auto& view : views) {
        camera->gameObject()->SetLocalPosition({view.at, -10});
        Save(std::string("firecrackers_zoom_") + view.stem);
    }
    // Up close (six screen pixels a picture pixel): edges and outlines.
    camera->orthographicSize = 0.4f;
    camera->gameObject()->SetLocalPosition({spot(4, 2), -10});
    Save("firecrackers_detail");
    camera->orthographicSize = 0.6f;
    camera->gameObject()->SetLocalPosition({-1.75f, -1.8f, -10});
    Save("firecrackers_icons");
    // The game's own size: 854 x 480 for the whole view.
    renderer.reset();
    RendererConfig cfg;
    cfg.mode = RendererConfig::Mode::Headless;
    renderer = std::make_unique<Renderer>(world, cfg);
    camera->orthographicSize = 2.4f;
    camera->gameObject()->SetLocalPosition({0, 0, -10});
    Save("firecrackers_sheet_854x480");
}

}  // namespace
}  // namespace tf
