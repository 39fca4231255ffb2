#include "platform/engine.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/settings/settings_store.h"

namespace tf {

namespace {
Engine* g_engine = nullptr;

// A failed folder creation is only logged, and the path is still returned. The result ends in a
// slash because callers append file names directly: "saves" becomes "saves/", giving
// "saves/settings.db".
std::string PrepareDataDir(const std::string& wanted) {
    if (wanted.empty()) return DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(wanted, ec);
    if (ec) log::Error("cannot create the data folder " + wanted + ": " + ec.message());
    return wanted.back() == '/' ? wanted : wanted + "/";
}

RendererConfig RendererConfigFor(const EngineConfig& c) {
    RendererConfig r;
    r.mode = c.noVideo ? RendererConfig::Mode::None
                       : (c.headless ? RendererConfig::Mode::Headless : RendererConfig::Mode::Window);
    r.width = c.windowWidth;
    r.height = c.windowHeight;
    r.fullscreen = c.fullscreen;
    r.vsync = c.fps == EngineConfig::kDisplayRate;
    return r;
}
}  // namespace

Engine& Engine::Current() {
    // Needs a live engine, as the pointer is dereferenced unchecked; CurrentOrNull suits code that
    // may run outside its lifetime.
    return *g_engine;
}
Engine* Engine::CurrentOrNull() {
    return g_engine;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    g_engine = this;
    SetCurrentWorld(&world_);
    world_.random().Seed(config_.seed);
    if (config_.memorySettings) {
        settings_ = MakeMemorySettings();
    } else {
        dataDir_ = PrepareDataDir(config_.dataDir);
        log::SetFile(dataDir_ + "tallowfort.log");
        settings_ = OpenFileSettings(dataDir_ + "settings.db");
    }
    SettingsStore::SetCurrent(settings_.get());
    input_ = std::make_unique<Input>();
    physics_ = std::make_unique<Physics>(world_);
    renderer_ = std::make_unique<Renderer>(world_, RendererConfigFor(config_));
    // Nobody hears a headless run, and a machine without sound would only complain about it.
    audio_ = std::make_unique<Audio>(config_.mute || config_.headless || !startFailure().empty());
    if (startFailure().empty())
        log::Record("video: " + renderer_->description() + "; audio: " + audio_->driver() +
                    (config_.mute        ? " (--mute)"
                     : config_.headless  ? " (headless)"
                     : audio_->audible() ? ""
                                         : " (no audio device)"));
}

const std::string& Engine::startFailure() const {
    return renderer_->windowFailure();
}

Engine::~Engine() {
    // Objects first, while the services they registered with still exist.
    world_.Clear();
    // Flushed after Clear, so settings written while objects are torn down are still committed.
    settings_->Flush();
    audio_.reset();
    renderer_.reset();
    physics_.reset();
    input_.reset();
    SettingsStore::SetCurrent(nullptr);
    settings_.reset();
    if (!config_.memorySettings) log::SetFile("");
    if (g_engine == this) g_engine = nullptr;
}

void Engine::RunFrame() {
    world_.BeginFrame(GameTime::kFrameSeconds);
    const GameTime& t = world_.time();

    std::vector<PlatformEvent> events;
    renderer_->PollEvents(events);
    input_->BeginFrame(t.frameCount(), events);
    for (const PlatformEvent& e : input_->events()) {
        switch (e.type) {
            case PlatformEvent::Type::AppPause:
                world_.BroadcastApplicationPause(true);
                break;
            case PlatformEvent::Type::AppResume:
                world_.BroadcastApplicationPause(false);
                break;
            case PlatformEvent::Type::FocusLost:
                world_.BroadcastApplicationFocus(false);
                break;
            case PlatformEvent::Type::FocusGained:
                world_.BroadcastApplicationFocus(true);
                break;
            case PlatformEvent::Type::Quit:
                quit_ = true;
                break;
            default:
                break;
        }
    }
    // Here rather than in the window's events, so that a script's F11 does it too.
    if (input_->GetKeyDown("F11")) renderer_->ToggleFullscreen();
    DispatchPointer();

    world_.RunStartsAndUpdates();
    world_.RunScheduledCalls();
    world_.ResumeSequences();
    physics_->Step(t.deltaTime());
    renderer_->Animate(t.deltaTime(), t.unscaledDeltaTime());
    audio_->Update(t.unscaledDeltaTime());
    if (drawInFrame_) Draw();
    world_.ResumeEndOfFrame();
    settings_->Flush();
    trace::Flush();
    world_.EndFrame();
}

void Engine::RunFrames(long long n) {
    for (long long i = 0; i < n && !quit_; ++i) RunFrame();
}

namespace {
void SendToBehaviours(GameObject& obj, bool down) {
    // Iterates over a copy that shares ownership, so a handler may add or remove components
    // without breaking the loop. The active check runs just before each call and sees changes made
    // by earlier handlers.
    for (auto& c : std::vector<std::shared_ptr<Component>>(obj.components())) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->IsActiveAndEnabled()) continue;
        if (down)
            b->OnPointerDown();
        else
            b->OnPointerUp();
    }
}
}  // namespace

