// A level's background as one picture, rendered once at level load: terrain, water, roads,
// build spots and decorations, in the game's style.
//
// The picture covers look.world at look.pixelsPerUnit (10.24 x 4.8 units at 200 px/unit make
// 2048 x 960 pixels), pivot at its centre: place it at the rect's centre.
#pragma once

#include <memory>

#include "content/art/map_look.h"
#include "platform/render/picture.h"

namespace tf {

std::shared_ptr<const Picture> RenderMapBackground(const MapLook& look);

}  // namespace tf
