// The templates the item bar and the HUD copy, from the items' design:
//
//   ItemCarrier1   the mine's carrier (payload "Item1")
//   ItemCarrier2   the growing bomb's carrier (payload "Item2")
//   ItemCarrier3   the freeze: a frost wall named "SlowAll" sweeping the field left to right
//   ItemCarrier4   the air strike's marker and its plane "StrikePlane"
//   ItemCarrier5   the destroy-all: a fire wall named "DesAllEnemy" sweeping the field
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

}  // namespace tf
