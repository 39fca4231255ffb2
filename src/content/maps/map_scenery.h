// What a map shows besides its enemies: the background picture drawn from the map's roads,
// water and build spots, and the small flat pictures of the build-spot markers, the subway
// roofs and the night overlay.
#pragma once

#include <memory>

#include "content/art/map_look.h"
#include "content/maps/map_data.h"
#include "platform/render/picture.h"

namespace tf {

// The background's description: the designed roads' curves, the water, the spots, the theme.
MapLook MapLookOf(const MapData& map, float pixelsPerUnit);

// One-unit squares (scale them to size): a flat fill with a `border`-pixel rim of its own colour.
std::shared_ptr<const Picture> FlatSquare(Color fill, Color rim, int pixels, int border);

}  // namespace tf
