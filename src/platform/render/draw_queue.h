// One frame's drawables in drawing order, shared by every camera of the frame.
#pragma once

#include <vector>

#include "platform/core/layers.h"
#include "platform/render/render_registry.h"

namespace tf {

class Drawable;

class DrawQueue {
  public:
    struct Item {
        int order;
        float z;
        uint64_t serial;
        LayerMask layer;
        // Drawing runs no game code, so nothing can end it while the frame is drawn.
        const Drawable* drawable;
    };
    // Takes the live drawables and sorts them: sortingOrder, then farther z first, then older first.
    void Build(LiveList<Drawable>& live);
    const std::vector<Item>& items() const { return items_; }
    void Release();  // lets go of the frame's drawables

  private:
    std::vector<Item> items_;
};

}  // namespace tf
