// The level controller's calls into the Play-scene parts built around it: the shared pause, the
// end panel, the mission pop-up, the hearts-for-video offer, the tutorial hand's build spot and
// the camera. The Play-scene builder fills them in before the controller wakes; an empty one does
// nothing. They end with the controller's scene, so they must reach objects through handles
// (which read empty once their object is gone), never raw pointers.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

namespace tf {

// The result code of a lost level, as the mission pop-up stores it under "starMission".
inline constexpr int kStarMissionYouLose = -1;

struct LevelSeams {
    // ButtonGame.PauseGame(pauseType): a toggle that only the same type can undo.
    std::function<void(const std::string& pauseType)> pauseGame;
    // The end panel's sequence, ButtonWinPauseFail(type), with type "Win" or "Fail".
    std::function<void(const std::string& type)> buttonWinPauseFail;
    // The mission pop-up: DisplayMissionPopup() at set-up and SetStarMission(code) at a loss.
    // Whatever they throw is caught; the level goes on.
    std::function<void()> displayMissionPopup;
    std::function<void(int code)> setStarMission;
    // The hearts-for-video offer: how many times a level may show it, and showing it.
    std::function<int()> numberWatchVideoToAddHeart = [] { return 2; };
    std::function<void()> showHeartVideoOffer;
    // Firecracker placement's first free tutorial build spot (1-based), or -1 when none is free.
    std::function<int()> posPutFirecrackerIndex = [] { return -1; };
    // The camera back at its default framing.
    std::function<void()> resetCamera;
    // An enemy reached the end of its road at `where` (world) and cost a heart: the base there
    // shows the hit.
    std::function<void(Vec3 where)> heartLostAt;
};

}  // namespace tf
