// The tutorial hand points at field points and at interface buttons alike: each is seen by its
// own camera, so the hand goes by their place on the screen and is laid in the world of the
// camera that shows the hand.
#pragma once

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace tf::hand_screen {

// Where a field point shows on the screen (through the lowest camera, the field's).
Vec2 FieldToScreen(Vec3 world);
// Where an object shows: through the top-most live camera that sees its layer and its place.
Vec2 ScreenOf(const GameObject& o);
// The world place of `hand` that shows at `screen` through `camera`, the one that draws the hand.
Vec3 HandWorld(const Camera* camera, const GameObject& hand, Vec2 screen);

}  // namespace tf::hand_screen
