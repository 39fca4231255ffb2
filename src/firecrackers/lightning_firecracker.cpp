/*
 * Drives the lightning as a repeating step that hits the target, gathers its neighbours and gives
 * each free bolt one of them. The bolt handles are kept from shot to shot, while the candidate
 * list is rebuilt in every step. Bolts move between the beam and the firecracker's root as they
 * are lit and put out, so their handles, not their place among the children, tell them apart.
 */
#include "firecrackers/lightning_firecracker.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "enemies/enemy_layers.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace tf {
namespace {

// Less heart than this counts as dead, so a tiny remainder left by float subtraction does not keep
// an enemy a valid neighbour.
constexpr float kAliveHeart = 0.01f;
constexpr const char* kRepeat = "FireRepeat";

// A neighbour an arc may strike: there, active, alive, within reach of the target.
bool ArcReaches(const Handle<GameObject>& neighbour, const GameObject& target) {
    const GameObject* n = neighbour.Get();
    if (!n || n->destroyed() || !n->activeInHierarchy()) return false;
    const Enemy* e = n->GetComponent<Enemy>();
    // This limit applies on top of the search radius: with a radius of 3, a neighbour 2.8 away is
    // found as a candidate but refused here.
    return e && e->heart >= kAliveHeart && Distance2D(n->position(), target.position()) <= kMaxArcDistance;
}

}  // namespace

void LightningFirecracker::Awake() {
    BeamFirecracker::Awake();
    BindMethod(kRepeat, &LightningFirecracker::FireRepeat);
}

void LightningFirecracker::Start() {
    RefreshFigures();
    BeamFirecracker::Start();
}

void LightningFirecracker::Fire() {
    nameLayerEnemy = gameObject()->world()->layers().Mask(kEnemyLayerName);
    // Set before TakeBolts(), which reads the bolts through it, and before StartBeam(), whose
    // first step has no delay.
    cartridge = objCartridge;
    TakeBolts();
    StartBeam(kRepeat, 0, kBeamTickSeconds);
}

void LightningFirecracker::TakeBolts() {
    const GameObject* beam = cartridge.Get();
    // A filled entry 0 means the bolts were already taken. Reading the children again would go
    // wrong while lit bolts hang under the root, as they would be missing from the beam.
    if (!beam || rayLight[0]) return;
    const int n = std::min(beam->childCount(), kMaxLightningBolts);
    for (int i = 0; i < n; ++i) rayLight[static_cast<size_t>(i)] = beam->GetChild(i);
}

void LightningFirecracker::FireRepeat() {
    if (!BeamHolds()) {
        BoltOff();
        return;
    }
    // Dereferenced without a check of its own, so BeamHolds() has to be asked first.
    GameObject& target = *targetToFire;
    MainBolt(target);
    FindArcCandidates(target);
    if (listEnemy.empty())
        ArcsOff();
    else
        Arcs(target);
}

void LightningFirecracker::MainBolt(GameObject& target) {
    if (GameObject* bolt = rayLight[0].Get()) {
        // The parent is changed before the bolt is placed and aimed, so both are set under the
        // parent it keeps while lit.
        Detach(*bolt);
        bolt->SetPosition(cartridge ? cartridge->position() : gameObject()->position());
        RotationScaleFlowTarget(*bolt, target);
        bolt->SetActive(true);
    }
    // Outside the block above: the target is hurt even when there is no bolt to draw.
    LossHeartTarget(Damage(), targetToFire);
}

// The enemies within the arc radius of the target, the target itself left out.
void LightningFirecracker::FindArcCandidates(const GameObject& target) {
    listEnemy.clear();
    Physics* physics = Physics::Current();
    if (!physics) return;
    const float radius = sphereCartridgeLight[static_cast<size_t>(levelIndex)];
    bool targetLeftOut = false;
    for (Collider2D* c : physics->OverlapCircleAll(target.position().xy(), radius, nameLayerEnemy)) {
        GameObject* o = c->attachedObject();
        if (!targetLeftOut && o == &target)  // only its first collider, should it have more
            targetLeftOut = true;
        else
            listEnemy.emplace_back(o);
    }
}

void LightningFirecracker::Arcs(const GameObject& target) {
    // Puts out the arcs of the previous step first; otherwise, with fewer neighbours now, the
    // surplus ones would stay lit.
    ReattachBolts(1);
    const int bolts =
        std::min(numberCartridgeLightEachLevel[static_cast<size_t>(levelIndex)], kMaxLightningBolts);
    const int candidates = static_cast<int>(listEnemy.size());
    // Entry 0 is the main bolt, so arc i goes to candidate i - 1. With 4 bolts and 2 candidates,
    // arcs 1 and 2 strike; with 5 candidates, arcs 1 to 3 strike and two enemies are left alone.
    for (int i = 1; i < bolts && i <= candidates; ++i) {
        GameObject* bolt = rayLight[static_cast<size_t>(i)].Get();
        if (!bolt || !StrikeArc(*bolt, listEnemy[static_cast<size_t>(i - 1)], target)) {
            // This also puts out arcs lit earlier in the step, though the damage they dealt
            // stands.
            ArcsOff();
            return;
        }
    }
}

// One arc from the target to `neighbour`; false when it may not strike or it has just killed.
bool LightningFirecracker::StrikeArc(GameObject& bolt, const Handle<GameObject>& neighbour,
                                     const GameObject& target) {
    if (!ArcReaches(neighbour, target)) return false;
    Detach(bolt);
    bolt.SetPosition(target.position());
    RotationScaleFlowTarget(bolt, *neighbour);
    bolt.SetActive(true);
    LossHeartTarget(Damage(), neighbour);
    // Asked again because the hit may have changed the answer: a neighbour brought to 0 heart
    // falls below kAliveHeart and ends the step's arcs.
    return ArcReaches(neighbour, target);
}

void LightningFirecracker::ArcsOff() {
    ReattachBolts(1);
    listEnemy.clear();
}

void LightningFirecracker::BoltOff() {
    // Done before EndBeam(), since the bolts are put back through the `cartridge` handle.
    ReattachBolts(0);
    EndBeam(kRepeat);
}

// A bolt in use hangs under the firecracker's root, out of the barrel's turn.
void LightningFirecracker::Detach(GameObject& bolt) {
    if (bolt.parent() != gameObject()) bolt.SetParent(gameObject());
}

// Bolts `first`.. back under the beam at its origin, deactivated.
void LightningFirecracker::ReattachBolts(size_t first) {
    GameObject* beam = cartridge.Get();
    if (!beam) return;
    for (size_t i = first; i < rayLight.size(); ++i) {
        GameObject* bolt = rayLight[i].Get();
        if (!bolt) continue;
        bolt->SetParent(beam, false);
        bolt->SetLocalPosition({});
        bolt->SetActive(false);
    }
}

}  // namespace tf
