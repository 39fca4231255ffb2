// Where the bot (and a script) must touch the screen to reach an object: through the top-most
// live camera that draws the object's layer and sees the object on screen (field objects through
// the field camera, buttons through the interface camera that looks at them).
#pragma once

#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/input/input_script.h"

namespace tf::app {

// Null when no live camera shows the object on screen.
std::optional<Vec2> ScreenPointOf(const GameObject& obj);
// A position of the play field through the camera tagged "MainCamera"; null without one.
std::optional<Vec2> ScreenPointOfField(const World& w, Vec3 at);
// The same, reading the screen's corner (0, 0) when there is no such camera.
Vec2 ScreenOf(const GameObject& obj);
Vec2 ScreenOfField(World& w, Vec3 at);
// Hands `script` to the input, in place of whatever script ran before.
void PlayScript(const InputScript& script);

}  // namespace tf::app
