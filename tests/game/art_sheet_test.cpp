// Renders every registered game picture, and sample map backgrounds, into contact sheets in
// the system temp folder, to look at after a change to the art. The paths are printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "content/art/enemy_art.h"
#include "content/art/game_art.h"
#include "content/art/map_background.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/picture_library.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {
namespace {

class ArtSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameArt();
        RendererConfig cfg;
        cfg.mode = RendererConfig::Mode::Headless;
        cfg.width = 1708;
        cfg.height = 960;
        renderer = std::make_unique<Renderer>(world, cfg);
        auto* cam = world.CreateObject("Camera");
        cam->SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->clear = true;
        camera->background = Color::Hex(0x56606e);
    }

    GameObject* Sprite(const std::string& picture, Vec2 at, int order = 0) {
        GameObject* o = world.CreateObject(picture);
        o->SetLocalPosition({at, 0});
        auto* s = o->AddComponent<SpriteRenderer>();
        s->picture = PictureLibrary::Shared().Get(picture);
        s->sortingOrder = order;
        return o;
    }

    void Label(const std::string& text, Vec2 at) {
        GameObject* o = world.CreateObject("label");
        o->SetLocalPosition({at, 0});
        auto* t = o->AddComponent<TextRenderer>();
        t->text = text;
        t->fontSize = 13;
        t->outlineColor = Color::Black();
        t->sortingOrder = 20;
    }

    // Saves what the camera sees now; returns the path.
    std::string Save(const std::string& stem) {
        renderer->Render();
        std::string path = ::testing::TempDir() + "tallowfort_art_" + stem + ".png";
        EXPECT_TRUE(renderer->SavePng(path)) << path;
        std::printf("contact sheet: %s\n", path.c_str());
        return path;
    }

    // An enemy as it stands in the game: its shadow under it, its health bar over it, its
    // number over that.
    void PlaceEnemy(int kind, Vec2 at) {
        art::EnemyShadowLook shadow = art::EnemyShadowFor(kind);
        Sprite("enemy.shadow", at + shadow.offset, 1)->SetLocalScale({shadow.scale, shadow.scale, 1});
        Sprite("enemy." + std::to_string(kind), at, 2);
        Vec2 bar = at + Vec2{-0.22f, 0.4f};
        Sprite("enemy.healthbar.back", bar, 3);
        Sprite("enemy.healthbar.fill", bar, 4)->SetLocalScale({1.0f - kind / 20.0f, 1, 1});
        Label(std::to_string(kind), at + Vec2{0, 0.5f});
    }

    World world;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
};

TEST_F(ArtSheet, EnemiesWithShadowsAndHealthBars) {
    for (int kind = 1; kind <= art::kEnemyKinds; ++kind) {
        int col = (kind - 1) % 6, row = (kind - 1) / 6;
        PlaceEnemy(kind, {-3.25f + col * 1.3f, 1.45f - row * 1.45f});
    }
    Save("enemies");
    // Close-ups: one row of six a picture, four times the game's size.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            int kind = row * 6 + col + 1;
            PlaceEnemy(kind, {20 + (col - 2.5f) * 0.62f, 10.0f * row});
        }
    }
    camera->orthographicSize = 1.08f;
    for (int row = 0; row < 3; ++row) {
        camera->gameObject()->SetLocalPosition({20, 10.0f * row, -10});
        Save("enemies_closeup_" + std::to_string(row + 1));
    }
}

TEST_F(ArtSheet, InterfaceAndEffects) {
    camera->background = Color::Hex(0x6c8a5a);
    const char* icons[] = {"ui.heart", "ui.coin", "ui.gcoin", "ui.star", "ui.star.empty", "ui.alarm", "ui.boat.icon",
                           "fx.spark", "fx.smoke", "fx.debris"};
    float x = -3.6f;
    for (const char* name : icons) {
        Sprite(name, {x, 1.7f});
        Label(name, {x, 1.2f});
        x += 0.8f;
    }
    Sprite("ui.panel", {-2.0f, -0.6f});
    Sprite("ui.button", {-2.0f, -0.8f}, 1);
    Label("ui.panel + ui.button", {-2.0f, -1.95f});
    Sprite("fx.ring.white", {1.2f, -0.6f})->SetLocalScale({0.9f, 0.9f, 1});
    Sprite("fx.ring.red", {3.2f, -0.6f})->SetLocalScale({0.9f, 0.9f, 1});
    Sprite("enemy.8", {1.2f, -0.6f}, 2);
    Label("fx.ring.white, fx.ring.red (scale 0.9)", {2.2f, -1.95f});
    Save("interface");
    camera->orthographicSize = 0.8f;
    camera->gameObject()->SetLocalPosition({-2.4f, 1.5f, -10});
    Save("interface_zoom");
}

MapLook SampleMap(TerrainTheme theme) {
    MapLook m;
    m.theme = theme;
    m.seed = 7;
    RoadLook a;
    a.points = {{-5.3f, 1.2f}, {-3.0f, 1.2f}, {-2.2f, 0.2f}, {-0.5f, -0.2f}, {0.6f, 0.9f}, {2.2f, 1.0f},
                {3.0f, -0.4f}, {5.3f, -0.5f}};
    RoadLook b;
    for (float t = 0; t <= 1.0001f; t += 0.002f)  // dense, as a road curve gives them
        b.points.push_back({-1.0f + 1.2f * std::sin(t * 2.9f), 2.5f - t * 2.65f});
    RoadLook lane;
    lane.sea = true;
    lane.width = 0.46f;
    lane.points = {{-5.3f, -1.55f}, {-2.5f, -1.7f}, {0.0f, -1.95f}, {2.0f, -1.6f}, {5.3f, -1.6f}};
    m.roads = {a, b, lane};
    m.water = {{{-6.5f, -3.6f}, {-6.5f, -1.1f}, {-3.0f, -1.0f}, {-1.0f, -1.35f}, {1.5f, -1.05f}, {6.5f, -1.0f},
                {6.5f, -3.6f}},
               {{3.4f, 1.3f}, {4.4f, 1.6f}, {4.6f, 2.2f}, {3.6f, 2.1f}}};
    m.buildSpots = {{-3.8f, 0.55f}, {-2.9f, 1.85f}, {-1.3f, -0.75f}, {0.05f, 0.35f}, {1.4f, 0.3f},
                    {2.6f, 1.75f}, {2.4f, -0.3f}, {3.9f, 0.2f}, {-0.1f, 1.55f}};
    return m;
}

TEST_F(ArtSheet, MapBackgrounds) {
    GameObject* map = world.CreateObject("map");
    auto* sprite = map->AddComponent<SpriteRenderer>();
    for (TerrainTheme theme : {TerrainTheme::Grass, TerrainTheme::Desert, TerrainTheme::Snow, TerrainTheme::Night}) {
        sprite->picture = RenderMapBackground(SampleMap(theme));
        camera->orthographicSize = 2.88f;  // the whole 10.24 units across
        camera->gameObject()->SetLocalPosition({0, 0, -10});
        Save("map_" + std::to_string(static_cast<int>(theme)));
        camera->orthographicSize = 0.6f;  // twice the picture's own pixels
        camera->gameObject()->SetLocalPosition({-1.0f, -0.6f, -10});
        Save("map_zoom_" + std::to_string(static_cast<int>(theme)));
    }
}

}  // namespace
}  // namespace tf
