/*
 * Awake binds SetPos by name so that Invoke can call it after the delay.
 */
#include "presentation/fix_pos_button.h"

namespace tf {

namespace {
constexpr float kDelay = 0.2f;
constexpr float kButtonZ = -20;
}  // namespace

void FixPosButton::Awake() {
    BindMethod("SetPos", &FixPosButton::SetPos);
    Invoke("SetPos", kDelay);
}

void FixPosButton::SetPos() {
    for (const Handle<GameObject>& h : button) {
        GameObject* b = h.Get();
        if (!b || b->destroyed()) continue;
        b->SetParent(gameObject(), true);
        // Read after the reparenting, since local coordinates now refer to the new parent.
        Vec3 p = b->localPosition();
        p.z = kButtonZ;
        b->SetLocalPosition(p);
    }
}

}  // namespace tf
