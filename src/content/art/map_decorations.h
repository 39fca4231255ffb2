// Trees, bushes, rocks, houses and (at night) lamps scattered over a map background, placed
// by a seeded rule clear of roads, water and build spots.
#pragma once

#include <cstdint>
#include <vector>

#include "content/art/decoration_art.h"
#include "content/art/map_plan.h"
#include "content/art/terrain_theme.h"
#include "platform/render/picture.h"

namespace tf::art {

struct Decoration {
    DecorationLook look;
    int index;  // which of its kind's few looks: decorations of one look share one stamp
    Vec2 at;    // picture pixels
};

// Upper ones first, so that lower ones overlap them.
std::vector<Decoration> PlaceDecorations(const MapPlan& plan, const ThemeLook& look, uint32_t seed,
                                         float density);
// Each look is drawn once and stamped wherever it stands, upper ones first.
void DrawDecorations(Picture& map, const std::vector<Decoration>& decorations, const ThemeLook& look);

}  // namespace tf::art
