// The game's lettering: bold text with the palette's outline and drop shadow, as every label of
// the Menu, the Play scene, the outro and the online panels shows it.
#pragma once

#include "platform/core/game_object.h"
#include "platform/render/text_renderer.h"

namespace tf::art::ui {

// A text renderer added to `o` in the game's lettering: `colour` at `fontSize`, drawn at `order`.
TextRenderer& AddLettering(GameObject& o, int fontSize, Color colour, int order);

}  // namespace tf::art::ui
