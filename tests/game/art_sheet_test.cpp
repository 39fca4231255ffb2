// Contact sheets of the game's art, written to the system temp folder (the paths are printed)
// to look at after a change: every registered picture over a sample map background, close-ups
// of the same scene, and the sample map in each terrain theme. Each sheet is also checked to
// have been drawn: saved, and showing more than the background.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "content/art/enemy_art.h"
#include "content/art/game_art.h"
#include "content/art/map_background.h"
#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/picture_file.h"
#include "platform/render/picture_library.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {
namespace {

constexpr Color kBackdrop = Color::Hex(0x56606e);

MapLook SampleMap(TerrainTheme theme, float pixelsPerUnit) {
    MapLook m;
    m.theme = theme;
    m.pixelsPerUnit = pixelsPerUnit;
    m.seed = 7;
    RoadLook a;
    a.points = {{-5.3f, 1.2f}, {-3.0f, 1.2f}, {-2.2f, 0.2f}, {-0.5f, -0.2f},
                {0.6f, 0.9f},  {2.2f, 1.0f},  {3.0f, -0.4f}, {5.3f, -0.5f}};
    RoadLook b;
    for (float t = 0; t <= 1.0001f; t += 0.002f)  // dense, as a road curve gives them
        b.points.push_back({-1.0f + 1.2f * std::sin(t * 2.9f), 2.5f - t * 2.65f});
    RoadLook lane;
    lane.sea = true;
    lane.width = 0.46f;
    lane.points = {{-5.3f, -1.55f}, {-2.5f, -1.7f}, {0.0f, -1.95f}, {2.0f, -1.6f}, {5.3f, -1.6f}};
    m.roads = {a, b, lane};
    m.water = {{{-6.5f, -3.6f},
                {-6.5f, -1.1f},
                {-3.0f, -1.0f},
                {-1.0f, -1.35f},
                {1.5f, -1.05f},
                {6.5f, -1.0f},
                {6.5f, -3.6f}},
               {{3.4f, 1.3f}, {4.4f, 1.6f}, {4.6f, 2.2f}, {3.6f, 2.1f}}};
    m.buildSpots = {{-3.8f, 0.55f}, {-2.9f, 1.85f}, {-1.3f, -0.75f}, {0.05f, 0.35f}, {1.4f, 0.3f},
                    {2.6f, 1.75f},  {2.4f, -0.3f},  {3.9f, 0.2f},    {-0.1f, 1.55f}};
    return m;
}

class ArtSheet : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameArt(); }

    void Open(int width, int height) {
        RendererConfig cfg;
        cfg.mode = RendererConfig::Mode::Headless;
        cfg.width = width;
        cfg.height = height;
        renderer = std::make_unique<Renderer>(world, cfg);
        camera = world.CreateObject("Camera")->AddComponent<Camera>();
        camera->clear = true;
        camera->background = kBackdrop;
    }

    void Look(Vec2 at, float orthographicSize) {
        camera->gameObject()->SetLocalPosition({at, -10});
        camera->orthographicSize = orthographicSize;
    }

    GameObject* Sprite(std::shared_ptr<const Picture> picture, Vec2 at, int order, float scale = 1) {
        GameObject* o = world.CreateObject("sprite");
        o->SetLocalPosition({at, 0});
        o->SetLocalScale({scale, scale, 1});
        auto* s = o->AddComponent<SpriteRenderer>();
        s->picture = std::move(picture);
        s->sortingOrder = order;
        return o;
    }

    GameObject* Sprite(const std::string& name, Vec2 at, int order = 2, float scale = 1) {
        return Sprite(PictureLibrary::Shared().Get(name), at, order, scale);
    }

    void Label(const std::string& text, Vec2 at, int size = 14) {
        GameObject* o = world.CreateObject("label");
        o->SetLocalPosition({at, 0});
        auto* t = o->AddComponent<TextRenderer>();
        t->text = text;
        t->fontSize = size;
        t->outlineColor = Color::Black();
        t->sortingOrder = 20;
    }

    // An enemy as it stands in the game: its shadow under it and its health bar over it.
    void Enemy(int kind, Vec2 at) {
        art::EnemyShadowLook shadow = art::EnemyShadowFor(kind);
        Sprite("enemy.shadow", at + shadow.offset, 1, shadow.scale);
        Sprite("enemy." + std::to_string(kind), at);
        Vec2 bar = at + Vec2{-0.22f, 0.42f};
        Sprite("enemy.healthbar.back", bar, 3);
        Sprite("enemy.healthbar.fill", bar, 4)->SetLocalScale({1.0f - kind / 20.0f, 1, 1});
        Label("enemy." + std::to_string(kind), at + Vec2{0, -0.48f});
    }

    // Saves what the camera sees and checks that some of it was drawn over the backdrop.
    void Save(const std::string& stem) {
        renderer->Render();
        std::string path = ::testing::TempDir() + "tallowfort_art_" + stem + ".png";
        ASSERT_TRUE(renderer->SavePng(path)) << path;
        std::printf("contact sheet: %s\n", path.c_str());
        auto frame = LoadPicture(path);
        ASSERT_TRUE(frame.has_value());
        Rgba8 backdrop = Rgba8::From(kBackdrop);
        int drawn = 0;
        for (int y = 0; y < frame->height(); y += 4)
            for (int x = 0; x < frame->width(); x += 4)
                drawn += !(frame->At(x, y) == Rgba8{backdrop.r, backdrop.g, backdrop.b, 255});
        EXPECT_GT(drawn, frame->width() * frame->height() / 16 / 50) << path << " is nearly empty";
    }

    World world;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
};

