// The rocket firecracker (kind 4): each shot of a burst sends a homing missile from its pool.
// The first inactive missile among all but the last is used; when those are all in flight the
// last one is taken whatever its state (a missile in flight is then re-aimed).
#pragma once

#include <vector>

#include "firecrackers/fire_straight.h"
#include "firecrackers/update_infor_interface.h"

namespace tf {

class FireCrackerRocket : public ComponentT<FireCrackerRocket, FireStraight>, public UpdateInforInterface {
  public:
    FireCrackerRocket() { indexFC = 4; }
    std::vector<Handle<GameObject>> cartrigdeObject;  // the pool: children carrying CartrigdeRocket
    float speedMoveCartrigde = 1.2468f;
    Handle<GameObject> cartridge;  // the missile of the last shot

    void Start() override;
    void InforUpdate() override { ApplyLevelFigures(indexFC); }
    void Fire() override;

  private:
    GameObject* NextMissile() const;
};

}  // namespace tf
