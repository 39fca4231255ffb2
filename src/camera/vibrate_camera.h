// The camera shake of heavy explosions (the air strike's impact, the gun item's finish): a number
// of small random jolts of the camera rig, a hundredth of a second of game time apart. While it
// shakes, and for a second after, the one-finger pan is held back and further shakes are ignored,
// so two blasts close together shake once.
//
// Callers that only want a shake use ShakeCamera(jolts): it finds the Play scene's shake, and does
// nothing where there is none (the Menu, a test without a camera).
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf {

class VibrateCamera : public ComponentT<VibrateCamera, Behaviour> {
  public:
    static constexpr float kJoltReach = 0.03f;      // world units either way, along x and y
    static constexpr float kJoltSeconds = 0.01f;    // game time between jolts
    static constexpr float kCoolingSeconds = 1.0f;  // after the last jolt: still counts as shaking

    // The shake of the current Play scene: the first one awake.
    static inline Handle<VibrateCamera> instance;

    // --- Scene-set.
    Handle<GameObject> transCameraVibrate;  // what is shaken; its local position is restored after

    // --- Set in code.
    bool isVibrate = false;  // shaking, or cooling down after a shake

    void Awake() override;
    void OnDisable() override;
    // Starts a shake of `jolts` jolts unless one is running or cooling down; `jolts` below 1 does
    // nothing.
    void ActionVibrate(int jolts);
    void SetOffVibrate();

  private:
    Task Vibrate(int jolts);
    // Where the shaken object rests; kept while a shake runs so that an interrupted shake
    // (the object deactivated mid-shake) still puts it back.
    Vec3 rest_{};
    bool shaking_ = false;
};

// A shake of `jolts` jolts on the current Play scene's camera, if there is one. For the items
// that explode: the air strike's impact (10) and the gun item's finish (40).
void ShakeCamera(int jolts);

}  // namespace tf
