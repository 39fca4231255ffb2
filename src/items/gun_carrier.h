// The drag carrier of the gun items (Item78CallFirst): the gun's preview follows the finger over
// the field while the build spots show; its ring is white over a free build spot and red where
// the gun may not stand (no spot, or a firecracker or gun on it). A release on a free spot more
// than 0.5 units from where it appeared places the gun on that spot; any other release places
// nothing and costs nothing.
#pragma once

#include "items/drag_carrier.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

class GunCarrier : public ComponentT<GunCarrier, DragCarrier> {
  public:
    // --- Scene-set values.
    float radius = 0.1f;                // of the ground and occupancy tests
    Handle<GameObject> obj_Item78;      // the gun to place (inactive child)
    Handle<GameObject> obj_Item78Show;  // the preview while dragging
    Handle<SpriteRenderer> sr_Put;      // tinted by whether the drop is allowed
    Color colorRed = Color::Red();

    void Start() override;

  protected:
    void WhileHeld() override;
    bool AcceptsDrop() override;
    void Drop() override;
    void Finish() override;

  private:
    // The build spot under the carrier when it is free, else null.
    GameObject* FreeSpot() const;
};

}  // namespace tf
