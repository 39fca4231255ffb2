// The Menu scene's animations, as animator controllers.
//
// The board frame (its animator on the root "SelectMap"; children "View", which holds the title
// screen at 0 and the board one screen below, and "Curtain"):
//   Close (bool "isClose")       the curtain closes; events OffPopup, SoundCloseWelcome at the
//                                start, WhenCloseLoadScenePlay at the end
//   Open  (bool "isSelectMap")   the view slides up onto the board; SoundOpenWelcome, then
//                                OnPopUp and FinishAnimationSelectMap as it settles
//   Intro                        the curtain opens on the title screen
// The target marker (children "Ring" and "Arrow"):
//   Clicked (bool "isClicktarget"), Difficult (bool "isTargetNormal" false), Normal.
#pragma once

#include <memory>

#include "platform/render/animation_clip.h"

namespace tf::menu_animations {

inline constexpr float kViewRise = 4.8f;  // one screen: from the title screen to the board
inline constexpr float kCloseSeconds = 0.5f;

std::shared_ptr<const AnimatorController> BoardFrame();
std::shared_ptr<const AnimatorController> TargetMarker();

}  // namespace tf::menu_animations
