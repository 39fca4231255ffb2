// The laser firecracker (kind 3): its beam stretches to the target and hurts it every 0.05 s.
#pragma once

#include "firecrackers/beam_firecracker.h"
#include "firecrackers/figures_refresher.h"
#include "sound/sound_manager.h"

namespace tf {

class LaserFirecracker : public ComponentT<LaserFirecracker, BeamFirecracker>, public FiguresRefresher {
  public:
    LaserFirecracker() { indexFC = 3; }

    void Awake() override;
    void Start() override;
    void RefreshFigures() override { ApplyLevelFigures(indexFC); }
    void Fire() override;
    void LaserStep();  // scheduled every 0.05 s while the beam is on

  protected:
    BeamLoop Loop() const override { return {&SoundManager::PlayLaserLoop, &SoundManager::StopLaserLoop}; }

  private:
    void StretchToTarget();
};

}  // namespace tf
