#include "platform/render/renderer.h"

#include <SDL_image.h>

#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "platform/render/draw_queue.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_painter.h"
#include "platform/render/sdl_draw_target.h"
#include "platform/render/trail_renderer.h"
#include "platform/render/video.h"
#include "platform/render/window_events.h"

namespace tf {

namespace {
// Renderers alive, oldest first; the newest is the current one.
std::vector<Renderer*>& Alive() {
    // A function-local static is built on first use, so it does not depend on the initialisation
    // order of other globals.
    static std::vector<Renderer*> alive;
    return alive;
}
}  // namespace

RenderRegistry* CurrentRenderRegistry() {
    Renderer* r = Renderer::Current();
    return r ? &r->registry() : nullptr;
}

// Everything that needs SDL; absent in Mode::None.
struct Renderer::Backend {
    std::unique_ptr<Video> video;
    // Declared after the video, so destroyed first: textures before their SDL renderer.
    std::unique_ptr<SdlDrawTarget> target;
    WindowEvents events;
    DrawQueue queue;
};

Renderer::Renderer(World& world, RendererConfig config)
    : world_(world), config_(std::move(config)), mode_(config_.mode) {
    Alive().push_back(this);
    Adopt();
    if (mode_ == RendererConfig::Mode::None) return;
    std::unique_ptr<Video> video = mode_ == RendererConfig::Mode::Window
                                       ? Video::OpenWindow(config_, windowFailure_)
                                       : Video::OpenSurface(config_.width, config_.height);
    if (!video) {
        mode_ = RendererConfig::Mode::None;
        return;
    }
    description_ = video->description();
    IMG_Init(IMG_INIT_PNG);
    backend_ = std::make_unique<Backend>();
    backend_->target = std::make_unique<SdlDrawTarget>(video->renderer());
    backend_->video = std::move(video);
}

Renderer::~Renderer() {
    // Removed by value, since renderers may die in another order than they were made; if this was
    // the newest, the next newest becomes current.
    std::erase(Alive(), this);
}

Renderer* Renderer::Current() {
    return Alive().empty() ? nullptr : Alive().back();
}

void Renderer::Adopt() {
    // A lambda has no name for itself, so it is handed itself as `self` to recurse. An inactive
    // object ends the walk for its whole subtree.
    auto walk = [&](auto&& self, const GameObject& obj) -> void {
        if (!obj.activeInHierarchy()) return;
        for (const auto& c : obj.components()) {
            if (!c->IsActiveAndEnabled()) continue;
            // Separate tests rather than else-ifs: a component that is both a Drawable and, say, a
            // ParticleSystem must be on both lists.
            if (auto* d = dynamic_cast<Drawable*>(c.get())) registry_.drawables.Add(*d);
            if (auto* a = dynamic_cast<Animator*>(c.get())) registry_.animators.Add(*a);
            if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) registry_.particles.Add(*p);
            if (auto* t = dynamic_cast<TrailRenderer*>(c.get())) registry_.trails.Add(*t);
        }
        for (const auto& child : obj.children()) self(self, *child);
    };
    for (const auto& root : world_.roots()) walk(walk, *root);
}

void Renderer::PollEvents(std::vector<PlatformEvent>& out) {
    if (backend_ && backend_->video->window()) backend_->events.Poll(*backend_->video, out);
}

void Renderer::Animate(float dt, float realDt) {
    // Animators first so that particles and trails follow this frame's poses.
    registry_.animators.ForEach([&](Animator& a) {
        if (!a.IsActiveAndEnabled()) return;
        ComponentCall call(a);  // its events may remove it
        a.Advance(dt, realDt);
    });
    registry_.particles.ForEach([&](ParticleSystem& p) {
        if (p.IsActiveAndEnabled()) p.Step(dt);
    });
    registry_.trails.ForEach([&](TrailRenderer& t) {
        if (t.IsActiveAndEnabled()) t.Advance(dt);
    });
}

void Renderer::DrawFrame() {
    Backend& b = *backend_;
    b.target->BeginFrame(b.video->letterbox());
    b.queue.Build(registry_.drawables);
    PaintAheadOnNewScene(b.queue);
    for (const Camera* cam : Camera::LiveCameras()) {
        b.target->BeginCamera(*cam);
        for (const DrawQueue::Item& item : b.queue.items())
            if (cam->cullingMask & item.layer) item.drawable->Draw(*b.target);
        b.target->EndCamera();
    }
    b.queue.Release();
    b.target->EndFrame();
}

// A scene's first frame shows many pictures nobody has painted yet: they are painted together,
// on every core, rather than one after another as the frame reaches them. Later ones (a panel
// opened, an effect's first puff) are painted when first drawn.
void Renderer::PaintAheadOnNewScene(const DrawQueue& queue) {
    const bool fresh = world_.activeScene() != paintedScene_ || world_.sceneTime() < paintedSceneTime_;
    paintedScene_ = world_.activeScene();
    paintedSceneTime_ = world_.sceneTime();
    if (fresh) PaintTogether(WaitingPictures(queue));
}

void Renderer::Render() {
    // Off screen nobody sees a frame until it is saved, so headless runs draw only then.
    if (!windowed()) return;
    DrawFrame();
    backend_->video->Present();
}

bool Renderer::SavePng(const std::string& path) {
    if (!backend_) {
        log::Error("cannot save \"" + path + "\": nothing is drawn (no video)");
        return false;
    }
    // The frame as it stands now (a shown window frame is gone from the back buffer).
    DrawFrame();
    return backend_->video->SavePng(path);
}

void Renderer::ToggleFullscreen() {
    if (backend_) backend_->video->ToggleFullscreen();
}

std::string Renderer::drawing() const {
    return backend_ ? backend_->video->drawing() : "none";
}

bool Renderer::windowed() const {
    return backend_ && backend_->video->window();
}

int Renderer::displayRefreshRate() const {
    return windowed() ? backend_->video->RefreshRate() : 60;
}

void Renderer::SetVsync(bool on) {
    if (windowed()) backend_->video->SetVsync(on);
}

Vec2 Renderer::windowSize() const {
    if (!backend_) return {static_cast<float>(config_.width), static_cast<float>(config_.height)};
    return {static_cast<float>(backend_->video->width()), static_cast<float>(backend_->video->height())};
}

}  // namespace tf
