// Shared by the camera's tests in the real Play scene: the scene built for a map, its field
// camera read back, input played through the engine as a player gives it, and the check that the
// view lies inside the map's rectangle.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "camera/camera_controller.h"
#include "content/maps/map_field.h"
#include "play_hud_fixture.h"

namespace tf::camera_testing {

class CameraSceneTest : public play_hud_testing::PlaySceneFixture {
  protected:
    using PlaySceneFixture::PlaySceneFixture;

    void LoadMap(int map) {
        OpenMap(map);
        ASSERT_NE(CameraController::instance.Get(), nullptr);
        ASSERT_NE(ZoomCamera::instance.Get(), nullptr);
    }
    // Runs frames until `done` holds, at most `seconds` of game time; false if it never did.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        for (long long i = 0; i < std::lround(seconds * 60); ++i) {
            if (done()) return true;
            engine.RunFrame();
        }
        return done();
    }
    bool StartZoomEnds(double seconds = 30) {
        return RunUntil([] { return ZoomCamera::instance->startZoomEnded; }, seconds);
    }
    // The map's own camera control, as a player finds it: the opening zoom over.
    void LoadMapReady(int map) {
        LoadMap(map);
        ASSERT_TRUE(StartZoomEnds());
    }

    Camera& Field() { return *CameraController::instance->cameraZoom; }
    Vec2 Centre() { return Field().gameObject()->localPosition().xy(); }
    float Size() { return Field().orthographicSize; }
    Vec2 RectHalf() { return ZoomCamera::instance->HalfSize(); }
    // The view's edges lie inside the rectangle (the shake aside).
    void ExpectViewInsideRect(const std::string& when) {
        SCOPED_TRACE(when);
        const Vec2 c = Centre(), half = RectHalf();
        const float s = Size(), w = s * Field().aspect();
        EXPECT_LE(std::fabs(c.x) + w, half.x + 1e-4f) << "centre " << c.x << ", size " << s;
        EXPECT_LE(std::fabs(c.y) + s, half.y + 1e-4f) << "centre " << c.y << ", size " << s;
    }

    // Somewhere on the field that no button or firecracker covers.
    static constexpr Vec2 kOpenGround{520, 300};
};

}  // namespace tf::camera_testing
