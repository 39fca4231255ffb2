// The one pause of the Play scene. A pause type ("buttonPause", "ChoseShop", ...) that pauses the
// game owns the pause until the same type asks again; while it owns it, every other type's
// request changes nothing. A time scale of 0.1 or more counts as running.
#pragma once

#include <string>

#include "platform/core/time.h"

namespace tf {

inline constexpr float kRunningTimeScale = 0.1f;

inline bool IsRunning(float timeScale) {
    return timeScale >= kRunningTimeScale;
}

class PauseOwner {
  public:
    enum class Change { none, paused, resumed };

    // A toggle that only the owning type can undo: a running game pauses (its scale is kept for
    // the resume), a stopped one gets its kept scale back.
    Change PauseGame(const std::string& pauseType, GameTime& time);

    // The type that owns the pause; empty when nothing does.
    const std::string& owner() const { return typePauseOld_; }
    float timeOld() const { return timeOld_; }

  private:
    std::string typePauseOld_;
    float timeOld_ = 1;
};

}  // namespace tf
