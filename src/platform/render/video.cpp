/*
 * Owns the SDL objects a frame is drawn with, either a resizable window or an off-screen surface.
 * Both factories build the object step by step and return null on failure, leaving the destructor
 * to release whatever was already made. Later calls tell the two kinds apart by whether window_ is
 * set. Sizes are asked from the renderer on each call, so a resize needs no bookkeeping here.
 */
#include "platform/render/video.h"

#include <SDL_image.h>

#include "platform/core/log.h"

namespace tf {

namespace {
// SDL_GetError holds the latest SDL error, so call this before another SDL call can replace it.
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}
}  // namespace

// The hints come first because SDL reads them later: the scale quality applies to textures created
// after it is set.
std::unique_ptr<Video> Video::OpenWindow(const RendererConfig& config) {
    std::unique_ptr<Video> v(new Video());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Fingers arrive as touches, and the first one also as the mouse; the mouse never as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as an SDLK_AC_BACK key event instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error(SdlError("cannot start video"));
        return nullptr;
    }
    // Set only after a successful start, so the destructor's quit matches exactly one init.
    v->ownsVideo_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    v->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(config.width, 1), std::max(config.height, 1), flags);
    if (!v->window_) {
        log::Error(SdlError("cannot open a window"));
        return nullptr;
    }
    // Losing acceleration is only a warning: the software renderer is tried next, and null is
    // returned only if that fails too.
    Uint32 accel = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    v->renderer_ = SDL_CreateRenderer(v->window_, -1, accel);
    if (!v->renderer_) {
        log::Warning(SdlError("no accelerated drawing, using the software renderer"));
        v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!v->renderer_) {
        log::Error(SdlError("cannot draw into the window"));
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(v->renderer_, &info) == 0) log::Info(std::string("drawing with ") + info.name);
    return v;
}

// Needs no video subsystem: the software renderer draws straight into surface_, and ownsVideo_
// stays false.
std::unique_ptr<Video> Video::OpenSurface(int width, int height) {
    std::unique_ptr<Video> v(new Video());
    v->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
    if (!v->surface_) {
        log::Error(SdlError("cannot make the off-screen surface"));
        return nullptr;
    }
    v->renderer_ = SDL_CreateSoftwareRenderer(v->surface_);
    if (!v->renderer_) {
        log::Error(SdlError("cannot draw into the off-screen surface"));
        return nullptr;
    }
    return v;
}

// The renderer goes before the window or surface it draws into, and the subsystem goes last.
Video::~Video() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Video::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Video::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Scales by drawable size over window size: with 1280 points across 2560 pixels, x = 100 becomes
// 200. An off-screen surface or a window of zero size returns the input unchanged, which also
// avoids dividing by zero.
Vec2 Video::PointsToPixels(Vec2 points) const {
    if (!window_) return points;
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    if (pw <= 0 || ph <= 0) return points;
    return {points.x * width() / pw, points.y * height() / ph};
}

void Video::Present() {
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);  // the surface now holds the frame
}

// Copies the target into a temporary surface of the same size and encodes that. SDL leaves the
// back buffer undefined after a present, so a window's frame has to be saved before Present.
bool Video::SavePng(const std::string& path) const {
    int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        log::Error(SdlError("cannot save \"" + path + "\""));
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (!ok)
        log::Error(SdlError("cannot read the frame back for \"" + path + "\""));
    else if (IMG_SavePNG(shot, path.c_str()) != 0) {
        log::Error("cannot write \"" + path + "\": " + IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(shot);
    return ok;
}

void Video::ToggleFullscreen() {
    if (!window_) return;
    // The desktop flag includes the plain full-screen bit, so either kind of full screen counts as
    // full and is switched off.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::Warning(SdlError("cannot toggle full screen"));
}

}  // namespace tf
