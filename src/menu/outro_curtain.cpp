/*
 * Slides two doors apart or together in unscaled time, starting over whenever the object is
 * enabled. An opening curtain switches itself off at the end; a closing one stays shut.
 */
#include "menu/outro_curtain.h"

#include <algorithm>

#include "platform/core/world.h"

namespace tf {

void OutroCurtain::OnEnable() {
    progress_ = 0;
    Place();
}

void OutroCurtain::Update() {
    if (progress_ >= 1) return;
    const float dt = gameObject()->world()->time().unscaledDeltaTime();
    progress_ = seconds > 0 ? std::min(1.0f, progress_ + dt / seconds) : 1;
    Place();
    if (progress_ >= 1 && opening) gameObject()->SetActive(false);
}

// Eased out: the doors set off fast and settle.
void OutroCurtain::Place() const {
    // Halfway through, eased is 1 - 0.125 = 0.875, so the doors have covered most of their way.
    const float eased = 1 - (1 - progress_) * (1 - progress_) * (1 - progress_);
    const float open = opening ? eased : 1 - eased;
    const float x = closedX + (openX - closedX) * open;
    if (GameObject* left = leftDoor.Get()) left->SetLocalPosition({-x, 0, 0});
    if (GameObject* right = rightDoor.Get()) right->SetLocalPosition({x, 0, 0});
}

}  // namespace tf
