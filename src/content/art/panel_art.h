// Pictures of the settings / end panel and of the mission pop-up, at 200 px/unit with their drop
// shadow drawn in:
//
//   ui.board.win, ui.board.pause, ui.board.lose   880 x 700  the panel's board, one per purpose
//   ui.mission.bar                               1080 x 92   behind the mission line (tinted)
//   ui.notice.bar                                 880 x 120  behind the no-connection notice (tinted)
//
// The two bars are meant to be tinted: the mission bar's rim takes the line's colour while its
// body stays dark, and the notice bar is near white so that any tint shows as it is.
#pragma once

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace tf::art {

inline constexpr const char* kBoardWin = "ui.board.win";
inline constexpr const char* kBoardPause = "ui.board.pause";
inline constexpr const char* kBoardLose = "ui.board.lose";
inline constexpr const char* kMissionBar = "ui.mission.bar";
inline constexpr const char* kNoticeBar = "ui.notice.bar";

// Where the win panel's five stars ("ui.star") sit, in world units from the board's centre, and
// their scale: the win board has an empty socket drawn under each.
inline constexpr Vec2 kWinStarPlaces[] = {
    {-1.3f, 0.5f}, {-0.65f, 0.6f}, {0, 0.66f}, {0.65f, 0.6f}, {1.3f, 0.5f}};
// The panel's heading, under the badge and over the stars.
inline constexpr Vec2 kPanelHeadingAt{0, 1.1f};
inline constexpr float kWinStarScale = 1.2f;

Picture WinBoardPicture();
Picture PauseBoardPicture();
Picture LoseBoardPicture();
Picture MissionBarPicture();
Picture NoticeBarPicture();

// Registers the names above in PictureLibrary::Shared(); calling it again keeps what is there.
void RegisterPanelArt();

}  // namespace tf::art
