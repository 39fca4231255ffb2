// Keeps a shadow object at a fixed offset below the object that casts it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace tf {

class Shadow : public ComponentT<Shadow, Behaviour> {
  public:
    Handle<GameObject> parent;  // casts the shadow
    Handle<GameObject> shadow;
    Vec3 posShadow{};  // the shadow sits at the parent's position minus this

    // Says once when either object is missing.
    void Start() override;
    // Every tick: the shadow at parent position - posShadow, while both exist.
    void Update() override;
};

}  // namespace tf
