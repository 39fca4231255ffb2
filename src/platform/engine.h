// The engine: the world and every platform service, stepped one fixed frame at a time.
//
// One frame, in this order:
//   1. clocks advance by 1/60 s of real time (times the time scale for game time)
//   2. platform events are polled; input state is updated (plus any scripted input)
//   3. app pause / focus events go to behaviours; taps on own colliders (down, up)
//   4. pending start steps, then every behaviour's tick in creation order
//   5. scheduled calls due in game time, then timed sequences that can resume
//   6. physics in game time: trigger enter / stay / exit (skipped at time scale 0)
//   7. animators, particles and trails advance; sound sources update
//   8. cameras draw in depth order; the frame is presented (or kept, headless)
//   9. end-of-frame waits resume; settings written this frame are committed
//  10. deferred destroys, then a requested scene load
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/frame_stats.h"

namespace tf {

class Input;
class Physics;
class Renderer;
class Audio;
class SettingsStore;

struct EngineConfig {
    // Headless: no window, frames rendered off screen at the window size.
    bool headless = true;
    // No drawing backend at all (logic tests); screenshots then fail.
    bool noVideo = false;
    bool mute = false;
    int windowWidth = 854;
    int windowHeight = 480;
    bool fullscreen = false;
    // Windowed frames drawn a second: kDisplayRate follows the display (with vsync), 0 draws as
    // fast as the machine can (no vsync), N paces drawing to N a second. Game time does not
    // follow: logic frames stay 1/60 s each and run as real time makes them due.
    static constexpr int kDisplayRate = -1;
    int fps = kDisplayRate;
    // Folder of the settings file and log; empty: the per-user data folder.
    std::string dataDir;
    // Settings kept in memory only (tests).
    bool memorySettings = false;
    uint64_t seed = 0x7a11;
};

class Engine {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    World& world() { return world_; }
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    Renderer& renderer() { return *renderer_; }
    Audio& audio() { return *audio_; }
    SettingsStore& settings() { return *settings_; }
    const EngineConfig& config() const { return config_; }
    // The folder where the settings file, the log and saved pictures live.
    const std::string& dataDir() const { return dataDir_; }

    // Why the engine cannot run as asked (no display for a window), in one line; empty when it can.
    const std::string& startFailure() const;

    // The object a press at this screen point goes to: the nearest collider that the top-most
    // camera under the point finds (cameras that find none let the press through). Null if none.
    GameObject* PressTarget(Vec2 screen) const;
    // The object that got the pointer's press, until its release; null when the press reached
    // none. For behaviours that read the pointer themselves: it still names a button that
    // switched its collider off on the press.
    GameObject* pressedObject() const { return pressed_.lock().get(); }

    void RunFrame();
    void RunFrames(long long n);
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    // Writes the last drawn frame as PNG; false (and an error line) when it cannot.
    bool SaveScreenshot(const std::string& path);
    // One logic frame of a run. Headless, at once. In a window, once real time has made it due
    // (1/60 s after the last), drawing meanwhile at the chosen rate; after a stall it starts
    // again from now rather than racing to catch up.
    void RunPacedFrame();
    // As EngineConfig::fps; a window switches vsync to match.
    void SetFrameRate(int fps);
    // Frames drawn (headless: run) so far, and how long they took.
    const FrameStats& frameStats() const { return stats_; }

  private:
    void DispatchPointer();
    EngineConfig config_;
    std::string dataDir_;
    World world_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    void Draw();
    bool quit_ = false;
    bool drawInFrame_ = true;  // RunFrame draws; paced runs draw at their own rate
    double drawInterval_ = 0;  // seconds between draws; 0: as fast as vsync (or the machine) allows
    double nextLogic_ = -1;
    double nextDraw_ = 0;
    FrameStats stats_;
    std::weak_ptr<GameObject> pressed_;  // the object that got the pointer down
};

}  // namespace tf