// One sheet of everything at the pictures' own resolution (the view is 17 x 9.6 world units on
// 3416 x 1920 pixels): the sample map on top, the enemies below it, the interface beside it.
TEST_F(ArtSheet, EveryPictureOverASampleMap) {
    Open(3416, 1920);
    Sprite(RenderMapBackground(SampleMap(TerrainTheme::Grass, 200)), {0, 2.4f}, 0);
    for (int kind = 1; kind <= art::kEnemyKinds; ++kind) {
        int col = (kind - 1) % 9, row = (kind - 1) / 9;
        Enemy(kind, {-6.4f + col * 1.6f, -1.1f - row * 2.0f});
    }
    Sprite("ui.panel", {-6.83f, 3.3f});
    Sprite("ui.button", {-6.83f, 3.0f}, 3);
    Label("ui.panel, ui.button", {-6.83f, 1.9f});
    Sprite("fx.ring.white", {6.83f, 3.5f}, 1, 0.75f);
    Sprite("enemy.9", {6.83f, 3.5f});
    Sprite("fx.ring.red", {6.83f, 1.3f}, 1, 0.75f);
    Label("fx.ring.white, fx.ring.red (scale 0.75)", {6.83f, 0.35f});
    const char* small[] = {"ui.heart", "ui.coin",      "ui.gcoin", "ui.star",  "ui.star.empty",
                           "ui.alarm", "ui.boat.icon", "fx.spark", "fx.smoke", "fx.debris"};
    for (int i = 0; i < 10; ++i) {
        Vec2 at{-7.9f + (i % 4) * 0.72f, 1.2f - (i / 4) * 0.62f};
        Sprite(small[i], at);
        Label(small[i], at + Vec2{0, -0.27f}, 10);
    }
    Look({0, 0}, 4.8f);
    Save("contact_sheet");
    // Close-ups of the same scene, the enemies at 2.4 times the pictures' size.
    for (int row = 0; row < 2; ++row) {
        Look({-3.2f, -1.0f - row * 2.0f}, 2.0f);
        Save("closeup_enemies_" + std::to_string(row * 9 + 1) + "_to_" + std::to_string(row * 9 + 5));
        Look({4.0f, -1.0f - row * 2.0f}, 2.0f);
        Save("closeup_enemies_" + std::to_string(row * 9 + 6) + "_to_" + std::to_string(row * 9 + 9));
    }
    Look({-6.5f, 2.2f}, 2.3f);
    Save("closeup_interface");
    Look({-1.0f, 1.8f}, 0.6f);
    Save("closeup_map");
}

TEST_F(ArtSheet, TheSampleMapInEveryTheme) {
    Open(1708, 960);
    int i = 0;
    for (TerrainTheme theme :
         {TerrainTheme::Grass, TerrainTheme::Desert, TerrainTheme::Snow, TerrainTheme::Night}) {
        Vec2 at{(i % 2 ? 1 : -1) * 5.17f, (i / 2 ? -1 : 1) * 2.45f};
        Sprite(RenderMapBackground(SampleMap(theme, 100)), at, 0);
        ++i;
    }
    Look({0, 0}, 5.9f);
    Save("map_themes");
}

}  // namespace
}  // namespace tf
