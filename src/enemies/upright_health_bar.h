// Keeps an enemy's health bar readable however the enemy turns and however far the camera zooms:
// upright, centred above the enemy's middle, and the same size on screen at every zoom. It sits
// on the bar's holder, between the enemy and the fill, so the enemy's own use of the fill (shown
// on the first hit, its x scale the health left) is untouched; the back plate behind the fill
// shows while the fill does.
#pragma once

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace tf {

class UprightHealthBar : public ComponentT<UprightHealthBar, Behaviour> {
  public:
    // The camera height (orthographic size) at which the bar has its designed size; at any other
    // the bar is scaled by the same factor, so on screen it keeps its size.
    static constexpr float kDesignViewSize = 3.2f;

    float height = 0.3f;  // world units above the enemy's centre, at the designed size
    Handle<GameObject> fill, back;

    void Update() override;

  private:
    // The camera that draws the field the enemy is on: the first live camera that sees its layer.
    const Camera* FieldCamera();
    Handle<Camera> camera_;
};

}  // namespace tf
