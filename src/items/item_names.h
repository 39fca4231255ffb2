// Names the items share with the rest of the game: the templates the item bar and the HUD copy,
// and the object names that enemies, the tutorial and the firecracker selection recognise.
#pragma once

#include <string>

#include "progress/name_item.h"

namespace tf::items {

// The template an item button copies: "ItemCarrier1" .. "ItemCarrier8".
std::string TemplateName(NameItem kind);
// The HUD's bomb and air-strike placers (buy positions 6 and 7).
inline constexpr const char* kHudBombTemplate = "BombCarrierHud";
inline constexpr const char* kHudAirStrikeTemplate = "AirStrikeCarrierHud";

// Payload names the tutorial accepts on its item lessons.
inline constexpr const char* kMineName = "Item1";
inline constexpr const char* kGrowingBombName = "Item2";
// The HUD's plane; the tutorial's air-strike lesson knows it by this name.
inline constexpr const char* kHudPlaneName = "PhaoMayBay";
inline constexpr const char* kItemPlaneName = "StrikePlane";
// Sweeping walls of the instant items: enemies react to these names.
inline constexpr const char* kFreezeName = "SlowAll";
inline constexpr const char* kDestroyAllName = "DesAllEnemy";
// The gun items' tap colliders (the firecracker selection lets a tap there close its menu) and
// the beam, whose name enemies look for.
inline constexpr const char* kCannonName = "Item6";
inline constexpr const char* kBeamGunName = "Item7";
inline constexpr const char* kPedestalName = "item8_Pedestal";
inline constexpr const char* kBeamName = "item7Gun";
// The tag of every placed gun item and hellfire cannon.
inline constexpr const char* kGunTag = "ItemGun";

// "item1" .. "item8", as the trace and the bot name the kinds.
std::string KindName(NameItem kind);

}  // namespace tf::items
