// The play-field camera's controller. Zoom and pan come later; for now it does the start-up work
// the level relies on: whether the tutorial hand hint is on. On map 1 the hint starts on and the
// hand is brought to the minigun's buy button half a second in; on every other map it is off, so
// the settings button (which the hint holds back) works from the first frame.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace tf {

class CameraController : public ComponentT<CameraController, Behaviour> {
  public:
    static constexpr float kHandDelaySeconds = 0.5f;

    Handle<GameObject> buttonFireNormal;  // the minigun's buy button, where the hand points first

    void Awake() override;
    void Start() override;
    // The hand onto the minigun's buy button, shown. A scene without a hand or button turns the
    // hint off instead, so no hint that cannot be seen holds the player back.
    void SetPositionHand();
};

}  // namespace tf
