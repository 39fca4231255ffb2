/*
 * Keeps a list of the live cameras and converts points between screen pixels and world units. A
 * camera joins the list when it goes live and leaves it when it stops being live or is destroyed;
 * drawing order is worked out on a copy at each request. The conversions share one viewport
 * rectangle and one set of half extents, and take only the position of the camera's object into
 * account.
 */
#include "platform/core/camera.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace tf {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cams;
    return cams;
}
void Unregister(Camera* c) {
    std::erase(Registry(), c);
}

struct PixelRect {
    float x, y, w, h;
};
PixelRect Pixels(const Rect& v) {
    return {v.x * Screen::kWidth, v.y * Screen::kHeight, v.w * Screen::kWidth, v.h * Screen::kHeight};
}
}  // namespace

void Camera::OnLiveChanged(bool live) {
    // Removing first means a repeated call cannot list the camera twice.
    Unregister(this);
    if (live) Registry().push_back(this);
}

Camera::~Camera() {
    Unregister(this);
}

std::vector<Camera*> Camera::LiveCameras() {
    std::vector<Camera*> out = Registry();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->Serial() < b->Serial();
    });
    return out;
}

float Camera::aspect() const {
    PixelRect p = Pixels(viewport);
    return p.h > 0 ? p.w / p.h : 1.0f;
}

Vec2 Camera::HalfExtents() const {
    return {orthographicSize * aspect(), orthographicSize};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    PixelRect p = Pixels(viewport);
    Vec2 half = HalfExtents();
    Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
    // Maps the viewport to -1..1: across the full 854 pixels, x = 427 gives 0 and x = 0 gives -1.
    // A viewport without width falls back to the camera's centre.
    float u = p.w > 0 ? (screen.x - p.x) / p.w * 2 - 1 : 0;
    float v = p.h > 0 ? (screen.y - p.y) / p.h * 2 - 1 : 0;
    return {c.x + u * half.x, c.y + v * half.y, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    PixelRect p = Pixels(viewport);
    Vec2 half = HalfExtents();
    Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
    float u = half.x != 0 ? (world.x - c.x) / half.x : 0;
    float v = half.y != 0 ? (world.y - c.y) / half.y : 0;
    return {p.x + (u + 1) * 0.5f * p.w, p.y + (v + 1) * 0.5f * p.h};
}

bool Camera::ContainsScreenPoint(Vec2 s) const {
    PixelRect p = Pixels(viewport);
    return s.x >= p.x && s.x < p.x + p.w && s.y >= p.y && s.y < p.y + p.h;
}

}  // namespace tf
