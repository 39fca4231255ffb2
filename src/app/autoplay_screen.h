// Where the bot must touch the screen to reach an object: field objects through the main
// camera, panel and buy buttons through whichever interface camera looks at them.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace tf::app {

Vec2 ScreenOfField(World& w, Vec3 at);
// Through the interface camera nearest to `obj` (they look at places far apart).
Vec2 ScreenOfUi(World& w, const GameObject& obj);

}  // namespace tf::app
