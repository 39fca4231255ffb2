// The minigun (kind 1): bursts of hit-scan shots that damage the target at once.
#pragma once

#include "firecrackers/fire_straight.h"
#include "firecrackers/update_infor_interface.h"

namespace tf {

class FireCrackerNormal : public ComponentT<FireCrackerNormal, FireStraight>, public UpdateInforInterface {
  public:
    FireCrackerNormal() { indexFC = 1; }

    void Start() override;
    void InforUpdate() override { ApplyLevelFigures(indexFC); }
    void Fire() override;
};

}  // namespace tf
