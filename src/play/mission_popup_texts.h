// The mission pop-up's own texts: praise after a map was unlocked, hints after a defeat, and
// the mission lines.
#pragma once

#include <string>
#include <vector>

namespace tf::mission_popup_texts {

// The eleven praise lines after map `mapMax` (the highest unlocked map) was opened.
std::vector<std::string> Praise(int mapMax);
// The praise lines that speak of no new map: the last regular map has been won and the stars
// are in, so no further map opens.
std::vector<std::string> PraiseAllMapsOpen();
// The eighteen hints after a defeat.
const std::vector<std::string>& DefeatHints();

std::string WinMapMax(int mapMax);  // win the newest map to open the next one
std::string FiveStars(int map);     // collect five stars on this map
std::string StartGameUnlocked(int mapMax);
inline constexpr const char* kTutorial = "Please select map 1 for play tutorial.";
inline constexpr const char* kInternet = "You need to connect internet.";

}  // namespace tf::mission_popup_texts
