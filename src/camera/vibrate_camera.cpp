/*
 * Shakes an object by placing it at random offsets round a remembered rest position, then puts it
 * back. ActionVibrate starts the Vibrate coroutine, which ends by scheduling SetOffVibrate. Two
 * flags track this: shaking_ covers the jolts alone, while isVibrate also covers the cooling time
 * and is what turns new shakes away.
 */
#include "camera/vibrate_camera.h"

#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace tf {

void VibrateCamera::Awake() {
    ClaimInstance(instance, this);
    // The Invoke and CancelInvoke calls below use this same string, so the three must change
    // together.
    BindMethod("SetOffVibrate", &VibrateCamera::SetOffVibrate);
}

void VibrateCamera::OnDisable() {
    // The sequence stops with the object: the rig must not stay where the last jolt left it, nor
    // the pan stay held back by a shake that will never end.
    if (!shaking_) return;
    shaking_ = false;
    isVibrate = false;
    CancelInvoke("SetOffVibrate");
    if (GameObject* shaken = transCameraVibrate.Get()) shaken->SetLocalPosition(rest_);
}

void VibrateCamera::ActionVibrate(int jolts) {
    if (isVibrate || jolts < 1 || !transCameraVibrate) return;
    StartCoroutine(Vibrate(jolts));
}

void VibrateCamera::SetOffVibrate() {
    isVibrate = false;
}

Task VibrateCamera::Vibrate(int jolts) {
    TF_TRACE("cameraShake", {"jolts", jolts});
    isVibrate = true;
    shaking_ = true;
    rest_ = transCameraVibrate->localPosition();
    Random& random = gameObject()->world()->random();
    for (int i = 0; i < jolts; ++i) {
        // Fetched anew for each jolt, because the object may have gone during the wait.
        GameObject* shaken = transCameraVibrate.Get();
        if (!shaken) break;
        const float a = random.Range(-kJoltReach, kJoltReach);
        const float b = random.Range(-kJoltReach, kJoltReach);
        // Offsets start from rest_, not from the current position, so jolts never add up to a
        // drift.
        shaken->SetLocalPosition({rest_.x + a, rest_.y + b, rest_.z});
        co_await WaitSeconds(kJoltSeconds);
    }
    CancelInvoke("SetOffVibrate");
    Invoke("SetOffVibrate", kCoolingSeconds);
    shaking_ = false;
    if (GameObject* shaken = transCameraVibrate.Get()) shaken->SetLocalPosition(rest_);
}

void ShakeCamera(int jolts) {
    if (VibrateCamera* shake = VibrateCamera::instance.Get()) shake->ActionVibrate(jolts);
}

}  // namespace tf
