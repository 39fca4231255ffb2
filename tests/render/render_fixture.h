// A world, a headless renderer and one camera that shows 100 canvas pixels per world unit
// with the world origin at the canvas centre (427, 240).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/canvas.h"
#include "platform/render/picture_file.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace tf::testing {

inline std::shared_ptr<const Picture> Solid(int w, int h, Color c) {
    Picture p(w, h);
    Canvas(p).Clear(c);
    return std::make_shared<const Picture>(std::move(p));
}

inline std::string TempPng(const std::string& stem) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + "tf_render_" + info->test_suite_name() + "_" + info->name() + "_" + stem +
           ".png";
}

// Reads a frame back from its PNG, then deletes the file.
inline Picture ReadBack(const std::string& path) {
    auto pic = LoadPicture(path);
    EXPECT_TRUE(pic.has_value()) << path;
    std::remove(path.c_str());
    return pic ? std::move(*pic) : Picture();
}

inline bool Near(Rgba8 px, Color c, int tolerance = 3) {
    Rgba8 want = Rgba8::From(c);
    return std::abs(px.r - want.r) <= tolerance && std::abs(px.g - want.g) <= tolerance &&
           std::abs(px.b - want.b) <= tolerance;
}

class RenderFixture : public ::testing::Test {
  protected:
    static constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};

    void SetUp() override { Open(Screen::kWidth, Screen::kHeight); }

    void Open(int width, int height) {
        renderer.reset();
        RendererConfig cfg;
        cfg.mode = RendererConfig::Mode::Headless;
        cfg.width = width;
        cfg.height = height;
        renderer = std::make_unique<Renderer>(world, cfg);
        if (!camera) {
            camera = world.CreateObject("Camera")->AddComponent<Camera>();
            camera->clear = true;
            camera->background = kBackground;
        }
    }

    SpriteRenderer* AddSprite(const std::string& name, Color color, Vec3 pos, int sizePx = 100) {
        GameObject* obj = world.CreateObject(name);
        obj->SetPosition(pos);
        auto* s = obj->AddComponent<SpriteRenderer>();
        s->picture = Solid(sizePx, sizePx, color);
        return s;
    }

    void DestroyNow(GameObject* obj) {
        world.Destroy(obj);
        world.EndFrame();
    }

    // The frame as written to PNG and read back; at 854 x 480 its pixels are canvas pixels.
    Picture Frame(const std::string& stem = "frame") {
        renderer->Render();
        std::string path = TempPng(stem);
        EXPECT_TRUE(renderer->SavePng(path));
        return ReadBack(path);
    }

    World world;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
};

}  // namespace tf::testing
