/*
 * Decides by the payload's name whether a release may drop it, then sets it loose in the world.
 * The drag itself runs in DragCarrier, which calls AcceptsDrop and, if that agrees, Drop.
 */
#include "items/bomb_carrier.h"

#include "items/item_names.h"
#include "level/game_controller.h"
#include "level/tutorial_state.h"

namespace tf {
namespace {

bool TutorialOnMap1() {
    const GameController* level = GameController::instance.Get();
    // Without a level controller no tutorial counts as running, so drops are accepted.
    return level && level->mapIndex == 1 && TutorialState::isRunning;
}

}  // namespace

bool TutorialAcceptsPayload(const std::string& payloadName) {
    if (!TutorialOnMap1()) return true;
    if (TutorialState::itemClick == 1) return payloadName == items::kMineName;
    if (TutorialState::itemClick == 2) return payloadName == items::kGrowingBombName;
    return false;
}

bool BombCarrier::AcceptsDrop() {
    const GameObject* payload = objOn.Get();
    return payload && TutorialAcceptsPayload(payload->name());
}

void BombCarrier::Drop() {
    GameObject* payload = objOn.Get();
    if (!payload) return;
    // Detached first, because the carrier destroys itself right after the drop and would take a
    // child along. Activation then starts the payload's own OnEnable.
    payload->SetParent(nullptr);
    payload->SetActive(true);
    if (!TutorialOnMap1()) return;
    if (payload->name() == items::kMineName) TutorialState::Report("ChoseItem1ed");
    if (payload->name() == items::kGrowingBombName) TutorialState::Report("ChoseItem2ed");
}

}  // namespace tf
