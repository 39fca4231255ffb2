// What the level controller needs from a map's wave controller: the behaviour on the map
// template's child named "EnemyMoveController". The real wave controller derives from this:
//
//   class EnemyMoveController : public ComponentT<EnemyMoveController, WaveControllerBase> {
//       void CallWave() override;
//   };
#pragma once

#include "platform/core/component.h"

namespace tf {

class WaveControllerBase : public Behaviour {
  public:
    // Releases the next wave now (the wave button after its first use).
    virtual void CallWave() = 0;
};

}  // namespace tf
