// The minigun (kind 1): bursts of hit-scan shots that damage the target at once. On the first
// map it also carries the tutorial's minigun lessons (minigun_tutorial.h).
#pragma once

#include "firecrackers/burst_firecracker.h"
#include "firecrackers/figures_refresher.h"

namespace tf {

class MinigunFirecracker : public ComponentT<MinigunFirecracker, BurstFirecracker>, public FiguresRefresher {
  public:
    MinigunFirecracker() { indexFC = 1; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void RefreshFigures() override { ApplyLevelFigures(indexFC); }
    void Fire() override;

  private:
    void CheckTargetTutorialHellfire();
    void TargetWeakest();
    void CloseMenuForLessons();

    bool menuOpenToLessons_ = true;  // a lesson's call to close the menus has not been heard yet
};

}  // namespace tf
