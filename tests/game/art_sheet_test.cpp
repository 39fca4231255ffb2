// Renders every registered game picture, and sample map backgrounds, into contact sheets in
// the system temp folder, to look at after a change to the art. The paths are printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/art/enemy_art.h"
#include "content/art/game_art.h"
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

    World world;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
};

TEST_F(ArtSheet, EnemiesWithShadowsAndHealthBars) {
    for (int kind = 1; kind <= art::kEnemyKinds; ++kind) {
        int col = (kind - 1) % 6, row = (kind - 1) / 6;
        Vec2 at{-3.25f + col * 1.3f, 1.45f - row * 1.45f};
        art::EnemyShadowLook shadow = art::EnemyShadowFor(kind);
        GameObject* sh = Sprite("enemy.shadow", at + shadow.offset, 1);
        sh->SetLocalScale({shadow.scale, shadow.scale, 1});
        Sprite("enemy." + std::to_string(kind), at, 2);
        GameObject* back = Sprite("enemy.healthbar.back", at + Vec2{-0.22f, 0.42f}, 3);
        (void)back;
        GameObject* fill = Sprite("enemy.healthbar.fill", at + Vec2{-0.22f, 0.42f}, 4);
        fill->SetLocalScale({1.0f - kind / 20.0f, 1, 1});
        Label(std::to_string(kind), at + Vec2{0, -0.5f});
    }
    Save("enemies");
    camera->orthographicSize = 0.8f;
    for (int row = 0; row < 3; ++row)
        for (int half = 0; half < 2; ++half) {
            camera->gameObject()->SetLocalPosition({-2.6f + half * 3.9f, 1.45f - row * 1.45f, -10});
            Save("enemies_zoom_" + std::to_string(row) + std::to_string(half));
        }
}

}  // namespace
}  // namespace tf
