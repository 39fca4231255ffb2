// Firecracker: the hellfire charge, the hellfire (a damage factor for a while) and its end.
#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_steps.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace tf {
namespace {
constexpr float kHoldPeriod = 0.4f;  // seconds between two hellfire half-steps
constexpr float kHoldStep = 0.5f;
}  // namespace

// A fresh charge from 0; a hellfire still burning ends first.
void Firecracker::HellFireStart() {
    CancelInvoke("HoldHellfire");
    HellFireReset();
}

void Firecracker::StartCharge() {
    charge_.Stop();
    charge_ = StartCoroutine(HellFirePercent());
}

Task Firecracker::HellFirePercent() {
    if (GameObject* marker = objHellfire.Get()) marker->SetActive(false);
    const float step = timeHellfire[static_cast<size_t>(levelIndex)] / 100.0f;
    const GameTime& clock = gameObject()->world()->time();
    const double start = clock.time();
    // hellFire climbs 0..100 a step at a time; the charge ends 101 steps after the start.
    for (int done = 0; done <= 100; done = WholeStepsSince(start, clock.time(), step, 101)) {
        hellFire = done;
        hellFirePercent = done + 1;
        co_await WaitSeconds(static_cast<float>(start + (done + 1) * step - clock.time()));
    }
    if (GameObject* marker = objHellfire.Get()) marker->SetActive(true);
}

void Firecracker::HellFire() {
    if (hellFire < 100 || isHellFiring) return;
    hellFire = 100;
    isHellFiring = true;
    TF_TRACE("hellfire", {"kind", indexFC});
    damageBoosted_ = true;
    RefreshDamage();
    if (GameObject* picture = objectPictureHellFire.Get()) picture->SetActive(true);
    holdHellfire = 0;
    InvokeRepeating("HoldHellfire", 0, kHoldPeriod);
}

void Firecracker::HoldHellfire() {
    holdHellfire += kHoldStep;
    if (holdHellfire < timeHoldHellfire) return;
    CancelInvoke("HoldHellfire");
    HellFireReset();
    holdHellfire = 0;
}

void Firecracker::HellFireReset() {
    if (GameObject* picture = objectPictureHellFire.Get()) picture->SetActive(false);
    damageBoosted_ = false;
    RefreshDamage();
    isHellFiring = false;
    hellFirePercent = 0;
    CancelInvoke("HellFireReset");
    StartCharge();
}

}  // namespace tf