GameObject* Engine::PressTarget(Vec2 screen) const {
    std::vector<Camera*> cams = Camera::LiveCameras();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {  // the top-most first
        Camera* cam = *it;
        if (!cam->ContainsScreenPoint(screen)) continue;
        if (Collider2D* hit = physics_->Pick(*cam, screen)) return hit->gameObject();
    }
    return nullptr;
}

// Taps on an object's own collider go to the press target; the release goes to whatever got
// the press, wherever the pointer is then.
void Engine::DispatchPointer() {
    if (input_->GetMouseButtonDown()) {
        if (GameObject* obj = PressTarget(input_->mousePosition())) {
            pressed_ = std::static_pointer_cast<GameObject>(obj->shared_from_this());
            SendToBehaviours(*obj, true);
        }
    }
    if (input_->GetMouseButtonUp()) {
        if (auto obj = pressed_.lock(); obj && obj->activeInHierarchy()) SendToBehaviours(*obj, false);
        pressed_.reset();
    }
}

bool Engine::SaveScreenshot(const std::string& path) {
    return renderer_->SavePng(path);
}

namespace {
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

void Engine::Draw() {
    if (!renderer_->windowed()) {
        stats_.FrameStarted(Now());  // headless: the frame as a whole
        return;
    }
    const double now = Now();
    stats_.FrameStarted(now);
    renderer_->Render();
    nextDraw_ = std::max(nextDraw_ + drawInterval_, now);
}

void Engine::SetFrameRate(int fps) {
    config_.fps = fps;
    const int display = renderer_->displayRefreshRate();
    const bool vsync = fps == EngineConfig::kDisplayRate || fps == display;
    renderer_->SetVsync(vsync);
    // Vsync paces drawing where the driver honours it; the interval keeps that pace where it
    // does not (a virtual display, some software renderers).
    drawInterval_ = fps == 0 ? 0 : 1.0 / (fps > 0 ? fps : display);
}

void Engine::RunPacedFrame() {
    if (!renderer_->windowed()) return RunFrame();
    double now = Now();
    if (nextLogic_ < 0) {
        nextLogic_ = now;
        SetFrameRate(config_.fps);
    }
    // Until the logic frame is due the picture is drawn again at the display's pace (a display
    // faster than 60 Hz is then served on time), or the time is slept away.
    // A draw due within this of a logic frame goes with it.
    constexpr double kSlack = 0.002;
    while (now < nextLogic_) {
        if (now + kSlack >= nextDraw_) {
            Draw();
        } else {
            const double wait = std::min(nextLogic_, nextDraw_) - now;
            if (wait > 0.001) SDL_Delay(static_cast<uint32_t>(wait * 1000));
        }
        now = Now();
    }
    drawInFrame_ = now + kSlack >= nextDraw_;
    RunFrame();
    drawInFrame_ = true;
    constexpr double kStall = 0.1;
    nextLogic_ = std::max(nextLogic_ + GameTime::kFrameSeconds, Now() - kStall);
}

}  // namespace tf
