// Templates of the beam kinds (2 slow, 3 laser, 5 burn fire, 6 lightning): the shared firecracker
// parts, plus the beam `objCartridge`, an inactive child of the root that the firecracker mounts
// on its barrel when it fires. Its parts hang from the beam's origin along its y axis, so a y
// scale stretches it from the barrel:
//   slow       "Dan Slow": picture and box collider on the layer "Slow"
//   burn fire  "Phun Lua1": picture and box collider
//   laser      "BeamPicture": picture, stretched to the target
//   lightning  "Bolt0".."Bolt9": bolts, each with its own picture, stretched to what it strikes
#pragma once

#include "firecrackers/firecracker_tables.h"
#include "platform/core/world.h"

namespace tf {

inline constexpr int kSlowLayer = 10;  // named "Slow" when that name is not in use yet

// The template of kind 2, 3, 5 or 6 from its figures; false for another kind or a lightning
// without its bolt table.
bool RegisterBeamFirecrackerTemplate(World& world, const FirecrackerKindData& data);
// The four beam templates of the game's tables.
void RegisterBeamFirecrackerTemplates(World& world, const FirecrackerTables& tables);

}  // namespace tf
