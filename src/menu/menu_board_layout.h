// Where things sit on a map board, in the board's own units (world units at scale 1): the map
// buttons along a winding road, seven to a page of landscape, one page a screen wide.
#pragma once

#include <vector>

#include "content/art/map_look.h"
#include "platform/core/camera.h"
#include "platform/core/math.h"

namespace tf::menu_layout {

inline constexpr int kMapButtons = 49;
inline constexpr int kMapsPerPage = 7;
inline constexpr float kPageWidth = Screen::kWidth / 100.0f;  // one screen
inline constexpr float kPageHeight = Screen::kHeight / 100.0f;
inline constexpr float kSpacing = kPageWidth / kMapsPerPage;
inline constexpr float kButtonSize = 0.74f;
inline constexpr float kRoadWidth = 0.34f;
// The farthest a finger may pull the board past its first or its last page. The land (and its
// road) goes on that far beyond them, so a pull never uncovers the dark behind the board.
inline constexpr float kMaxOverscroll = 4.0f;

// The centre of map `map`'s button (1-based).
Vec2 MapButtonPosition(int map);
int PageCount(int buttons = kMapButtons);
// The part of the board page `page` (0-based) covers; the board's origin is page 0's centre.
Rect PageRect(int page);
TerrainTheme PageTheme(int page);
// The road's centre line through every button, from the board's left edge to its right edge,
// and `beyond` world units further at each end.
std::vector<Vec2> RoadLine(int buttons = kMapButtons, float beyond = 0);
// The board's x when its last page fills the screen (its first page does at 0).
float LastPageX(int buttons = kMapButtons);

}  // namespace tf::menu_layout
