#include <cstdlib>
#include <optional>

#include "render_fixture.h"

namespace tf::testing {
namespace {

// Points SDL at a video driver for one test.
class VideoDriver {
  public:
    explicit VideoDriver(const char* name) {
        // Copied now, since setenv may invalidate the pointer getenv gave.
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) previous_ = old;
        setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() {
        if (previous_)
            setenv("SDL_VIDEODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

  private:
    // Empty means the variable was not set, which differs from set to nothing.
    std::optional<std::string> previous_;
};

class WindowMode : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* cam = world.CreateObject("Camera")->AddComponent<Camera>();
        cam->clear = true;
        cam->background = Color(0, 0, 1);
        auto* s = world.CreateObject("Box")->AddComponent<SpriteRenderer>();
        s->picture = Solid(100, 100, Color::Red());
        cfg.mode = RendererConfig::Mode::Window;
        cfg.width = 1000;  // wider than the canvas: bars left and right
        cfg.height = 480;
        cfg.vsync = false;
    }
    void ExpectFrame(Renderer& r) {
        r.Render();
        std::string path = TempPng("frame");
        ASSERT_TRUE(r.SavePng(path));
        Picture f = ReadBack(path);
        ASSERT_EQ(f.width(), 1000);
        // The canvas keeps scale 1 and is centred: (1000 - 854) / 2 = 73 pixels of bar, so x = 20
        // below is in the left one.
        EXPECT_TRUE(Near(f.At(500, 240), Color::Red()));
        EXPECT_TRUE(Near(f.At(500, 20), Color(0, 0, 1)));
        EXPECT_TRUE(Near(f.At(20, 240), Color::Black()));
    }
    World world;
    RendererConfig cfg;
};

TEST_F(WindowMode, OpensWithoutADisplayAndSavesWhatItShowed) {
    VideoDriver dummy("dummy");
    Renderer r(world, cfg);
    EXPECT_EQ(r.mode(), RendererConfig::Mode::Window);
    EXPECT_EQ(r.windowSize(), Vec2(1000, 480));
    std::vector<PlatformEvent> events;
    r.PollEvents(events);
    ExpectFrame(r);  // shown frames are gone from the window: the picture is drawn again
}

// A player who asked for a window and got none must hear why, not watch a game nobody can see.
TEST_F(WindowMode, AWindowThatCannotOpenSaysWhyAndDrawsNothing) {
    VideoDriver none("tf-no-such-video-driver");
    log::CaptureForTests(true);
    log::SetQuiet(true);
    Renderer r(world, cfg);
    EXPECT_EQ(r.mode(), RendererConfig::Mode::None);
    const std::string& why = r.windowFailure();
    for (const char* part : {"no display", "tf-no-such-video-driver", "--headless"})
        EXPECT_NE(why.find(part), std::string::npos) << part << " in: " << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << "one line";
    EXPECT_FALSE(r.SavePng(TempPng("none")));
    log::CaptureForTests(false);
    log::SetQuiet(false);
}

}  // namespace
}  // namespace tf::testing
