// The lightning firecracker (kind 6): every 0.05 s a main bolt hurts the target and arcs jump
// from the target to enemies near it. Per level, `numberCartridgeLightEachLevel` bolts at most
// (the main bolt included) and an arc search radius `sphereCartridgeLight`; no arc reaches farther
// than 2.4 units from the target. An arc that fails (a neighbour gone, dead, too far, or killed by
// this arc) ends all arcs of that step; the rest are struck at the next step.
//
// The bolts are the beam's children, taken once, in order, the first time the beam fires: entry 0
// the main bolt, entries 1.. the arcs. A bolt in use hangs under the firecracker's root so the
// barrel's turn does not carry it; a bolt off is back under the beam, deactivated.
#pragma once

#include <array>
#include <vector>

#include "firecrackers/beam_firecracker.h"
#include "firecrackers/figures_refresher.h"
#include "sound/sound_manager.h"

namespace tf {

inline constexpr int kMaxLightningBolts = 10;
inline constexpr float kMaxArcDistance = 2.4f;

class LightningFirecracker : public ComponentT<LightningFirecracker, BeamFirecracker>,
                             public FiguresRefresher {
  public:
    LightningFirecracker() { indexFC = 6; }
    LevelInts numberCartridgeLightEachLevel{};  // bolts per level, main bolt included, at most 10
    LevelFloats sphereCartridgeLight{};         // arc search radius per level
    LayerMask nameLayerEnemy = 0;               // the layer "Enemy", set at each shot
    std::array<Handle<GameObject>, kMaxLightningBolts> rayLight;
    std::vector<Handle<GameObject>> listEnemy;  // arc candidates of the current step

    void Awake() override;
    void Start() override;
    void RefreshFigures() override { ApplyLevelFigures(indexFC); }
    void Fire() override;
    void FireRepeat();  // scheduled at once and every 0.05 s while the bolt is on

  protected:
    BeamLoop Loop() const override { return {&SoundManager::PlayLightLoop, &SoundManager::StopLightLoop}; }

  private:
    void TakeBolts();
    void MainBolt(GameObject& target);
    void FindArcCandidates(const GameObject& target);
    void Arcs(const GameObject& target);
    bool StrikeArc(GameObject& bolt, const Handle<GameObject>& neighbour, const GameObject& target);
    void ArcsOff();
    void BoltOff();
    void Detach(GameObject& bolt);
    void ReattachBolts(size_t first);
};

}  // namespace tf
