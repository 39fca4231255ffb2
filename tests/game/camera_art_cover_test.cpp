// Whatever the player does with the camera, every pixel of the field shows the map's art: the
// field camera clears to a colour no art uses, the view is zoomed in as far as it goes and out as
// far as it goes, dragged into every corner with the right button and zoomed with the wheel as a
// player would, and each picture is searched for that colour, at 854 x 480 and at 2560 x 1080
// (21:9, the game's 16:9 canvas letterboxed inside). The pictures stay in the test's folder
// (camera_art_<size>_<map>_<view>.png) to be looked at.
#include <string>

#include "camera_scene_fixture.h"
#include "platform/render/picture_file.h"

namespace tf::camera_testing {
namespace {

struct WindowSize {
    int width, height;
};

constexpr Color kBeyondTheArt{1, 0, 1, 1};

EngineConfig Drawn(WindowSize s) {
    EngineConfig c = test::QuietEngine(EngineConfig{}.seed, true);
    c.windowWidth = s.width;
    c.windowHeight = s.height;
    return c;
}

class CameraArtCoverTest : public CameraSceneTest, public ::testing::WithParamInterface<WindowSize> {
  protected:
    CameraArtCoverTest() : CameraSceneTest(Drawn(GetParam())) {}

    // Pixels of the clear colour in a picture of the frame as it stands.
    int PixelsBeyondTheArt(const std::string& view) {
        const std::string file = "camera_art_" + std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height) + "_" + view + ".png";
        EXPECT_TRUE(engine.SaveScreenshot(file));
        const std::optional<Picture> shot = LoadPicture(file);
        EXPECT_TRUE(shot.has_value()) << file;
        if (!shot) return -1;
        const Rgba8 beyond = Rgba8::From(kBeyondTheArt);
        int count = 0;
        for (int y = 0; y < shot->height(); ++y)
            for (int x = 0; x < shot->width(); ++x) {
                const Rgba8 p = shot->At(x, y);
                count += p.r == beyond.r && p.g == beyond.g && p.b == beyond.b;
            }
        return count;
    }
    void Wheel(float notches, int times) {
        InputScript in;
        for (int i = 0; i < times; ++i) in.WheelAt(NextFrame() + 2 * i, {427, 240}, notches);
        Play(in, 2 * times + 90);
    }
    void DragToCorner(Vec2 towards) {
        const Vec2 middle{427, 240};
        Play(InputScript().SecondDrag(NextFrame(), middle, middle - towards * 400, 8), 12);
        Play(InputScript().SecondDrag(NextFrame(), middle, middle - towards * 400, 8), 12);
    }
};

TEST_P(CameraArtCoverTest, NoPixelBeyondTheMapsArtAtTheTightestAndWidestZoomInEveryCorner) {
    for (const int map : {2, 10}) {
        SCOPED_TRACE("map " + std::to_string(map));
        LoadMapReady(map);
        Field().background = kBeyondTheArt;
        const std::string m = "map" + std::to_string(map);
        EXPECT_EQ(PixelsBeyondTheArt(m + "_opened"), 0);
        Wheel(1, 30);
        ASSERT_NEAR(Size(), ZoomCamera::instance->minZoomSize, 0.02f);
        const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            DragToCorner(corners[i]);
            ExpectViewInsideRect("tightest, corner " + std::to_string(i));
            EXPECT_EQ(PixelsBeyondTheArt(m + "_tightest_corner" + std::to_string(i)), 0);
        }
        Wheel(-1, 40);
        ASSERT_NEAR(Size(), ZoomCamera::instance->maxZoomSize, 0.02f);
        for (int i = 0; i < 4; ++i) {
            DragToCorner(corners[i]);
            ExpectViewInsideRect("widest, corner " + std::to_string(i));
            EXPECT_EQ(PixelsBeyondTheArt(m + "_widest_corner" + std::to_string(i)), 0);
        }
        // The check sees what it looks for: a camera put past the edge by hand shows the colour.
        Field().gameObject()->SetLocalPosition({RectHalf().x, 0, -10});
        EXPECT_GT(PixelsBeyondTheArt(m + "_past_the_edge"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CameraArtCoverTest,
                         ::testing::Values(WindowSize{854, 480}, WindowSize{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tf::camera_testing
