/*
 * Carries a firecracker from the buy button to a build spot. Start shows the spots and finds the
 * camera; each Update then moves the carrier to the pointer, tints the ring and, on release, may
 * drop the inactive child. Every drag ends in FinishDrag, which hides the spots and destroys the
 * carrier, so whatever should outlive it must be moved to another parent before that.
 */
#include "firecrackers/placement_carrier.h"

#include <string>

#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_template.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "roads/moving_land.h"
#include "sound/sound_manager.h"

namespace tf {

namespace {

void ShowBuildSpots(bool on) {
    if (EnemyMoveController* waves = EnemyMoveController::instance.Get()) waves->OnOffLandPutFirecracker(on);
}

GameController* LevelOnMap1() {
    GameController* level = GameController::instance.Get();
    return level && level->mapIndex == 1 ? level : nullptr;
}

// The build-spot collider's object under the circle, or nullptr.
GameObject* SpotUnder(Vec2 at, float radius, LayerMask spots) {
    Physics* physics = Physics::Current();
    Collider2D* spot = physics ? physics->OverlapCircle(at, radius, spots) : nullptr;
    return spot ? spot->attachedObject() : nullptr;
}

// Without physics or a placed-firecracker layer nothing counts as in the way. Missing physics
// still cannot lead to a drop, since SpotUnder then finds no spot.
bool FirecrackerInTheWay(World& world, Vec2 at, float radius) {
    Physics* physics = Physics::Current();
    const LayerMask placed = Layers::Bit(world.layers().NameToLayer(kFirecrackerLayerName));
    return physics && placed && physics->OverlapCircle(at, radius, placed);
}

}  // namespace

Camera* PlayFieldCamera(World& world) {
    GameObject* main = world.FindWithTag("MainCamera");
    if (!main) return nullptr;
    if (GameObject* zoom = main->FindChild("CameraZoomMove"))
        if (Camera* camera = zoom->GetComponent<Camera>()) return camera;
    return main->GetComponent<Camera>();
}

void PlacementCarrier::Start() {
    ShowBuildSpots(true);
    camera1 = PlayFieldCamera(*gameObject()->world());
    if (GameController* level = LevelOnMap1()) level->OffHandTest();
    if (!camera1)
        log::Error("FireCreackerCalledFirst: no play-field camera; the carrier cannot follow the pointer");
}

void PlacementCarrier::Update() {
    const Input* input = Input::Current();
    const Camera* camera = camera1.Get();
    // Without input or a camera the pointer cannot be followed, so the drag ends with nothing
    // bought.
    if (!input || !camera) {
        FinishDrag(false);
        return;
    }
    mousePosition = camera->ScreenToWorld(input->mousePosition());
    mousePosition.z = 0;
    gameObject()->SetPosition(mousePosition);
    // The start point is the pointer's place on the first update, not where the carrier was
    // created; the cancel distance is measured from it.
    if (isFirst) {
        posAppear = mousePosition;
        isFirst = false;
    }
    // Must be set before CallFirecracker, which reads it to decide whether the drag ends. The
    // controls are told of the release first, because that call may destroy the carrier.
    released_ = input->GetMouseButtonUp();
    if (ButtonGame* controls = ButtonGame::instance.Get()) controls->SetTimeScaleWhenPutObj(released_);
    CallFirecracker(mousePosition);
}

void PlacementCarrier::CallFirecracker(Vec3 posMouse) {
    GameObject* spot = SpotUnder(posMouse.xy(), radius, layerMaskForbid);
    const bool isFree = spot && !FirecrackerInTheWay(*gameObject()->world(), posMouse.xy(), radius);
    if (GameObject* ring = rangeRing.Get())
        if (SpriteRenderer* sprite = ring->GetComponent<SpriteRenderer>())
            sprite->color = isFree ? kRingFree : kRingBlocked;
    if (!released_) return;
    // A release 0.4 units from the start buys nothing even over a free spot; one 0.6 away goes on
    // to Drop.
    if (isFree && Distance2D(posMouse, posAppear) > kCancelDistance) Drop(*spot);
    // An occupied spot, or a drop refused for money, still counts as a spot under the pointer, so
    // the hand is not called back in those cases.
    FinishDrag(spot != nullptr);
}

// The firecracker pays its price when it starts, without looking at the money; a price the money
// no longer covers (prices out of step, another purchase during the drag) refuses the drop.
bool PlacementCarrier::MoneyCoversPrice() const {
    const GameController* level = GameController::instance.Get();
    const GameObject* body = firecrackerObject.Get();
    const Firecracker* fc = body ? body->GetComponent<Firecracker>() : nullptr;
    // With no level or no firecracker there is nothing to compare and the answer is yes. Money
    // equal to the price is enough.
    return !level || !fc || level->GetMoney() >= fc->moneyUpEachLevel[0];
}

void PlacementCarrier::Drop(GameObject& spot) {
    GameObject* body = firecrackerObject.Get();
    if (!body) return;
    if (!MoneyCoversPrice()) {
        log::Info("FireCreackerCalledFirst: the money no longer covers the price; nothing is bought");
        return;
    }
    // The spot, name and parent are all set before SetActive, so they are in place when the
    // firecracker's own start-up first runs.
    GameData::objPutFirecracker = spot.parent();
    if (checkMoveObjDelegate) checkMoveObjDelegate();
    ++numberFirecracker;
    body->SetName(kFirecrackerName + std::to_string(numberFirecracker));
    // The firecracker is still a child of the carrier; left there, it would be destroyed together
    // with it in FinishDrag.
    body->SetParent(gameObject()->parent());
    // A spot on moving ground carries what is built there.
    if (MovingLand* land = spot.GetComponentInParent<MovingLand>()) land->Carry(*body);
    body->SetActive(true);
    if (const Firecracker* fc = body->GetComponent<Firecracker>())
        TF_TRACE("built", {"kind", fc->indexFC},
                 {"spot", spot.parent() ? spot.parent()->GetSiblingIndex() : -1},
                 {"price", fc->moneyUpEachLevel[0]});
    // The effect changes parent for the same reason, and from then on moves with the firecracker.
    if (GameObject* effect = dropEffect.Get()) {
        effect->SetParent(body);
        effect->SetActive(true);
    }
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clipPut) sound->PlaySingle(clipPut);
}

void PlacementCarrier::FinishDrag(bool spotUnder) {
    ShowBuildSpots(false);
    // On map 1 a release away from any spot brings the hand back, unless isOffHand is set.
    if (GameController* level = LevelOnMap1(); level && !level->isOffHand && !spotUnder) level->OnHandTest();
    gameObject()->world()->Destroy(gameObject());
}

}  // namespace tf
