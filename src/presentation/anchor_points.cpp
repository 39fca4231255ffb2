/*
 * Corrects an object once, in Awake, for a screen whose shape differs from the design. One ratio
 * drives every mode, and position and scale are changed in local copies that are written back
 * together at the end.
 */
#include "presentation/anchor_points.h"

#include <sstream>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "presentation/number_checks.h"

namespace tf {

void AnchorPoints::Awake() {
    GameObject& obj = *gameObject();
    const Vec2 screen = screenSize;
    // Rejecting zero, negative and non-finite sizes keeps both this ratio and the later division
    // by r defined.
    if (!IsPositiveNumber(widthDefault) || !IsPositiveNumber(heightDefault) || !IsPositiveNumber(screen.x) ||
        !IsPositiveNumber(screen.y)) {
        std::ostringstream s;
        s << "AnchorPoints on " << obj.name() << ": sizes must be positive numbers (design " << widthDefault
          << " x " << heightDefault << ", screen " << screen.x << " x " << screen.y << ")";
        log::Error(s.str());
        return;
    }
    const float r = (heightDefault * screen.x) / (widthDefault * screen.y);
    Vec3 pos = obj.position();
    Vec3 scale = obj.localScale();
    const auto stretchX = [&] { pos.x = r * (pos.x - disCameraView) + disCameraView; };
    const auto scaleXY = [&] {
        scale.x *= r;
        scale.y *= r;
    };
    switch (typeAnchor) {
        case TypeAnchor::ScaleX:
            scale.x *= r;
            break;
        case TypeAnchor::Scale:
            scaleXY();
            break;
        case TypeAnchor::PointAnchor:
            stretchX();
            break;
        case TypeAnchor::PointAnchorReverse:
            // With r = 2, an object 2 units right of disCameraView ends 1.2 units right of it.
            pos.x = (pos.x - disCameraView) / r + disCameraView + 0.2f;
            break;
        case TypeAnchor::ScaleAndPointAnchor:
            stretchX();
            scaleXY();
            break;
        case TypeAnchor::ScaleAndPointAnchorX:
            stretchX();
            // With r = 2 and a height of 4.48, y drops by 2.24, which holds a centred picture's
            // top edge in place.
            pos.y += (heightSprite - r * heightSprite) * 0.5f;
            scaleXY();
            break;
        default:
            log::Error("AnchorPoints on " + obj.name() + ": unknown typeAnchor " +
                       std::to_string(static_cast<int>(typeAnchor)));
            // Leaves before the write, so the object stays unchanged.
            return;
    }
    obj.SetPosition(pos);
    obj.SetLocalScale(scale);
}

}  // namespace tf
