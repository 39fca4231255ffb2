// The slow firecracker (kind 2): its beam carries the contact collider "Dan Slow" (layer "Slow");
// an enemy touching it reads `damageSlow`, the speed it takes off, through SlowBeamSource. The
// beam deals no damage; its check every 0.5 s refreshes `damageSlow` (a hellfire doubles it).
#pragma once

#include "enemies/beam_sources.h"
#include "firecrackers/beam_firecracker.h"
#include "firecrackers/figures_refresher.h"
#include "sound/sound_manager.h"

namespace tf {

class SlowFirecracker : public ComponentT<SlowFirecracker, BeamFirecracker>,
                        public FiguresRefresher,
                        public SlowBeamSource {
  public:
    SlowFirecracker() { indexFC = 2; }
    float damageSlow = 0;  // = damagePerLevel[levelIndex]: speed taken off, not health

    void Awake() override;
    // RefreshFigures, the base start-up step, then on map 1 the tutorial count taken back.
    void Start() override;
    void RefreshFigures() override { ApplyLevelFigures(indexFC); }
    void Fire() override;
    // The beam goes back under the firecracker's root, switched off.
    void SetOffObj(GameObject& obj) override { ParkUnderRoot(obj); }
    void CheckEnemyTarget();  // scheduled every 0.5 s while the beam is on

    float DamageSlow() const override { return damageSlow; }

  protected:
    BeamLoop Loop() const override { return {&SoundManager::PlaySlowLoop, &SoundManager::StopSlowLoop}; }
};

}  // namespace tf
