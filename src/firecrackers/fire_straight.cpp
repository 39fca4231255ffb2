#include "firecrackers/fire_straight.h"

#include <algorithm>

#include "platform/core/world.h"

namespace tf {

namespace {
constexpr float kBurstMargin = 0.001f;
}  // namespace

float BurstShotSpacing(float pause, float wished, float shots) {
    return std::min(wished, (pause - kBurstMargin) / shots);
}

void FireStraight::Update() {
    ChooseFeature();
    CommonFireCreacker();
    FireStraight1();
}

// The upgrade test comes before the target test: an upgrade clears the target, and the burst it
// interrupts must end so that a new one may start at once afterwards.
void FireStraight::FireStraight1() {
    const double now = gameObject()->world()->time().time();
    if (isUpleveling) {
        OnOffAnimationGun("Off");
        numberCartrigde = 0;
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
    const float shots = numberCartrigdeOfTurnEachLevel[level];
    if (!isTurnGun) {
        if (now <= timeTurnGun) return;
        numberCartrigde = 0;
        isTurnGun = true;
        timeTurnGun = now + pause;
    }
    if (now > timeGun && shots > static_cast<float>(numberCartrigde)) {
        timeGun = now + BurstShotSpacing(pause, timeDelayOneCartrigdeInTurn[level], shots);
        ++numberCartrigde;
        OnOffAnimationGun("On");
        Fire();
        CallSoundFire();
    }
    if (static_cast<float>(numberCartrigde) >= shots) {
        isTurnGun = false;
        OnOffAnimationGun("Off");
        timeTurnGun = now + pause;
    }
}

}  // namespace tf
