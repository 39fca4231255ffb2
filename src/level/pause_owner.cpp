/*
 * Switches the time scale between zero and its kept value, under one owner.
 */
#include "level/pause_owner.h"

namespace tf {

PauseOwner::Change PauseOwner::PauseGame(const std::string& pauseType, GameTime& time) {
    if (!typePauseOld_.empty() && pauseType != typePauseOld_) return Change::none;
    // The owner asking again clears the name; with no owner, the caller's is recorded.
    typePauseOld_ = typePauseOld_ == pauseType ? std::string() : pauseType;
    if (IsRunning(time.timeScale())) {
        timeOld_ = time.timeScale();
        time.SetTimeScale(0);
        return Change::paused;
    }
    time.SetTimeScale(timeOld_);
    return Change::resumed;
}

}  // namespace tf
