// The player's bases at the ends of the roads, seen from above like the houses of the maps, at
// 200 px/unit with their drop shadow drawn in:
//
//   map.fort      1.00 x 1.00   a walled fort with four towers, a keep, its gate and flag
//   map.harbour   1.00 x 1.00   a harbour at the end of a sea lane: quay, warehouse, light
#pragma once

#include "platform/render/picture.h"

namespace tf::art {

Picture FortPicture();
Picture HarbourPicture();

}  // namespace tf::art
