// Gathers scene buttons under this object once the screen anchoring has settled.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace tf {

class FixPosButton : public ComponentT<FixPosButton, Behaviour> {
  public:
    std::vector<Handle<GameObject>> button;

    // Schedules SetPos 0.2 s (game time) after creation.
    void Awake() override;
    // Puts each object of `button` that still exists under this object, keeping its world
    // position, and sets its local z to -20.
    void SetPos();
};

}  // namespace tf
