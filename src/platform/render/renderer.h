// The drawing service: draws every live camera's view of the world into a window or an
// off-screen surface, advances animators, particles and trails, and reports the window's
// input and lifecycle events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/events.h"
#include "platform/core/math.h"
#include "platform/render/render_registry.h"

namespace tf {

class DrawQueue;
class World;

struct RendererConfig {
    enum class Mode {
        None,      // nothing is drawn (logic tests); screenshots fail
        Headless,  // drawn into an off-screen surface of width x height; needs no display
        Window,
    };
    Mode mode = Mode::Headless;
    int width = 854;
    int height = 480;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Tallowfort 2";
};

class Renderer {
  public:
    // A window that cannot be opened (no display) leaves the renderer drawing nothing, with
    // windowFailure() saying why; the program should stop rather than run on unseen.
    Renderer(World& world, RendererConfig config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The most recently made renderer still alive; nullptr when none.
    static Renderer* Current();

    // Appends this frame's window events, positions in canvas pixels (see core/events.h).
    // Mouse button 1 and the first finger are the Pointer events; every finger is also a
    // Touch event. Alt+Enter toggles full screen here (F11 is a key, answered by the engine so
    // that a script can press it too). Headless: nothing.
    void PollEvents(std::vector<PlatformEvent>& out);
    // Animators (on game or real time, each as it asks), then particles and trails (game time).
    void Animate(float dt, float realDt);
    // Every live camera in increasing depth draws what its culling mask lets through, sorted
    // by sortingOrder, then farther z first, then creation order; then the frame is shown.
    void Render();
    // Writes the last frame as PNG; false, with an error line, when it cannot.
    bool SavePng(const std::string& path);
    void ToggleFullscreen();
    // A window on a display (not off screen, not nothing).
    bool windowed() const;
    // The display's refresh rate in Hz (60 when it does not say, or without a window).
    int displayRefreshRate() const;
    void SetVsync(bool on);
    // Pixels of the window's drawable area (or of the surface).
    Vec2 windowSize() const;

    RendererConfig::Mode mode() const { return mode_; }
    // Why the window asked for could not be opened, in one line; empty when it was (or none was asked).
    const std::string& windowFailure() const { return windowFailure_; }
    // The video driver and drawing backend in use, for the log.
    const std::string& description() const { return description_; }
    // The drawing backend alone ("opengl", "software", "software (off screen)"; "none").
    std::string drawing() const;
    RenderRegistry& registry() { return registry_; }

  private:
    struct Backend;
    void Adopt();  // puts components that were live before this renderer existed on its lists
    void DrawFrame();
    void PaintAheadOnNewScene(const DrawQueue& queue);

    World& world_;
    RendererConfig config_;
    RendererConfig::Mode mode_;
    std::string windowFailure_;
    std::string description_ = "none";
    RenderRegistry registry_;
    std::unique_ptr<Backend> backend_;
    std::string paintedScene_;  // the scene, and how far into it, of the last frame drawn
    double paintedSceneTime_ = 0;
};

}  // namespace tf
