// The renderer's lists of live drawn and animated components. Components put themselves on
// and off these lists from OnLiveChanged; the lists hold weak references, so a component
// destroyed without saying goodbye simply drops off.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace tf {

class Animator;
class Drawable;
class ParticleSystem;
class TrailRenderer;

template <class T>
class LiveList {
  public:
    void Set(T& item, bool live) { live ? Add(item) : Remove(item); }
    void Add(T& item) {
        auto shared = std::static_pointer_cast<T>(item.weak_from_this().lock());
        if (!shared) return;  // not owned by an object: nothing can keep track of it
        Remove(item);
        entries_.push_back({&item, shared});
    }
    void Remove(const T& item) {
        std::erase_if(entries_, [&](const Entry& e) { return e.key == &item; });
    }
    // The live members in the order they went live. A copy, so what runs for them may
    // register or unregister others freely.
    void Snapshot(std::vector<std::shared_ptr<T>>& out) {
        out.clear();
        std::erase_if(entries_, [](const Entry& e) { return e.ref.expired(); });
        for (auto& e : entries_)
            if (auto s = e.ref.lock()) out.push_back(std::move(s));
    }
    size_t size() const { return entries_.size(); }
    bool Contains(const T& item) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.key == &item && !e.ref.expired(); });
    }

  private:
    struct Entry {
        const T* key;  // compared only, never followed: `ref` says whether it still exists
        std::weak_ptr<T> ref;
    };
    std::vector<Entry> entries_;
};

struct RenderRegistry {
    LiveList<Drawable> drawables;
    LiveList<Animator> animators;
    LiveList<ParticleSystem> particles;
    LiveList<TrailRenderer> trails;
};

// The lists of the current renderer; nullptr when there is none.
RenderRegistry* CurrentRenderRegistry();

}  // namespace tf
