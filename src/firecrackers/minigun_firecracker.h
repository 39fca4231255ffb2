// The minigun (kind 1): bursts of hit-scan shots that damage the target at once.
#pragma once

#include "firecrackers/burst_firecracker.h"
#include "firecrackers/figures_refresher.h"

namespace tf {

class MinigunFirecracker : public ComponentT<MinigunFirecracker, BurstFirecracker>, public FiguresRefresher {
  public:
    MinigunFirecracker() { indexFC = 1; }

    void Start() override;
    void RefreshFigures() override { ApplyLevelFigures(indexFC); }
    void Fire() override;
};

}  // namespace tf
