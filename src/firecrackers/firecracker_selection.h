// The input side of a placed firecracker, a behaviour beside its Firecracker: a tap
// selects it (range ring shown, the action menu refilled at once and every 0.4 s of game time);
// while selected, each new press is read on its tick: the menu's buttons sell, upgrade, fire the
// hellfire or change the target mode, a press elsewhere deselects it and, on empty ground or an
// item pedestal, closes the menu. Sell, upgrade and hellfire are ignored while the menu slides in.
//
// A firecracker that has just been placed counts as selected until its first click.
//
// It reads no input on a tick of its own: the firecracker's tick calls ChooseFeature() first, so
// a click is handled before that tick's targeting.
#pragma once

#include <string>

#include "firecrackers/firecracker.h"
#include "firecrackers/menu_button_parameter.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/handle.h"
#include "platform/render/text_renderer.h"

namespace tf {

class FirecrackerSelection : public ComponentT<FirecrackerSelection, Behaviour> {
  public:
    static constexpr float kRefreshSeconds = 0.4f;

    Coroutine cor_UpdateParameter;  // the running menu refresh

    void Awake() override;
    // The tap on the firecracker's own collider; whatever the tap's guards decide, the kind
    // becomes the one the information board shows.
    void OnPointerDown() override;

    // Selects as a tap does, without the tap's guards (the tutorial's steps).
    void ClickTutorial();
    void StopUpdateParameter();
    void StopParameterUpdateTutorial();
    // The menu clicks of this tick; the firecracker's own tick runs it before its targeting.
    void ChooseFeature();

    // --- Menu actions.
    void SellFirecracker();
    void UpgradeFirecracker();
    void ChooseHellFire();
    void ChooseTargetNearest();
    void ChooseTargetStrongest();
    void ChooseTargetWeakest();
    void PaintColorTarget(const Handle<TextRenderer>& textColor) const;

  private:
    void TapSelect();  // the tap's guards, then Select()
    void Select();
    Task UpdateParameter();
    void MenuButton(GameObject& hit);
    void FieldClick(Vec2 screenPoint);
    void ChooseTarget(const char* mode, Firecracker::Clip Firecracker::*clip,
                      Handle<TextRenderer> MenuButtonParameter::*text);
    void CloseMenu();

    Handle<Firecracker> fc_;
};

}  // namespace tf
