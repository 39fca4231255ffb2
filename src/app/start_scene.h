// The scene the game opens on until the Menu exists: a small field with a road, towers and a
// tower that answers a tap, so the window, drawing, input and sound paths are all exercised.
#pragma once

#include "platform/core/world.h"

namespace tf::app {

inline constexpr const char* kStartScene = "Start";
void RegisterStartScene(World& world);

}  // namespace tf::app
