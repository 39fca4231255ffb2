// Internal to the render library: the SDL window or off-screen surface and its SDL renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/render/fullscreen.h"
#include "platform/render/letterbox.h"
#include "platform/render/renderer.h"

namespace tf {

class Video {
  public:
    // Null when no window can be opened; `failure` then says why in one line (for a missing
    // display: the video drivers tried, and that --headless runs without one).
    static std::unique_ptr<Video> OpenWindow(const RendererConfig& config, std::string& failure);
    // Null (with an error line) when the surface cannot be made.
    static std::unique_ptr<Video> OpenSurface(int width, int height);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The video driver and the drawing backend, for the log: "x11, drawing with opengl".
    const std::string& description() const { return description_; }
    // The drawing backend alone: "opengl", "software"...
    const std::string& drawing() const { return drawing_; }
    SDL_Window* window() const { return window_; }
    // Pixels of the drawable area, and the canvas fit into it.
    int width() const;
    int height() const;
    Letterbox letterbox() const { return Letterbox::Fit(width(), height()); }
    // Window points to drawable pixels (they differ on high-DPI screens).
    Vec2 PointsToPixels(Vec2 points) const;

    void Present();
    // Writes what the renderer's target holds now.
    bool SavePng(const std::string& path) const;
    void ToggleFullscreen();
    // The refresh rate of the window's display in Hz; 60 when it does not say.
    int RefreshRate() const;
    void SetVsync(bool on);
    bool fullscreen() const { return fullscreen_ && fullscreen_->on(); }

  private:
    Video() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<Fullscreen> fullscreen_;  // windows only
    bool ownsVideo_ = false;                // SDL's video subsystem was started for this window
    std::string description_;
    std::string drawing_ = "software";
};

}  // namespace tf
