// What the zoom and the pan of the play-field camera share: the map's rectangle, which the view
// never leaves, the largest zoom it allows and the clamp of the camera's position. The camera
// moves in its parent's frame (the rig, which only the shake moves), at a fixed z.
#pragma once

#include <optional>

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf {

class ZoomPanBase : public Behaviour {
  public:
    // The view's aspect when the camera reports none (a window of zero height).
    static constexpr float kDesignAspect = static_cast<float>(Screen::kWidth) / Screen::kHeight;

    // --- Scene-set.
    Handle<Camera> cameraZoomMove;
    // Marks the rectangle's bottom-left corner; the rectangle is centred on the origin.
    Handle<GameObject> rectCorner;
    float epsilon = 0.01f;  // size tolerance of the smooth zooms; 24 x epsilon starts a pan

    // --- Set at creation.
    float maxZoomSize = 10;
    Vec2 pos1, pos2, pos3, pos4;  // bottom-left, top-left, top-right, bottom-right
    float zCameraDefault = -10;

    void Awake() override;

    // Half the rectangle's width and height.
    Vec2 HalfSize() const { return {std::fabs(pos1.x), std::fabs(pos1.y)}; }
    float Aspect() const;
    // The largest size at which the whole view fits the rectangle.
    float GetOrthographicSizeMax() const;
    // One clamping step of the camera's position (x first, y in a later call if x was fine).
    void PosCameraCanUse1();
    // Both steps at once. A view out of bounds on both axes would otherwise show past the map's
    // edge for a frame (or for good, when nothing moves the camera afterwards).
    void ClampCamera();
    // The position the clamp would give, or nothing when the camera is within bounds.
    std::optional<Vec3> GetPosCameraCanUse() const;

  protected:
    Camera* FieldCamera() const { return cameraZoomMove.Get(); }
    GameObject* CameraObject() const;
    // The camera's centre in its parent's frame, and moving it there (z kept at zCameraDefault).
    Vec2 Centre() const;
    void SetCentre(Vec2 c);
    // The world point under a screen point, through the play-field camera.
    Vec3 WorldAt(Vec2 screen) const;
};

}  // namespace tf
