// The items' pictures, in the game's style (art_style.h), at 200 px/unit unless noted:
//
//   item.card          0.58 x 0.58   an item button of the bar: a rounded steel plate
//   item.icon.<n>      0.44 x 0.44   the icons of item1..item8 and item.icon.shop
//   item.handle.open   0.40 x 0.58   the bar's handle while closed: an arrow that opens it
//   item.handle.close  0.40 x 0.58   ... while open: an arrow that closes it
//   item.gift          0.26 x 0.26   the map gift's badge, a wrapped present
//   item.mine          0.34 x 0.34   the mine on the road
//   item.bomb          0.40 x 0.40   the growing bomb on the field
//   item.hudbomb       0.36 x 0.36   the HUD's bomb on the field
//   item.spark         0.16 x 0.16   a lit fuse
//   item.drop          0.80 x 0.80   the aim ring under a dragged explosive
//   item.fx.ring       1.00 x 1.00   an explosion's shock ring, 1 unit across at scale 1 (256 px/unit)
//   item.fx.flash      1.00 x 1.00   an explosion's bright core (256 px/unit)
//   item.wall.frost    0.70 x 5.40   the freeze's sweeping wall (100 px/unit)
//   item.wall.fire     0.70 x 5.40   the destroy-all's sweeping wall (100 px/unit)
//   item.plane         1.10 x 1.10   the strike jet from above, nose up
//   item.plane.shadow  1.10 x 1.10   its shadow on the ground
//   item.shell         0.14 x 0.28   a shell of the strike or the cannon, nose up
//   item.marker        0.90 x 0.90   the strike's target marker under the finger
//   item.hand          0.60 x 0.60   the lessons' pointing hand, its fingertip at the centre
//   item.cannon.barrel 0.80 x 0.80   the hellfire cannon's turret, barrel up (.fire: firing)
//   item.cannon.ready  0.30 x 0.30   the cannon's ready marker
//   item.beamgun.base  0.62 x 0.62   the beam gun's base; item.beamgun.turret 0.60 x 0.70 its emitter
//   item.beam          0.68 x 1.00   the beam, stretched to its length (100 px/unit)
//   item.pedestal      0.62 x 0.62   the blade tower; item.blade 0.46 x 0.46 its blade
//   item.pedestal.wait 0.24 x 0.28   the blade tower's hourglass while it waits
#pragma once

#include <string>

#include "platform/render/picture.h"
#include "progress/name_item.h"

namespace tf {

// "item.icon.1" .. "item.icon.8", "item.icon.shop".
std::string ItemIconName(NameItem kind);

// A loading picture of the beam gun, `i` of `n` (1..n), registered when first asked for.
std::string BeamGunLoadingPictureName(int i, int n);

// Registers every name above (a name already registered is left as it is).
void RegisterItemArt();

}  // namespace tf
