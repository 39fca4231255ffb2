// The renderer's lists of live drawn and animated components. Components put themselves on
// and off these lists from OnLiveChanged; the lists hold weak references, so a component
// destroyed without saying goodbye simply drops off.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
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
    // Joins as the newest member (again, if it already was one).
    void Add(T& item) {
        auto shared = std::static_pointer_cast<T>(item.weak_from_this().lock());
        if (!shared) return;  // not owned by an object: nothing can keep track of it
        Remove(item);
        index_[&item] = entries_.size();
        entries_.push_back({&item, shared});
    }
    void Remove(const T& item) {
        auto it = index_.find(&item);
        if (it == index_.end()) return;
        Entry& e = entries_[it->second];
        index_.erase(it);
        ++left_;
        // A pass under way still reaches it, as the members it started with.
        if (passes_ == 0)
            e = {};
        else
            e.left = true;
        CompactIfSparse();
    }
    // A member with nothing to do rests: passes skip it, without so much as looking at it,
    // until it says otherwise. It keeps its place in the order.
    void SetResting(const T& item, bool resting) {
        if (auto it = index_.find(&item); it != index_.end()) entries_[it->second].resting = resting;
    }
    // Calls fn(T&) for each member there was when the pass began that still exists and is not
    // resting, in the order they went live; whether it is still live is for fn to check. What
    // fn does may add or remove members freely: newcomers wait for the next pass. It touches no
    // reference counts, so a pass over many members costs no atomic operations: nothing that
    // runs on the game's one thread can end a member between the check and the call but the
    // member's own removal, which ComponentCall covers.
    template <class Fn>
    void ForEach(const Fn& fn) {
        ++passes_;
        for (size_t i = 0, n = entries_.size(); i < n; ++i) {
            const Entry& e = entries_[i];
            if (e.key && !e.resting && !e.ref.expired()) fn(*e.key);
        }
        if (--passes_ == 0) {
            for (Entry& e : entries_)
                if (e.left) e = {};
            CompactIfSparse();
        }
    }
    size_t size() const { return index_.size(); }
    bool Contains(const T& item) const {
        auto it = index_.find(&item);
        return it != index_.end() && !entries_[it->second].ref.expired();
    }

  private:
    struct Entry {
        T* key = nullptr;  // followed only while `ref` says it still exists
        std::weak_ptr<T> ref;
        bool left = false;  // removed during a pass; cleared when the pass ends
        bool resting = false;
    };
    // Drops the places members left once they outnumber the members, never during a pass.
    void CompactIfSparse() {
        if (passes_ != 0 || left_ * 2 <= entries_.size()) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.key || e.ref.expired(); });
        index_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].key] = i;
        left_ = 0;
    }

    std::vector<Entry> entries_;
    std::unordered_map<const T*, size_t> index_;  // the members' places in `entries_`
    size_t left_ = 0;                             // places left empty since the last compaction
    int passes_ = 0;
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
