#include "app/autoplay_screen.h"

#include "platform/core/camera.h"

namespace tf::app {

namespace {

const Camera* CameraNamed(World& w, const char* name) {
    GameObject* o = w.Find(name);
    return o ? o->GetComponent<Camera>() : nullptr;
}

}  // namespace

Vec2 ScreenOfField(World& w, Vec3 at) {
    const Camera* c = CameraNamed(w, "Main Camera");
    return c ? c->WorldToScreen(at) : Vec2{};
}

Vec2 ScreenOfUi(World& w, const GameObject& obj) {
    const Camera* best = nullptr;
    for (const char* name : {"cameraButtonFireCreacker1", "cameraButtonFireCreacker"}) {
        const Camera* c = CameraNamed(w, name);
        if (c && (!best || Distance2D(c->gameObject()->position(), obj.position()) <
                               Distance2D(best->gameObject()->position(), obj.position())))
            best = c;
    }
    return best ? best->WorldToScreen(obj.position()) : Vec2{};
}

}  // namespace tf::app
