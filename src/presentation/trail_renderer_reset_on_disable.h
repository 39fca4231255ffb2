// Clears its object's trail when the object is deactivated, so a reused object does not draw a
// streak from where it was last.
#pragma once

#include "platform/core/component.h"
#include "platform/render/trail_renderer.h"

namespace tf {

class TrailRenderer_ResetOnDisable : public ComponentT<TrailRenderer_ResetOnDisable, Behaviour> {
  public:
    Handle<TrailRenderer> trailRenderer;  // the object's own trail, found at creation

    void Awake() override;
    void OnDisable() override;
};

}  // namespace tf
