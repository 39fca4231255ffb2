/*
 * Finds touch points by asking the live cameras, and hands finished scripts to the current input,
 * if there is one. A caller that must tell a miss from a real corner needs the optional versions.
 */
#include "app/autoplay_screen.h"

#include "platform/core/camera.h"
#include "platform/core/layers.h"
#include "platform/input/input.h"

namespace tf::app {

std::optional<Vec2> ScreenPointOf(const GameObject& obj) {
    const std::vector<Camera*> cameras = Camera::LiveCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {  // the top-most first
        const Camera& c = **it;
        const Vec2 at = c.WorldToScreen(obj.position());
        // Both tests are needed: a camera can contain the point and still not draw the object's
        // layer.
        if ((c.cullingMask & Layers::Bit(obj.layer())) && c.ContainsScreenPoint(at)) return at;
    }
    return std::nullopt;
}

std::optional<Vec2> ScreenPointOfField(const World& w, Vec3 at) {
    const GameObject* o = w.FindWithTag("MainCamera");
    const Camera* c = o ? o->GetComponent<Camera>() : nullptr;
    if (!c) return std::nullopt;
    return c->WorldToScreen(at);
}

Vec2 ScreenOf(const GameObject& obj) {
    return ScreenPointOf(obj).value_or(Vec2{});
}

Vec2 ScreenOfField(World& w, Vec3 at) {
    return ScreenPointOfField(w, at).value_or(Vec2{});
}

void PlayScript(const InputScript& script) {
    if (Input* input = Input::Current()) input->SetScript(script);
}

}  // namespace tf::app
