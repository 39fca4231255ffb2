// What the level controller needs from a map's wave controller: the behaviour on the map
// template's child named "EnemyMoveController". The real wave controller derives from this:
//
//   class EnemyMoveController : public ComponentT<EnemyMoveController, WaveControllerBase> {
//       void CallWave() override;
//   };
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace tf {

class WaveControllerBase : public Behaviour {
  public:
    // The wave controller of the running level: the first one awake.
    static inline Handle<WaveControllerBase> instance;

    bool isTestTimeScale = false;  // a frame-time measurement exists (fast-forward works)

    // Starts the first wave's countdown (the wave button's first use). The argument is ignored.
    virtual void CallWave(int t) = 0;
    // Releases the next wave now (the wave button after its first use).
    virtual void CallWave() = 0;
    // The waves of the map.
    virtual int WaveCount() const { return 0; }
};

}  // namespace tf
