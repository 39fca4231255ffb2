#include "platform/physics/trigger_contacts.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace tf {

namespace {
enum class Trigger { Enter, Stay, Exit };

// Checked again before every handler, since an earlier one may have switched either side off.
bool Hears(const Collider2D& c) {
    const GameObject* o = c.gameObject();
    return o && c.enabled() && o->activeInHierarchy() && !o->destroyed();
}

// An exit still names a partner that has gone off, as long as it is still on its object.
bool Qualifies(Trigger kind, const Collider2D& receiver, const Collider2D& other) {
    return Hears(receiver) && (kind == Trigger::Exit ? other.gameObject() != nullptr : Hears(other));
}

// Every behaviour on the object hears it, enabled or not, so one can wake itself on contact.
void Send(Trigger kind, Collider2D& receiver, Collider2D& other) {
    if (!Qualifies(kind, receiver, other)) return;
    const GameObject* obj = receiver.gameObject();
    const std::vector<std::shared_ptr<Component>> comps = obj->components();
    for (const auto& c : comps) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || b->gameObject() != obj || !Qualifies(kind, receiver, other)) continue;
        switch (kind) {
            case Trigger::Enter:
                b->OnTriggerEnter2D(other);
                break;
            case Trigger::Stay:
                b->OnTriggerStay2D(other);
                break;
            case Trigger::Exit:
                b->OnTriggerExit2D(other);
                break;
        }
    }
}

std::weak_ptr<Collider2D> WeakOf(Collider2D& c) {
    return std::static_pointer_cast<Collider2D>(c.shared_from_this());
}
}  // namespace

TriggerContacts::Key TriggerContacts::KeyOf(const Collider2D& a, const Collider2D& b) {
    return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial())};
}

void TriggerContacts::Begin(Collider2D& a, Collider2D& b) {
    const bool aFirst = a.Serial() < b.Serial();
    Contact c;
    c.side[0] = WeakOf(aFirst ? a : b);
    c.side[1] = WeakOf(aFirst ? b : a);
    touching_.try_emplace(KeyOf(a, b), std::move(c));
}

void TriggerContacts::End(Collider2D& a, Collider2D& b) {
    auto it = touching_.find(KeyOf(a, b));
    if (it == touching_.end()) return;
    if (it->second.told[0] || it->second.told[1]) ended_.push_back({it->first, it->second});
    touching_.erase(it);
}

void TriggerContacts::SendExits(const Contact& c) {
    // Strong references for the length of the handlers: one may remove the other's collider.
    std::shared_ptr<Collider2D> sides[2] = {c.side[0].lock(), c.side[1].lock()};
    if (!sides[0] || !sides[1]) return;
    for (int s = 0; s < 2; ++s)
        if (c.told[s]) Send(Trigger::Exit, *sides[s], *sides[1 - s]);
}

void TriggerContacts::SendEnterOrStay(const Key& key) {
    for (int s = 0; s < 2; ++s) {
        auto it = touching_.find(key);  // looked up again: the first side's handlers may end it
        if (it == touching_.end()) return;
        std::shared_ptr<Collider2D> receiver = it->second.side[s].lock();
        std::shared_ptr<Collider2D> other = it->second.side[1 - s].lock();
        if (!receiver || !other || !Qualifies(Trigger::Enter, *receiver, *other)) continue;
        Trigger kind = it->second.told[s] ? Trigger::Stay : Trigger::Enter;
        // Marked before the handlers run, so an exit they cause reaches this side too.
        it->second.told[s] = true;
        Send(kind, *receiver, *other);
    }
}

void TriggerContacts::Dispatch() {
    std::vector<Ended> ended = std::move(ended_);
    ended_.clear();
    std::stable_sort(ended.begin(), ended.end(),
                     [](const Ended& a, const Ended& b) { return a.key < b.key; });
    std::vector<Key> live;
    live.reserve(touching_.size());
    for (const auto& [key, contact] : touching_) live.push_back(key);
    // One pass in pair order; a pair that ended and began again exits before it re-enters.
    size_t e = 0, l = 0;
    while (e < ended.size() || l < live.size()) {
        if (l == live.size() || (e < ended.size() && !(live[l] < ended[e].key)))
            SendExits(ended[e++].contact);
        else
            SendEnterOrStay(live[l++]);
    }
}

std::vector<TriggerContacts::Ended> TriggerContacts::TakeEndedWith(const Collider2D& c) {
    const uint64_t serial = c.Serial();
    auto involves = [serial](const Key& k) { return k.low == serial || k.high == serial; };
    std::vector<Ended> out;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (involves(it->first)) {
            out.push_back({it->first, it->second});
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    auto mine =
        std::stable_partition(ended_.begin(), ended_.end(), [&](const Ended& e) { return !involves(e.key); });
    out.insert(out.end(), mine, ended_.end());
    ended_.erase(mine, ended_.end());
    std::stable_sort(out.begin(), out.end(), [](const Ended& a, const Ended& b) { return a.key < b.key; });
    return out;
}

void TriggerContacts::SwitchOff(Collider2D& leaving) {
    // The leaving side no longer hears anything, so only its partners get these.
    for (const Ended& e : TakeEndedWith(leaving)) SendExits(e.contact);
}

void TriggerContacts::Drop(const Collider2D& gone) {
    TakeEndedWith(gone);
}

}  // namespace tf
