// The templates the item bar and the HUD copy, from the items' design:
//
//   ItemCarrier1   the mine's carrier (payload "Item1")
//   ItemCarrier2   the growing bomb's carrier (payload "Item2")
//   ItemCarrier3   the freeze: a frost wall named "SlowAll" sweeping the field left to right
//   ItemCarrier4   the air strike's marker and its plane "StrikePlane"
//   ItemCarrier5   the destroy-all: a fire wall named "DesAllEnemy" sweeping the field
//   ItemCarrier6   the hellfire cannon's placement carrier (cannon "Item6")
//   ItemCarrier7   the beam gun's carrier (gun "Item7" with its beam "item7Gun")
//   ItemCarrier8   the blade tower's carrier (pedestal "item8_Pedestal")
//   BombCarrierHud the HUD bomb's carrier
//   AirStrikeCarrierHud  the HUD air strike's marker and its plane "PhaoMayBay"
//
// Drag carriers are tagged "ToBuy" (the camera holds still while one exists) and show their
// payload and an aim ring under the finger.
#pragma once

#include "items/item_design.h"
#include "platform/core/world.h"

namespace tf {

void RegisterItemTemplates(World& world, const ItemDesign& design);
// Parts of it: the hellfire cannon (ItemCarrier6), the beam gun and blade tower (7, 8).
void RegisterCannonTemplate(World& world, const ItemDesign& design);
void RegisterGunTemplates(World& world, const ItemDesign& design);

}  // namespace tf
