// Screens of outside services (the reward break, the social network's dialogs) that cover the
// game. While any covers it, the Play scene is held by its shared pause under its own type, so it
// neither runs on behind the screen nor resumes a game that another pause holds; and the game's
// input hubs ignore taps meant for the screen on top.
#pragma once

#include <functional>
#include <string>

namespace tf {

inline constexpr const char* kServiceScreenPause = "ServiceScreen";

class ServiceCover {
  public:
    // The Play scene's shared pause, as the services see it. `hold` pauses with the type unless
    // the game is already stopped or another type owns the pause, and says whether that type now
    // owns it; `release` resumes it when that type owns it. Unset (outside the Play scene): no pause.
    struct Pause {
        std::function<bool(const std::string& type)> hold;
        std::function<void(const std::string& type)> release;
    };
    static void SetPause(Pause pause);

    // Each screen covers under its own name; covering twice is once.
    static void Cover(const std::string& screen);
    static void Uncover(const std::string& screen);
    // Also true for the rest of the frame in which the last screen went.
    static bool IsCovered();
    // Forgets every screen and the pause (tests, engine shutdown).
    static void Reset();
};

}  // namespace tf
