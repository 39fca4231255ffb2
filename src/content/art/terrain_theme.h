// The colours and decorations of each terrain theme.
#pragma once

#include "content/art/map_look.h"

namespace tf::art {

enum class TreeStyle { Broadleaf, Pine, Cactus };

struct ThemeLook {
    // Ground: the base, the darker patches and the light tufts scattered over it.
    Color ground, groundDark, groundLight;
    Color roadSurface, roadBorder;
    // Water: the beach or bank, shallow and deep water, and the surf line.
    Color shore, shallow, deep, foam;
    Color pad;  // build spots
    Color foliage, shrub, rock, roof, wall;
    TreeStyle trees = TreeStyle::Broadleaf;
    // Shares of the decorations: trees, bushes, rocks; houses take the rest.
    float treeShare = 0, bushShare = 0, rockShare = 0;
    bool snowy = false;      // snow on rocks and roofs
    bool flatRoofs = false;  // clay houses with flat roofs
    bool lamps = false;      // lit lamps beside the roads
};

const ThemeLook& LookOf(TerrainTheme theme);

}  // namespace tf::art
