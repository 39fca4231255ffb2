/*
 * Converts places to screen points and back, so the hand can lie over things drawn by different
 * cameras, with the lowest camera standing in when none sees the object.
 */
#include "tutorial/hand_screen.h"

#include <cmath>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/layers.h"

namespace tf::hand_screen {

namespace {

// Edges count as seen and depth is ignored: a camera at x 10 with a half width of 8 sees x from 2
// to 18.
bool Sees(const Camera& cam, int layer, Vec3 at) {
    if (!(cam.cullingMask & Layers::Bit(layer))) return false;
    const Vec3 c = cam.gameObject()->position();
    const Vec2 half = cam.HalfExtents();
    return std::fabs(at.x - c.x) <= half.x && std::fabs(at.y - c.y) <= half.y;
}

const Camera* TopCameraSeeing(int layer, Vec3 at) {
    const std::vector<Camera*> cameras = Camera::LiveCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (Sees(**it, layer, at)) return *it;
    return nullptr;
}

}  // namespace

Vec2 FieldToScreen(Vec3 world) {
    const std::vector<Camera*> cameras = Camera::LiveCameras();
    return cameras.empty() ? world.xy() : cameras.front()->WorldToScreen(world);
}

Vec2 ScreenOf(const GameObject& o) {
    const Camera* cam = TopCameraSeeing(o.layer(), o.position());
    return cam ? cam->WorldToScreen(o.position()) : FieldToScreen(o.position());
}

Vec3 HandWorld(const Camera* camera, const GameObject& hand, Vec2 screen) {
    if (!camera) return hand.position();
    Vec3 at = camera->ScreenToWorld(screen);
    // The hand keeps its own depth; only x and y come from the screen point.
    at.z = hand.position().z;
    return at;
}

}  // namespace tf::hand_screen
