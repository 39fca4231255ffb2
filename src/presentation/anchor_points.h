// Adapts an object's position and size to the screen's aspect ratio, once at creation.
#pragma once

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tf {

enum class TypeAnchor {
    ScaleX = 0,
    Scale = 1,
    PointAnchor = 2,
    PointAnchorReverse = 3,
    ScaleAndPointAnchor = 4,
    ScaleAndPointAnchorX = 5,
};

class AnchorPoints : public ComponentT<AnchorPoints, Behaviour> {
  public:
    // The screen the game sees, in pixels: the design canvas at run time.
    static inline Vec2 screenSize{Screen::kWidth, Screen::kHeight};

    TypeAnchor typeAnchor = TypeAnchor::ScaleX;
    float disCameraView = 28.79111f;  // the world x about which positions are stretched
    float widthDefault = 854;         // the design screen size
    float heightDefault = 480;
    float heightSprite = 4.48f;  // world height of the object's picture, for ScaleAndPointAnchorX

    // With r = (heightDefault * screen width) / (widthDefault * screen height), the actual aspect
    // ratio over the design one:
    //   ScaleX                scale (r sx, sy, sz)
    //   Scale                 scale (r sx, r sy, sz)
    //   PointAnchor           x = r (x - disCameraView) + disCameraView
    //   PointAnchorReverse    x = (x - disCameraView) / r + disCameraView + 0.2
    //   ScaleAndPointAnchor   x as PointAnchor, scale as Scale
    //   ScaleAndPointAnchorX  as ScaleAndPointAnchor, and y = y + (heightSprite - r heightSprite) / 2
    // x and y are the world position, sx, sy, sz the local scale.
    void Awake() override;
};

}  // namespace tf
