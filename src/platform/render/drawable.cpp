/*
 * Turns an object's position, rotation and scale into world axes for drawing, and passes changes
 * of live state on to the current render registry.
 */
#include "platform/render/drawable.h"

#include "platform/core/game_object.h"
#include "platform/render/render_registry.h"

namespace tf {

Pose Pose::Make(Vec2 position, float rotationDeg, Vec2 scale) {
    float c = std::cos(rotationDeg * kDeg2Rad), s = std::sin(rotationDeg * kDeg2Rad);
    // At 90 degrees with scale (2, 1), axisX is about (0, 2) and axisY about (-1, 0).
    return {position, scale, Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y};
}

Pose Pose::Of(const GameObject& obj) {
    Vec3 p = obj.position();
    Vec3 s = obj.lossyScale();
    return Make(p.xy(), obj.rotation(), {s.x, s.y});
}

void Drawable::OnLiveChanged(bool live) {
    if (RenderRegistry* reg = CurrentRenderRegistry()) reg->drawables.Set(*this, live);
}

}  // namespace tf
