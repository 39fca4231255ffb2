// The rocket firecracker (kind 4): each shot of a burst sends a homing missile from its pool.
// The first inactive missile among all but the last is used; when those are all in flight the
// last one is taken whatever its state (a missile in flight is then re-aimed).
#pragma once

#include <vector>

#include "firecrackers/burst_firecracker.h"
#include "firecrackers/figures_refresher.h"

namespace tf {

class RocketFirecracker : public ComponentT<RocketFirecracker, BurstFirecracker>, public FiguresRefresher {
  public:
    RocketFirecracker() { indexFC = 4; }
    std::vector<Handle<GameObject>> cartridgeObject;  // the pool: children carrying RocketMissile
    float speedMoveCartridge = 1.2468f;
    Handle<GameObject> cartridge;  // the missile of the last shot

    void Start() override;
    void RefreshFigures() override { ApplyLevelFigures(indexFC); }
    void Fire() override;

  private:
    GameObject* NextMissile() const;
};

}  // namespace tf
