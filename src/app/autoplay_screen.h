// Where the bot must touch the screen to reach an object: through the top-most live camera that
// draws the object's layer and sees the object on screen (field objects through the field
// camera, buttons through the interface camera that looks at them).
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/input/input_script.h"

namespace tf::app {

Vec2 ScreenOf(const GameObject& obj);
// A field position through the camera tagged "MainCamera".
Vec2 ScreenOfField(World& w, Vec3 at);
// Hands `script` to the input, in place of whatever script ran before.
void PlayScript(const InputScript& script);

}  // namespace tf::app
