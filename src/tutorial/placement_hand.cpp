#include "tutorial/placement_hand.h"

#include <algorithm>

#include "level/game_controller.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "tutorial/hand_screen.h"

namespace tf {

void PlacementHandPath::Update() {
    GameObject* self = gameObject();
    const GameObject* root = self->parent();
    const GameController* level = GameController::instance.Get();
    const Animator* animator = self->GetComponent<Animator>();
    if (!root || !level || !animator) return;
    const int spot = animator->GetInteger("TypeHand");
    if (spot < 1 || static_cast<size_t>(spot) > level->lis_PosTutorialPut.size()) {
        self->SetLocalPosition({0, 0, 0});
        return;
    }
    phase_ += self->world()->time().unscaledDeltaTime();
    if (phase_ > kDragSeconds + kRestSeconds) phase_ = 0;
    const float t = std::min(1.0f, phase_ / kDragSeconds);
    const float eased = t * t * (3 - 2 * t);
    const Vec2 from = hand_screen::ScreenOf(*root);
    const Vec2 to = hand_screen::FieldToScreen(level->lis_PosTutorialPut[static_cast<size_t>(spot - 1)]);
    self->SetPosition(hand_screen::HandWorld(cameraHand.Get(), *self, from + (to - from) * eased));
}

}  // namespace tf
