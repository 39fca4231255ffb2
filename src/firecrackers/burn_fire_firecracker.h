// The burn-fire firecracker (kind 5): its flame hurts the target every 0.05 s and carries the
// contact collider "Phun Lua1"; an enemy touching it reads the level and the hellfire through
// BurnBeamSource to set itself on fire.
#pragma once

#include "enemies/beam_sources.h"
#include "firecrackers/beam_firecracker.h"
#include "firecrackers/figures_refresher.h"
#include "sound/sound_manager.h"

namespace tf {

class BurnFireFirecracker : public ComponentT<BurnFireFirecracker, BeamFirecracker>,
                            public FiguresRefresher,
                            public BurnBeamSource {
  public:
    BurnFireFirecracker() { indexFC = 5; }

    void Awake() override;
    void Start() override;
    void RefreshFigures() override { ApplyLevelFigures(indexFC); }
    void Fire() override;
    // The flame goes back under the firecracker's root, switched off.
    void SetOffObj(GameObject& obj) override { ParkUnderRoot(obj); }
    void FireBurnRepeat();  // scheduled every 0.05 s while the flame is on

    int LevelIndex() const override { return levelIndex; }
    bool IsHellFiring() const override { return isHellFiring; }

  protected:
    BeamLoop Loop() const override {
        return {&SoundManager::PlayBurnFireLoop, &SoundManager::StopBurnFireLoop};
    }
};

}  // namespace tf
