// One frame's drawables in drawing order, shared by every camera of the frame.
#pragma once

#include <memory>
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
        const Drawable* drawable;  // kept alive by the snapshot for the frame
    };
    // Takes the live drawables and sorts them: sortingOrder, then farther z first, then older first.
    void Build(LiveList<Drawable>& live);
    const std::vector<Item>& items() const { return items_; }
    void Release();  // lets go of the frame's drawables

  private:
    std::vector<std::shared_ptr<Drawable>> live_;
    std::vector<Item> items_;
};

}  // namespace tf
