// Interface pictures around the play field, at 200 px/unit with their drop shadow drawn in.
//
//   ui.heart       56 x 52    ui.star        80 x 80    ui.panel   640 x 440 (rounded panel)
//   ui.coin        52 x 52    ui.star.empty  80 x 80    ui.button  320 x 112 (rounded button)
//   ui.gcoin       52 x 52    ui.alarm       96 x 88    ui.boat.icon  80 x 80
//   ui.button.off  320 x 112 (the rounded button of a switch that is off: slate grey)
#pragma once

#include "content/art/art_style.h"
#include "platform/render/picture.h"

namespace tf::art {

Picture HeartPicture();
Picture CoinPicture();
Picture GcoinPicture();
Picture StarPicture(bool earned);
Picture PanelPicture();
// `face`: the button's colour (the game's green by default).
Picture ButtonPicture(Color face = palette::kButton);
Picture AlarmPicture();
Picture BoatIconPicture();

}  // namespace tf::art
