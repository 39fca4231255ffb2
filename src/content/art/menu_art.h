// The Menu scene's pictures in the interface style, at 200 px/unit with their drop shadow drawn
// in (world sizes at scale 1):
//
//   menu.map.locked, menu.map.finish.normal, menu.map.finish.hard,
//   menu.map.finish.veryHard, menu.map.target, menu.map.soon     0.80 x 0.80  map buttons
//   menu.map.bonus        0.80 x 0.80   the bonus map's medallion
//   menu.stars.1 .. 5     0.76 x 0.22   that many earned stars, laid over the holder
//   menu.stars.holder     0.80 x 0.26   the plate with five empty star slots
//   menu.target.arrow     0.40 x 0.44   the target marker, pointing down
//   menu.target.ring      1.10 x 1.10   its glow around the target button
//   menu.level.normal, menu.level.hard, menu.level.veryHard       1.40 x 0.48  difficulty
//   menu.level.choose.<same>, menu.level.lock                                  buttons
//   menu.level.choosing   1.52 x 0.60   the frame around the difficulty in force
//   menu.face             0.50 x 0.50   the avatar frame
//   menu.icon.screenshot, menu.icon.invite, menu.icon.sibling     0.64 x 0.64  round buttons
//   menu.title.plate      5.20 x 1.30   behind the game's name
//   menu.plate.bottom     5.00 x 0.64   behind the difficulty buttons
//   menu.white            1.00 x 1.00   plain white, for the screenshot flash and the veil
#pragma once

#include "platform/render/picture.h"

namespace tf::art {

enum class MapButtonLook { locked, finishNormal, finishHard, finishVeryHard, target, soon };
enum class LevelButtonLook { normal, hard, veryHard, chooseNormal, chooseHard, chooseVeryHard, lock };
enum class MenuIcon { screenshot, invite, sibling };

Picture MapButtonPicture(MapButtonLook look);
Picture BonusMapPicture();
Picture StarsPicture(int stars);
Picture StarsHolderPicture();
Picture TargetArrowPicture();
Picture TargetRingPicture();
Picture LevelButtonPicture(LevelButtonLook look);
Picture LevelChoosingPicture();
Picture FaceFramePicture();
Picture MenuIconPicture(MenuIcon icon);
Picture TitlePlatePicture();
Picture BottomPlatePicture();
Picture WhitePicture();

// Registers every name above in PictureLibrary::Shared(); a name already there is kept.
void RegisterMenuArt();

}  // namespace tf::art
