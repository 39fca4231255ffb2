/*
 * Sets up an SDL renderer that draws either into a window or into an off-screen surface, then
 * reports its size and shows or saves its frames. Both factories fill a Video step by step and
 * return null when a needed step fails, leaving the destructor to release what was made so far.
 * Whether window_ is set tells the two forms apart afterwards. Sizes are asked of SDL at each call
 * instead of being stored, so they follow a resize.
 */
#include "platform/render/video.h"

#include <SDL_image.h>

#include <vector>

#include "platform/core/log.h"

namespace tf {

namespace {
// SDL keeps only its latest error text, so call this before any other SDL call that could replace
// it.
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Where the player did not pick a driver (SDL_VIDEODRIVER), only drivers that show a window are
// tried: SDL would otherwise settle on its off-screen driver and run on, invisibly, when no
// display answers.
std::vector<std::string> DisplayDrivers() {
    // The player's value is taken whole as one entry, even when it names a driver the loop below
    // would skip. An empty value counts as not set.
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER"); chosen && *chosen) return {chosen};
    std::vector<std::string> out;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string d = SDL_GetVideoDriver(i);
        if (d == "offscreen" || d == "dummy" || d == "evdev") continue;
        // Without its runtime folder Wayland cannot connect, and its library says so on stderr.
        if (d == "wayland" && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
        out.push_back(d);
    }
    return out;
}

std::string NoDisplay(const std::vector<std::string>& tried) {
    std::string why;
    for (size_t i = 0; i < tried.size(); ++i)
        why += (i == 0 ? "" : i + 1 == tried.size() ? " and " : ", ") + tried[i];
    why = tried.empty() ? "this build has no video driver that opens a window"
                        : "tried the " + why + " video driver" + (tried.size() > 1 ? "s" : "");
    const char* display = SDL_getenv("DISPLAY");
    why += display && *display ? "; DISPLAY is \"" + std::string(display) + "\"" : "; DISPLAY is not set";
    return "no display could be opened (" + why + "); use --headless to run without a window";
}
}  // namespace

std::unique_ptr<Video> Video::OpenWindow(const RendererConfig& config, std::string& failure) {
    std::unique_ptr<Video> v(new Video());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Fingers arrive as touches, and the first one also as the mouse; the mouse never as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button then arrives as a key event, which WindowEvents turns into BackDown
    // and BackUp, instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    const std::vector<std::string> drivers = DisplayDrivers();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Joined(drivers).c_str());
    if (drivers.empty() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = NoDisplay(drivers);
        return nullptr;
    }
    // Set as soon as the start succeeds, so that a failure further down still shuts the subsystem
    // down in the destructor.
    v->ownsVideo_ = true;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    v->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(config.width, 1), std::max(config.height, 1), flags);
    if (!v->window_) {
        // The text is built while v is alive: its destructor stops the video subsystem, after
        // which SDL may have no current driver to name.
        failure = SdlError(std::string("cannot open a window with the video driver ") +
                           SDL_GetCurrentVideoDriver());
        return nullptr;
    }
    Uint32 accel = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    v->renderer_ = SDL_CreateRenderer(v->window_, -1, accel);
    if (!v->renderer_) {
        log::Warning(SdlError("no accelerated drawing, using the software renderer"));
        v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!v->renderer_) {
        failure = SdlError("cannot draw into the window");
        return nullptr;
    }
    // Full screen after the window exists, so that it knows the window to give back.
    v->fullscreen_.emplace(v->window_);
    if (config.fullscreen) v->fullscreen_->Set(true);
    SDL_RendererInfo info;
    v->drawing_ = SDL_GetRendererInfo(v->renderer_, &info) == 0 ? info.name : "an unknown renderer";
    v->description_ = std::string(SDL_GetCurrentVideoDriver()) + ", drawing with " + v->drawing_;
    return v;
}

// Starts no video subsystem and leaves window_ and fullscreen_ empty, so ToggleFullscreen does
// nothing and RefreshRate gives 60 here.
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
    v->description_ = "none (off screen), drawing with software";
    v->drawing_ = "software (off screen)";
    return v;
}

// Each handle may be null after a failed open. The renderer goes before the window or surface it
// draws into, and the subsystem last.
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

// A window of 800 by 600 points with a 1600 by 1200 drawable turns (100, 50) into (200, 100). Off
// screen the two units are the same, and a window with no size returns the input rather than
// dividing by zero.
Vec2 Video::PointsToPixels(Vec2 points) const {
    if (!window_) return points;
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    if (pw <= 0 || ph <= 0) return points;
    return {points.x * width() / pw, points.y * height() / ph};
}

// SDL may hold draw calls back in a batch; without the flush the surface could still lack the last
// of them.
void Video::Present() {
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);  // the surface now holds the frame
}

// In a window, call it before Present, because the back buffer's content is undefined once
// presented.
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
    if (fullscreen_) fullscreen_->Toggle();
}

int Video::RefreshRate() const {
    SDL_DisplayMode mode;
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Video::SetVsync(bool on) {
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) log::Record(SdlError("vsync stays as it was"));
}

}  // namespace tf
