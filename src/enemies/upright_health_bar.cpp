/*
 * Each frame the bar's holder cancels its parent's turn and scale and applies the camera's zoom
 * instead, so the fill and plate below it inherit an upright, evenly sized frame.
 */
#include "enemies/upright_health_bar.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/layers.h"

namespace tf {

const Camera* UprightHealthBar::FieldCamera() {
    // The found camera is kept until it is gone or disabled; only then are the live cameras
    // searched again.
    if (const Camera* c = camera_.Get(); c && c->IsActiveAndEnabled()) return c;
    const int layer = gameObject()->layer();
    for (Camera* c : Camera::LiveCameras())
        if (c->cullingMask & Layers::Bit(layer)) {
            camera_ = Handle<Camera>(c);
            return c;
        }
    return nullptr;
}

void UprightHealthBar::Update() {
    GameObject& bar = *gameObject();
    if (GameObject* plate = back.Get()) {
        const GameObject* f = fill.Get();
        plate->SetActive(f && f->activeSelf() && f->localScale().x > 0);
    }
    const GameObject* enemy = bar.parent();
    if (!enemy) return;
    const Camera* camera = FieldCamera();
    const float zoom = camera ? camera->orthographicSize / kDesignViewSize : 1;
    const Vec3 parentScale = enemy->lossyScale();
    // Dividing by the parent's scale cancels it, sign included; a scale near zero counts as 1 to
    // avoid dividing by zero. At orthographic size 6.4 zoom is 2, so a parent scale of 0.5 gives
    // 4.
    const float sx = std::fabs(parentScale.x) > 1e-4f ? parentScale.x : 1;
    const float sy = std::fabs(parentScale.y) > 1e-4f ? parentScale.y : 1;
    bar.SetLocalScale({zoom / sx, zoom / sy, 1});
    bar.SetRotation(0);
    bar.SetPosition(enemy->position() + Vec3{0, height * zoom, 0});
}

}  // namespace tf
