// Which behaviours on a collider's object hear its trigger contacts. A busy fight sends every
// touching pair to both sides each frame, so the list is kept between events instead of being
// sorted out of the object's components every time, and built again as soon as the object's
// components are not the ones it was built from.
//
// It holds the components weakly and only ever reaches one through the object's own list, so a
// component removed or destroyed since can never be reached through it. (A weak reference also
// keeps the component's bookkeeping block allocated, so no newcomer can pass for one it holds.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

class Behaviour;
class Component;
class GameObject;

class TriggerListeners {
    struct Plan {
        std::vector<std::weak_ptr<Component>> components;  // the object's, in order
        std::vector<uint32_t> behaviours;                  // places of the behaviours among them
        bool Matches(const GameObject& obj) const;
        void Build(const GameObject& obj);
    };

  public:
    TriggerListeners() = default;
    // A copied collider builds its own, for its own object.
    TriggerListeners(const TriggerListeners&) {}
    TriggerListeners& operator=(const TriggerListeners&) = delete;

    // The behaviours on `obj` when one trigger event starts, for the length of that event.
    // Its handlers may add or remove components, or send the same collider another event
    // (which then sorts the object's components out for itself, leaving this list alone).
    class Event {
      public:
        Event(TriggerListeners& cache, const GameObject& obj);
        ~Event();
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;

        size_t size() const { return plan_->behaviours.size(); }
        // The i-th of them if it is still on the object, else nullptr. Only while the object
        // exists; the first call trusts the check made when the event began, so nothing may
        // touch the object's components in between.
        Behaviour* Get(size_t i) const;

      private:
        TriggerListeners* borrowed_ = nullptr;  // the cache whose list this uses, if any
        mutable bool checked_ = true;           // no handler has run since the list was checked
        const GameObject& obj_;
        Plan own_;  // the list, when the cache was already in use
        const Plan* plan_;
    };

  private:
    Plan plan_;
    bool inUse_ = false;
};

}  // namespace tf
