// The mover of an instant item's wall (the freeze and the destroy-all): each frame tick it moves
// its object straight towards `tra_PosTarget` by `speedMove` / 100 world units, until it is there;
// then the object goes. It hurts nothing itself: enemies react to the wall's name when they
// touch it ("SlowAll" freezes them, "DesAllEnemy" destroys them).
//
// The step follows the game's speed: still while the game is paused (when no contact could hit
// the enemies it passes), twice as long at fast-forward.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

class SweepMover : public ComponentT<SweepMover, Behaviour> {
  public:
    static constexpr float kArrived = 0.00001f;

    // --- Scene-set values.
    float speedMove = 1;  // hundredths of a world unit a frame tick at normal speed
    Handle<GameObject> tra_PosTarget;

    void Awake() override;
    void Update() override;
};

}  // namespace tf
