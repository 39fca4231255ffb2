// What the bot and a script hear when the Play scene refuses its map (a damaged map file or
// enemies.json): the "levelRefused" event, whose "problem" says why.
#pragma once

#include <string>

#include "platform/core/trace.h"

namespace tf::app {

inline constexpr const char* kLevelRefused = "levelRefused";

// Why the map cannot be played when `e` is the refusal; "" for any other event.
std::string RefusalOf(const trace::Event& e);

}  // namespace tf::app
