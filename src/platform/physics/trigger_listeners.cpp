/*
 * Remembers an object's component list by ownership, with the places of its behaviours, so
 * repeated trigger events skip the casts. An Event borrows the cached plan, rebuilding it if the
 * components differ, or builds its own when another event holds the cache. Get then turns an index
 * into a behaviour, comparing the plan with the object again once handlers may have run.
 */
#include "platform/physics/trigger_listeners.h"

#include <utility>

#include "platform/core/game_object.h"

namespace tf {

namespace {
// Neither owner ordering before the other means one shared control block; an expired weak
// reference still compares this way, without being locked.
bool Same(const std::shared_ptr<Component>& now, const std::weak_ptr<Component>& seen) {
    return !now.owner_before(seen) && !seen.owner_before(now);
}
}  // namespace

bool TriggerListeners::Plan::Matches(const GameObject& obj) const {
    const auto& now = obj.components();
    if (now.size() != components.size()) return false;
    for (size_t i = 0; i < now.size(); ++i)
        if (!Same(now[i], components[i])) return false;
    return true;
}

void TriggerListeners::Plan::Build(const GameObject& obj) {
    components.clear();
    behaviours.clear();
    const auto& now = obj.components();
    for (size_t i = 0; i < now.size(); ++i) {
        components.push_back(now[i]);
        if (dynamic_cast<const Behaviour*>(now[i].get())) behaviours.push_back(static_cast<uint32_t>(i));
    }
}

TriggerListeners::Event::Event(TriggerListeners& cache, const GameObject& obj) : obj_(obj) {
    if (cache.inUse_) {
        own_.Build(obj);
        plan_ = &own_;
        return;
    }
    borrowed_ = &cache;
    cache.inUse_ = true;
    if (!cache.plan_.Matches(obj)) cache.plan_.Build(obj);
    plan_ = &cache.plan_;
}

TriggerListeners::Event::~Event() {
    // A nested event leaves borrowed_ null, so its end does not release the outer event's claim.
    if (borrowed_) borrowed_->inUse_ = false;
}

Behaviour* TriggerListeners::Event::Get(size_t i) const {
    const uint32_t place = plan_->behaviours[i];
    const auto& now = obj_.components();
    // The same bookkeeping block means the same component, found to be a behaviour when seen.
    if (std::exchange(checked_, false) || plan_->Matches(obj_))
        return static_cast<Behaviour*>(now[place].get());
    // An earlier handler added or removed components: the behaviour counts only if still there.
    const std::weak_ptr<Component>& seen = plan_->components[place];
    for (const auto& c : now)
        if (Same(c, seen)) return static_cast<Behaviour*>(c.get());
    return nullptr;
}

}  // namespace tf
