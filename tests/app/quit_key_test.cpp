// The desktop's quit key: Ctrl+Q (Cmd+Q on a Mac keyboard) reaches the engine as the window's
// close does, before any scene sees a key, so nothing the game holds (a lesson of map 1, a
// pause) can swallow it. A plain Q stays a key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace tf {
namespace {

TEST(QuitKey, CtrlQEndsTheAppLikeClosingTheWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    World world;
    RendererConfig config;
    config.mode = RendererConfig::Mode::Window;
    config.vsync = false;
    Renderer renderer(world, config);
    ASSERT_EQ(renderer.mode(), RendererConfig::Mode::Window);
    struct Case {
        Uint16 mod;
        bool quits;
    };
    for (const Case c : {Case{KMOD_LCTRL, true}, Case{KMOD_RGUI, true}, Case{KMOD_NONE, false}}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_q;
        key.key.keysym.mod = c.mod;
        ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
        std::vector<PlatformEvent> events;
        renderer.PollEvents(events);
        const bool quit = std::any_of(events.begin(), events.end(), [](const PlatformEvent& e) {
            return e.type == PlatformEvent::Type::Quit;
        });
        EXPECT_EQ(quit, c.quits) << "modifiers " << c.mod;
    }
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace tf
