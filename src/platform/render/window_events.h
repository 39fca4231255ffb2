// Internal to the render library: SDL's window events as the engine's PlatformEvents.
#pragma once

#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/events.h"

namespace tf {

class Video;

class WindowEvents {
  public:
    void Poll(Video& video, std::vector<PlatformEvent>& out);

  private:
    void Translate(const SDL_Event& e, Video& video, std::vector<PlatformEvent>& out);
    Vec2 CanvasPoint(Video& video, Vec2 windowPoints) const;
    void Touch(const SDL_TouchFingerEvent& e, Video& video, std::vector<PlatformEvent>& out);
    // Fingers still down when the app loses the screen will never come up: they are cancelled.
    void CancelTouches(std::vector<PlatformEvent>& out);
    void Pause(bool paused, std::vector<PlatformEvent>& out);
    const char* KeyName(SDL_Keycode key);

    // SDL's finger ids are large and arbitrary; the game gets small numbers, reused once free.
    struct Finger {
        SDL_FingerID id = 0;
        bool down = false;
        Vec2 pos{};
    };
    std::vector<Finger> fingers_;
    bool paused_ = false;
    std::set<std::string> keyNames_;  // stable storage for PlatformEvent::key
};

}  // namespace tf
