// Orthographic cameras. The game's screen is the 854 x 480 design canvas in pixels, origin at
// the bottom left, y up; the video backend scales it to the real window.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace tf {

struct Screen {
    static constexpr int kWidth = 854;
    static constexpr int kHeight = 480;
};

struct Rect {
    float x = 0, y = 0, w = 1, h = 1;
};

class Camera : public ComponentT<Camera> {
  public:
    // Half the visible height in world units.
    float orthographicSize = 2.4f;
    // Part of the screen this camera draws into, in 0..1 of the screen.
    Rect viewport{0, 0, 1, 1};
    LayerMask cullingMask = kAllLayers;
    // Cameras draw in increasing depth; the later ones on top.
    float depth = 0;
    // Clears its viewport first (the first camera usually does).
    bool clear = false;
    Color background = Color::Black();

    // World point at a screen point (z = 0).
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    // Whether a screen point falls inside this camera's viewport.
    bool ContainsScreenPoint(Vec2 screen) const;
    float aspect() const;
    // Visible half extents in world units.
    Vec2 HalfExtents() const;

    // Live cameras in drawing order: increasing depth, then creation order.
    static std::vector<Camera*> LiveCameras();
    void OnLiveChanged(bool live) override;
    ~Camera() override;
};

}  // namespace tf
