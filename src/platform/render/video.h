// Internal to the render library: the SDL window or off-screen surface and its SDL renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/letterbox.h"
#include "platform/render/renderer.h"

namespace tf {

class Video {
  public:
    // Null (with an error line) when the window or surface cannot be made.
    static std::unique_ptr<Video> OpenWindow(const RendererConfig& config);
    static std::unique_ptr<Video> OpenSurface(int width, int height);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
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

  private:
    Video() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsVideo_ = false;  // SDL's video subsystem was started for this window
};

}  // namespace tf
