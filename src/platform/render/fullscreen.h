// Internal to the render library: desktop full screen (the display's size, the frame
// letterboxed in it) that holds on any display, and gives the window back where it was.
#pragma once

#include <SDL.h>

namespace tf {

class Fullscreen {
  public:
    explicit Fullscreen(SDL_Window* window) : window_(window) {}
    bool on() const { return on_; }
    void Set(bool on);
    void Toggle() { Set(!on_); }

  private:
    // SDL asks the window manager for full screen; with none (a bare X server) nobody answers,
    // while SDL already draws at the display's size: the window kept its size and showed a corner
    // of the frame. There the window is laid over the display by hand instead.
    bool ByHand() const;
    void Cover();
    void GiveBack();

    SDL_Window* window_;
    bool on_ = false;
    bool byHand_ = false;
    SDL_Rect windowed_{};  // place and size before full screen
};

}  // namespace tf
