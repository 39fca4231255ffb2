/*
 * Walks the scene tree from its roots, gathers enabled cameras, then sorts them by depth with the
 * serial breaking ties.
 */
#include "platform/render/camera_list.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/world.h"

namespace tf {

namespace {
void Walk(const GameObject& obj, std::vector<const Camera*>& out) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!obj.activeInHierarchy()) return;
    for (const auto& c : obj.components())
        if (auto cam = dynamic_cast<const Camera*>(c.get()); cam && cam->enabled()) out.push_back(cam);
    for (const auto& child : obj.children()) Walk(*child, out);
}
}  // namespace

void CollectCameras(const World& world, std::vector<const Camera*>& out) {
    // Clearing keeps the capacity, so a caller can reuse one vector each frame.
    out.clear();
    for (const auto& root : world.roots()) Walk(*root, out);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->Serial() < b->Serial();
    });
}

}  // namespace tf
