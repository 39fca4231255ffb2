/*
 * Switches components on and off and gives behaviours named methods and timed work. Sequences and
 * scheduled calls are handed to the world of the behaviour's object, looked up afresh on each
 * request. With no object or no world, scheduling and cancelling do nothing.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace tf {

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Outside a world only the flag changes; live_ stays as it was.
    if (owner_ && owner_->world()) owner_->RefreshActivation();
}

bool Component::IsActiveAndEnabled() const {
    return live_;
}

// A copy starts its own life: it is woken, started and registered afresh.
Behaviour::Behaviour(const Behaviour& o) : Component(o), methods_(o.methods_) {}

Behaviour::~Behaviour() {
    // Otherwise the world's tick list would keep pointing at a destroyed behaviour.
    if (tickedBy_) tickedBy_->ForgetBehaviour(*this);
}

// Searches from the innermost call outwards, since hooks nest: if A's hook triggers B's and B's
// removes A, the match is A's outer call. That call takes over the pointer, leaving `removed`
// empty; on false the caller still holds it.
bool ComponentCall::KeepUntilReturn(std::shared_ptr<Component>& removed) {
    for (ComponentCall* call = innermost_; call; call = call->outer_) {
        if (call->component_ != removed.get()) continue;
        if (!call->kept_) call->kept_ = std::move(removed);
        return true;
    }
    return false;
}

namespace {
World* WorldOf(const Behaviour& b) {
    GameObject* o = b.gameObject();
    return o && o->world() ? o->world() : nullptr;
}
}  // namespace

Coroutine Behaviour::StartCoroutine(Task task) {
    World* w = WorldOf(*this);
    // A world implies an object, so gameObject() is not null in the second test; the message below
    // has to check again. A refused task is destroyed without running a line, as tasks begin
    // suspended.
    if (!w || !gameObject()->activeInHierarchy()) {
        log::Warning("a timed sequence cannot start on the inactive object " +
                     (gameObject() ? gameObject()->name() : std::string("(none)")));
        return {};
    }
    return w->StartSequence(*this, std::move(task));
}

void Behaviour::StopCoroutine(Coroutine& c) {
    c.Stop();
}

void Behaviour::StopAllCoroutines() {
    if (World* w = WorldOf(*this)) w->StopSequencesOf(*this);
}

bool Behaviour::HasMethod(const std::string& name) const {
    return methods_.count(name) != 0;
}

bool Behaviour::CallMethod(const std::string& name) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    auto fn = it->second;  // the method may rebind or remove itself
    fn(*this);
    return true;
}

void Behaviour::Invoke(const std::string& name, float delay) {
    if (World* w = WorldOf(*this)) w->Schedule(*this, name, delay, 0, false);
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float period) {
    if (World* w = WorldOf(*this)) w->Schedule(*this, name, delay, period, true);
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (World* w = WorldOf(*this)) w->CancelScheduled(*this, &name);
}

void Behaviour::CancelInvoke() {
    // Null in place of a name means all of this behaviour's scheduled calls.
    if (World* w = WorldOf(*this)) w->CancelScheduled(*this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    World* w = WorldOf(*this);
    return w && w->IsScheduled(*this, name);
}

}  // namespace tf
