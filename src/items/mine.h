// The mine (item1): dropped on the road, it waits until a living enemy rolls onto it, hurts that
// one enemy once with `damage` and goes, leaving its explosion for 15 s.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

class Mine : public ComponentT<Mine, Behaviour> {
  public:
    static constexpr float kEffectSeconds = 15;

    // --- Scene-set values.
    int damage = 0;
    Handle<GameObject> objEfx;  // hidden child until the blast

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void SetActiveObjEfx();

  private:
    bool spent_ = false;
};

}  // namespace tf
