// What the items report as they are used and as their blasts land: the event trace ("itemUsed",
// "bomb", "strike", "gunShot") and the uses the bot reports. Each is raised once, where the thing
// happens.
#pragma once

#include <map>
#include <string>

#include "platform/core/math.h"

namespace tf::items {

// An item of the bar, or a HUD bomb or air strike, was used at that world point: "item1" ..
// "item8", "bomb" (the HUD's) or "airStrike" (the HUD's). Only the bar's items are an "itemUsed"
// event; every use counts for the bot.
void ReportUsed(const std::string& item, Vec3 at);
// A bomb or mine went off: `item` says which ("bomb" the HUD's, "item1" the mine, "item2").
void ReportBomb(const std::string& item, Vec3 at, int kills);
// An air strike's salvo is over: `item` is "airStrike" (the HUD's) or "item4".
void ReportStrike(const std::string& item, Vec3 target, int kills);
// A gun item's shot is over: the cannon's shell ("item6"), the beam ("item7") or the blade's
// round ("item8").
void ReportGunShot(const std::string& item, Vec3 at, int kills);

// Uses per item name since the Play scene started (the bot's report).
const std::map<std::string, int>& UsedCounts();
void ResetUsedCounts();

}  // namespace tf::items
