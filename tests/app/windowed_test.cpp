// Whole-program checks of what only a window does: full screen, frame pacing, frame statistics.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app_run.h"

namespace {

using namespace tf::app_test;

struct Shot {
    int width = 0, height = 0;
    bool opaque = false;  // every pixel came from the frame (read outside it, a pixel is clear)
    size_t colours = 0;
};

Shot Look(const fs::path& png) {
    Shot shot;
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return shot;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    shot = {s->w, s->h, true};
    std::set<uint32_t> seen;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* rgba = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            seen.insert(static_cast<uint32_t>(rgba[0] << 24 | rgba[1] << 16 | rgba[2] << 8 | rgba[3]));
            if (rgba[3] != 255) shot.opaque = false;
        }
    shot.colours = seen.size();
    SDL_FreeSurface(s);
    return shot;
}

// A bare X server of its own: no window manager, which is where full screen used to fail.
std::string BareDisplay() {
    return "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24'";
}

class Windowed : public AppTest {
  protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "no xvfb-run";
        AppTest::SetUp();
    }
};

// A windowed run draws the game, and (the fault this mends) without a window manager nobody answers SDL's
// request for full screen: the window kept its size while the game drew at the display's, showing the
// bottom-left corner of the frame, and a second F11 did not give the window back.
TEST_F(Windowed, DrawsAndFullScreenCoversTheDisplayWithoutAWindowManagerAndF11TwiceGivesTheWindowBack) {
    std::ofstream(dir / "f11.json") << R"([{"key": "f11"}, {"wait": 0.2}, {"screenshot": ")" << Dir()
                                    << R"(/full.png"}, {"key": "f11"}, {"wait": 0.2}, {"screenshot": ")"
                                    << Dir() << R"(/back.png"}])";
    Outcome r = Tallowfort("--mute --window 854x480 --script " + Dir() + "/f11.json --data-dir " + Dir(),
                           BareDisplay());
    ASSERT_EQ(r.status, 0) << r.output;
    const Shot full = Look(dir / "full.png"), back = Look(dir / "back.png");
    EXPECT_EQ(full.width, 1280);
    EXPECT_EQ(full.height, 720);
    EXPECT_TRUE(full.opaque) << "part of the full-screen frame lies outside the window";
    EXPECT_EQ(back.width, 854);
    EXPECT_EQ(back.height, 480);
    EXPECT_TRUE(back.opaque);
    EXPECT_GT(back.colours, 8u) << "the frame must not be blank";
    const fs::path kept = fs::path(PictureCacheForRuns()) / "tallowfort2";
    EXPECT_TRUE(fs::is_directory(kept) && !fs::is_empty(kept))
        << "a window keeps what it painted, here in " << kept;
}

}  // namespace
