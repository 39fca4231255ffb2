/*
 * Places a gun on a build spot, with FreeSpot as the one test behind the ring's colour, the
 * acceptance of a release and the drop itself. The build spots are shown from Start until Finish,
 * around the drag logic inherited from DragCarrier.
 */
#include "items/gun_carrier.h"

#include "content/maps/map_field.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker_template.h"
#include "items/item_names.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace tf {
namespace {

constexpr float kSpotTaken = 0.3f;

void ShowBuildSpots(bool on) {
    if (EnemyMoveController* waves = EnemyMoveController::instance.Get()) waves->OnOffLandPutFirecracker(on);
}

}  // namespace

void GunCarrier::Start() {
    DragCarrier::Start();
    ShowBuildSpots(true);
}

GameObject* GunCarrier::FreeSpot() const {
    Physics* physics = Physics::Current();
    if (!physics) return nullptr;
    const Vec2 at = gameObject()->position().xy();
    Collider2D* spot = physics->OverlapCircle(at, radius, Layers::Bit(kBuildSpotLayer));
    if (!spot) return nullptr;
    World& world = *gameObject()->world();
    const int placed = world.layers().NameToLayer(kFirecrackerLayerName);
    // The layer index is negative while no layer has that name; then there is nothing to test
    // against.
    if (placed >= 0 && physics->OverlapCircle(at, radius, Layers::Bit(placed))) return nullptr;
    // A gun whose tap collider is off for the moment (the blade tower while it waits) still
    // stands on its spot.
    GameObject* found = spot->attachedObject();
    // The collider may sit on a child of the spot, so distances are measured from its parent,
    // where Drop centres the gun. A gun already placed there is at distance 0, well below 0.3.
    const GameObject* holder = found->parent() ? found->parent() : found;
    for (const GameObject* gun : world.FindAllWithTag(items::kGunTag))
        if (Distance2D(gun->position(), holder->position()) < kSpotTaken) return nullptr;
    return found;
}

void GunCarrier::WhileHeld() {
    if (SpriteRenderer* ring = sr_Put.Get()) ring->color = FreeSpot() ? Color::White() : colorRed;
}

bool GunCarrier::AcceptsDrop() {
    // A false answer makes DragCarrier cancel before the completion call, so nothing is spent.
    return FreeSpot() != nullptr && obj_Item78.Get() != nullptr;
}

void GunCarrier::Drop() {
    // Looked up afresh, as the completion call and the sound have run since AcceptsDrop.
    GameObject* spot = FreeSpot();
    GameObject* gun = obj_Item78.Get();
    if (!spot || !gun) return;
    GameObject* holder = spot->parent() ? spot->parent() : spot;
    gun->SetParent(holder);
    // Snaps to the centre of the spot, not to the point of release.
    gun->SetPosition({holder->position().x, holder->position().y, 0});
    gun->SetActive(true);
    if (GameObject* preview = obj_Item78Show.Get()) preview->SetActive(false);
}

void GunCarrier::Finish() {
    // Runs after a cancel too, so the spots do not stay visible.
    ShowBuildSpots(false);
    DragCarrier::Finish();
}

}  // namespace tf
