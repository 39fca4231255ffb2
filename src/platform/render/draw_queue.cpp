#include "platform/render/draw_queue.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/drawable.h"

namespace tf {

void DrawQueue::Build(LiveList<Drawable>& live) {
    items_.clear();
    live.ForEach([&](const Drawable& d) {
        const GameObject* obj = d.gameObject();
        if (!obj || !d.IsActiveAndEnabled()) return;
        float z = obj->position().z;
        // A z that is not a number would break the ordering; it draws as z = 0.
        items_.push_back(
            {d.sortingOrder, std::isfinite(z) ? z : 0.0f, d.Serial(), Layers::Bit(obj->layer()), &d});
    });
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
}

void DrawQueue::Release() {
    items_.clear();
}

}  // namespace tf
