// The air strike's plane: from where its carrier placed it, it flies straight along its own up
// axis and, while within `sphereFireFlight` of the target, lets go of its shells one after
// another (`timePluseCartrige` seconds apart; one a tick when that is 0), each aimed at a random
// point near the target. It goes 5 s after its last shell, or 18 s after it entered; shells it
// had no time to drop before passing the target are never dropped.
//
// Its shadow (`ShadowFly`) lies on the ground below it. When every dropped shell has gone off,
// the strike reports its kills.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

class StrikePlane : public ComponentT<StrikePlane, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr float kLifeSeconds = 18;
    static constexpr float kAfterSalvoSeconds = 5;

    // --- Scene-set values.
    Clip clipFlyFly;
    float minDistan = -0.6f, maxDistan = 0.8f;  // the aim points' offsets from the target, per axis
    float speedMoveFlight = 4;
    float sphereFireFlight = 1.3f;
    float speedMoveShellFlight = 5;
    float damageShellFlight = 1000;
    float timePluseCartrige = 0.07f;
    std::vector<Handle<GameObject>> shellObjects;  // the shells, inactive children
    std::string item = "airStrike";                // the strike's name in the trace: the HUD's, or "item4"

    // --- Set in code.
    Vec3 posWhenClickUp{};  // the target
    int countShellsDropped = 0;
    double t = 0;  // game time before which no further shell goes
    bool isUpdate = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Vec3 RandomShellTarget(Vec3 target);
    void SetOffThis();
    // A shell of this plane went off, killing `kills`.
    void ShellExploded(int kills);

  private:
    void ReportIfOver();
    int exploded_ = 0;
    int kills_ = 0;
    bool reported_ = false;
};

// The plane's shadow: 0.1 s after it shows, `shadow` is put below `parent` by `posShadow`, once;
// it then rides with the plane.
class ShadowFly : public ComponentT<ShadowFly, Behaviour> {
  public:
    static constexpr float kDelaySeconds = 0.1f;
    Handle<GameObject> parent, shadow;
    Vec3 posShadow{};

    void Awake() override;
    void OnEnable() override;
    void SetPosShadow();
};

}  // namespace tf
