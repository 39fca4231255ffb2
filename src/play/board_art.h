// The information board's pictures, in the interface style, at 200 px/unit with their drop
// shadow drawn in (sizes in world units at scale 1):
//
//   board.back                  7.50 x 3.96  the panel
//   board.well                  list-sized   the well the enemy list scrolls in
//   board.cap.top, .bottom      list-wide    the panel's face above and below the enemy list's
//                                            window, drawn over the list so rows scroll out of sight
//   board.tab, board.tab.lit    2.30 x 0.46  a page tab, and the tab of the page in view
//   board.row                   2.50 x 0.42  a row of the enemy list
//   board.row.fc                2.40 x 0.50  a row of the firecracker list
//   board.marker                2.50 x 0.50  the gold frame round the chosen row
//   board.track, board.thumb    0.12 x 3.10, 0.20 x 0.60  the scroll bar
//   board.portrait              2.70 x 2.00  the well behind the chosen enemy's picture
//   board.upgrade, .pressed     1.90 x 0.52  the permanent-upgrade button and its pressed look
//   hud.button.info             0.46 x 0.46  the HUD's information-board button
#pragma once

#include "platform/core/math.h"

namespace tf::art {

inline constexpr Vec2 kBoardSize{7.5f, 3.96f};
inline constexpr Vec2 kBoardTabSize{2.3f, 0.46f};
inline constexpr Vec2 kBoardEnemyTab{-1.45f, 1.7f};
inline constexpr Vec2 kBoardFirecrackerTab{1.45f, 1.7f};
// The enemy list's window: the rows show between these heights, at this centre and width.
inline constexpr float kBoardListTop = 1.3f, kBoardListBottom = -1.64f;
inline constexpr float kBoardListX = -2.16f, kBoardListWidth = 2.7f;
inline constexpr Vec2 kBoardRowSize{2.5f, 0.42f};
inline constexpr Vec2 kBoardFirecrackerRowSize{2.4f, 0.5f};
inline constexpr Vec2 kBoardUpgradeSize{1.9f, 0.52f};
inline constexpr float kHudInfoButtonSize = 0.46f;

// Registers every name above in PictureLibrary::Shared() (a name already registered is kept).
void RegisterBoardArt();

}  // namespace tf::art
