/*
 * Finds which build spot the placement hand leads to and moves the hand's first child along that
 * way. Both the query and the motion read the spot from the animator through LeadingSpot, where 0
 * means the hand leads nowhere. The motion is worked out on the screen and then turned into the
 * world of the hand's camera, because button and field are seen by different cameras.
 */
#include "tutorial/placement_hand.h"

#include <algorithm>

#include "level/game_controller.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "tutorial/hand_screen.h"

namespace tf {

namespace {

// The 1-based tutorial spot the hand's path leads to, or 0.
int LeadingSpot(const GameController& level, const Animator& animator) {
    const int spot = animator.GetInteger("TypeHand");
    return spot >= 1 && static_cast<size_t>(spot) <= level.lis_PosTutorialPut.size() ? spot : 0;
}

}  // namespace

bool PlacementHandShows() {
    const GameController* level = GameController::instance.Get();
    const GameObject* hand = level ? level->objHand.Get() : nullptr;
    return hand && hand->activeInHierarchy();
}

std::optional<Vec3> PlacementHandLeadsTo() {
    if (!PlacementHandShows()) return std::nullopt;
    // PlacementHandShows has just found the controller and its hand, so neither is tested again.
    const GameController& level = *GameController::instance;
    const GameObject* path = level.objHand->GetChild(0);
    const Animator* animator = path ? path->GetComponent<Animator>() : nullptr;
    const int spot = animator ? LeadingSpot(level, *animator) : 0;
    if (spot == 0) return std::nullopt;
    return level.lis_PosTutorialPut[static_cast<size_t>(spot - 1)];
}

void PlacementHandPath::Update() {
    GameObject* self = gameObject();
    const GameObject* root = self->parent();
    const GameController* level = GameController::instance.Get();
    const Animator* animator = self->GetComponent<Animator>();
    if (!root || !level || !animator) return;
    const int spot = LeadingSpot(*level, *animator);
    if (spot == 0) {
        self->SetLocalPosition({0, 0, 0});
        return;
    }
    phase_ += self->world()->time().unscaledDeltaTime();
    // A round lasts 1.6 seconds: t reaches 1 at 1.1 and stays there for the rest of it, then the
    // drag starts over.
    if (phase_ > kDragSeconds + kRestSeconds) phase_ = 0;
    const float t = std::min(1.0f, phase_ / kDragSeconds);
    // Starts and stops gently: t of 0.25 gives about 0.16, and 0.5 gives 0.5.
    const float eased = t * t * (3 - 2 * t);
    // Measured from the parent, since this object itself is moved along the path.
    const Vec2 from = hand_screen::ScreenOf(*root);
    const Vec2 to = hand_screen::FieldToScreen(level->lis_PosTutorialPut[static_cast<size_t>(spot - 1)]);
    self->SetPosition(hand_screen::HandWorld(cameraHand.Get(), *self, from + (to - from) * eased));
}

}  // namespace tf
