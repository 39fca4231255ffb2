// The laser firecracker (kind 3): its beam stretches to the target and hurts it every 0.05 s.
#pragma once

#include "firecrackers/fire_laze.h"
#include "firecrackers/update_infor_interface.h"
#include "sound/sound_manager.h"

namespace tf {

class FireCrackerLaze : public ComponentT<FireCrackerLaze, FireLaze>, public UpdateInforInterface {
  public:
    FireCrackerLaze() { indexFC = 3; }

    void Awake() override;
    void Start() override;
    void InforUpdate() override { ApplyLevelFigures(indexFC); }
    void Fire() override;
    void FireLazeRepeat();  // scheduled every 0.05 s while the beam is on

  protected:
    BeamLoop Loop() const override { return {&SoundManager::PlayLazeLoop, &SoundManager::StopLazeLoop}; }

  private:
    void StretchToTarget();
};

}  // namespace tf
