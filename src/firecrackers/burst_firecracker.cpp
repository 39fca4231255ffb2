#include "firecrackers/burst_firecracker.h"

#include <algorithm>

#include "platform/core/world.h"

namespace tf {

namespace {
constexpr float kBurstMargin = 0.001f;
}  // namespace

float BurstShotSpacing(float pause, float wished, float shots) {
    return std::min(wished, (pause - kBurstMargin) / shots);
}

void BurstFirecracker::Update() {
    ChooseFeature();
    CommonFirecracker();
    BurstStep();
}

// The upgrade test comes before the target test: an upgrade clears the target, and the burst it
// interrupts must end so that a new one may start at once afterwards.
void BurstFirecracker::BurstStep() {
    const double now = gameObject()->world()->time().time();
    if (isUpgrading) {
        OnOffAnimationGun("Off");
        numberCartridge = 0;
        isTurnGun = false;
        timeTurnGun = now;
        return;
    }
    if (!CheckEnemy()) return;
    if (!isFire) {
        OnOffAnimationGun("Off");
        return;
    }
    const size_t level = static_cast<size_t>(levelIndex);
    const float pause = timeDelayTurnGunEachLevel[level];
    const float shots = numberCartridgeOfTurnEachLevel[level];
    if (!isTurnGun) {
        if (now <= timeTurnGun) return;
        numberCartridge = 0;
        isTurnGun = true;
        timeTurnGun = now + pause;
    }
    if (now > timeGun && shots > static_cast<float>(numberCartridge)) {
        timeGun = now + BurstShotSpacing(pause, timeDelayOneCartridgeInTurn[level], shots);
        ++numberCartridge;
        OnOffAnimationGun("On");
        Fire();
        CallSoundFire();
    }
    if (static_cast<float>(numberCartridge) >= shots) {
        isTurnGun = false;
        OnOffAnimationGun("Off");
        timeTurnGun = now + pause;
    }
}

}  // namespace tf
