// The pause of a gun item's first-use lesson, taken through the Play scene's one pause. Another
// pause may hold the game already (the shop, another lesson): then the lesson does not get it, and
// must not end it either, or the end would pause the game instead of resuming it.
#pragma once

#include "level/button_game.h"

namespace tf::items {

// True when the game is now paused by `type`.
inline bool TakeLessonPause(const char* type) {
    ButtonGame* controls = ButtonGame::instance.Get();
    if (!controls) return false;
    controls->PauseGame(type);
    return controls->PauseOwnerType() == type;
}

// Resumes the game if `type` holds its pause.
inline void EndLessonPause(const char* type) {
    ButtonGame* controls = ButtonGame::instance.Get();
    if (controls && controls->PauseOwnerType() == type) controls->PauseGame(type);
}

}  // namespace tf::items
