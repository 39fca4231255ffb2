// The continuous-beam base of the slow, laser, burn-fire and lightning firecrackers: the beam
// goes on when the barrel locks on a live target and off when the lock or the target is lost or
// an upgrade starts. Each kind's periodic step (a scheduled call in game time) keeps the beam
// going while it holds: barrel locked, target alive, firecracker active; otherwise it ends the
// beam and the kind's loop sound, so a sold firecracker falls silent at its next step.
//
// The beam object `objCartridge` is mounted on the current barrel (a direct child of the root),
// so a contact collider that is a direct child of the beam sits three levels below the root.
#pragma once

#include <string>

#include "firecrackers/firecracker.h"

namespace tf {

class SoundManager;

// The laser, burn-fire and lightning beams strike once every this many seconds while they burn.
inline constexpr float kBeamTickSeconds = 0.05f;

// One of the sound manager's four loop channels, owned by the firecracker that started it last.
struct BeamLoop {
    void (SoundManager::*play)(const Firecracker::Clip&, int);
    void (SoundManager::*stop)(const Firecracker::Clip&, int);
};

class BeamFirecracker : public Firecracker {
  public:
    // --- Scene-set values.
    float heightCartridge = 1;  // world length of the beam sprite at y scale 1
    Handle<GameObject> objCartridge;

    // --- Set in code.
    bool isBeamOn = false;         // the beam has been switched on for the current lock
    Handle<GameObject> cartridge;  // the beam in use, objCartridge from the first shot on

    // Selection, targeting, then the beam switching.
    void Update() override;

    // The beam becomes a child of `barrel` with its rotation.
    void RotationObj(GameObject& barrel);
    // Activates obj and each of its direct children.
    static void SetOnChildObj(GameObject& obj);
    // While the target lives: y scale so that `origin` reaches `target`.
    void ScaleToTarget(GameObject& origin, const GameObject& target);
    // While the target lives: `origin` turned towards `target`, then ScaleToTarget.
    void RotationScaleFlowTarget(GameObject& origin, const GameObject& target);
    // Switches a beam off: every direct child of obj, then obj, deactivated.
    virtual void SetOffObj(GameObject& obj);

  protected:
    virtual BeamLoop Loop() const = 0;
    void PlayLoopSound();
    void StopLoopSound();

    // The periodic step may go on: locked on a live target, firecracker active.
    bool BeamHolds() const;
    // The kind's shot: gun on, the beam mounted on the barrel at the firecracker and shown, the
    // loop sound on, and `method` scheduled after `delay` and every `period` (any earlier
    // schedule of it replaced).
    void StartBeam(const std::string& method, float delay, float period);
    // The end of a periodic step that no longer holds: loop sound off, gun off, beam off, `method`
    // cancelled.
    void EndBeam(const std::string& method);
    // `part` back under the firecracker's root object (keeping its world pose), deactivated.
    void ParkUnderRoot(GameObject& part);
    float Damage() const { return damagePerLevel[static_cast<size_t>(levelIndex)]; }

  private:
    void BeamStep();
    void SwitchOff();
};

}  // namespace tf
