#include "platform/physics/trigger_contacts.h"

#include <algorithm>
#include <iterator>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace tf {

namespace {
// Checked again before every handler, since an earlier one may have switched either side off.
bool Hears(const Collider2D& c) {
    const GameObject* o = c.gameObject();
    return o && c.enabled() && o->activeInHierarchy() && !o->destroyed();
}

std::weak_ptr<Collider2D> WeakOf(Collider2D& c) {
    return std::static_pointer_cast<Collider2D>(c.shared_from_this());
}
}  // namespace

size_t TriggerContacts::KeyHash::operator()(const Key& k) const {
    return std::hash<uint64_t>{}(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
}

TriggerContacts::Key TriggerContacts::KeyOf(const Collider2D& a, const Collider2D& b) {
    return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial())};
}

// Every behaviour on the object hears it, enabled or not, so one can wake itself on contact.
// An exit still names a partner that has gone off, as long as it is still on its object.
void TriggerContacts::Send(Trigger kind, Collider2D& receiver, Collider2D& other) {
    auto qualifies = [&] {
        return Hears(receiver) && (kind == Trigger::Exit ? other.gameObject() != nullptr : Hears(other));
    };
    if (!qualifies()) return;
    const TriggerListeners::Event listeners(receiver.listeners_, *receiver.gameObject());
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (!qualifies()) return;
        Behaviour* b = listeners.Get(i);
        if (!b) continue;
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

void TriggerContacts::Begin(Collider2D& a, Collider2D& b) {
    auto [it, added] = slotOf_.try_emplace(KeyOf(a, b), 0);
    if (!added) return;
    if (free_.empty()) {
        it->second = static_cast<uint32_t>(pairs_.size());
        pairs_.emplace_back();
    } else {
        it->second = free_.back();
        free_.pop_back();
    }
    const bool aFirst = a.Serial() < b.Serial();
    Pair& p = pairs_[it->second];
    p.key = it->first;
    p.contact = {{WeakOf(aFirst ? a : b), WeakOf(aFirst ? b : a)}, {false, false}};
    p.touching = true;
    begun_.push_back(it->second);
}

void TriggerContacts::End(Collider2D& a, Collider2D& b) {
    auto it = slotOf_.find(KeyOf(a, b));
    if (it == slotOf_.end()) return;
    Pair& p = pairs_[it->second];
    p.touching = false;
    if (p.contact.told[0] || p.contact.told[1]) ended_.push_back({p.key, std::move(p.contact)});
    // Not reused yet: the dispatch under way, if any, may still come to this slot.
    released_.push_back(it->second);
    slotOf_.erase(it);
}

void TriggerContacts::SendExits(const Contact& c) {
    // Strong references for the length of the handlers: one may remove the other's collider.
    std::shared_ptr<Collider2D> sides[2] = {c.side[0].lock(), c.side[1].lock()};
    if (!sides[0] || !sides[1]) return;
    for (int s = 0; s < 2; ++s)
        if (c.told[s]) Send(Trigger::Exit, *sides[s], *sides[1 - s]);
}

void TriggerContacts::SendEnterOrStay(uint32_t slot) {
    if (!pairs_[slot].touching) return;
    // Strong references for both sides' handlers: one may remove the other's collider.
    std::shared_ptr<Collider2D> sides[2] = {pairs_[slot].contact.side[0].lock(),
                                            pairs_[slot].contact.side[1].lock()};
    if (!sides[0] || !sides[1]) return;
    for (int s = 0; s < 2; ++s) {
        // The slot is not reused while dispatching, so it still holds this pair, or has ended.
        Pair& p = pairs_[slot];
        if (!p.touching) return;  // the first side's handlers ended it
        Collider2D& receiver = *sides[s];
        Collider2D& other = *sides[1 - s];
        if (!Hears(receiver) || !Hears(other)) continue;
        const Trigger kind = p.contact.told[s] ? Trigger::Stay : Trigger::Enter;
        // Marked before the handlers run, so an exit they cause reaches this side too.
        p.contact.told[s] = true;
        Send(kind, receiver, other);
    }
}

void TriggerContacts::Reorder() {
    auto gone = [this](uint32_t slot) { return !pairs_[slot].touching; };
    auto byKey = [this](uint32_t a, uint32_t b) { return pairs_[a].key < pairs_[b].key; };
    std::erase_if(order_, gone);
    std::erase_if(begun_, gone);
    if (!begun_.empty()) {
        std::sort(begun_.begin(), begun_.end(), byKey);
        merged_.clear();
        std::merge(order_.begin(), order_.end(), begun_.begin(), begun_.end(), std::back_inserter(merged_),
                   byKey);
        std::swap(order_, merged_);
        begun_.clear();
    }
    free_.insert(free_.end(), released_.begin(), released_.end());
    released_.clear();
}

void TriggerContacts::Dispatch() {
    Reorder();
    std::vector<Ended> ended = std::move(ended_);
    ended_.clear();
    std::stable_sort(ended.begin(), ended.end(),
                     [](const Ended& a, const Ended& b) { return a.key < b.key; });
    // One pass in pair order; a pair that ended and began again exits before it re-enters.
    // Handlers may end pairs but never begin one, so `order_` holds still meanwhile.
    size_t e = 0, l = 0;
    while (e < ended.size() || l < order_.size()) {
        if (l == order_.size() || (e < ended.size() && !(pairs_[order_[l]].key < ended[e].key)))
            SendExits(ended[e++].contact);
        else
            SendEnterOrStay(order_[l++]);
    }
}

std::vector<TriggerContacts::Ended> TriggerContacts::TakeEndedWith(const Collider2D& c) {
    // Its body is gone, and Box2D ended each of its touching contacts on the way, so its pairs
    // are all among the ended ones by now.
    const uint64_t serial = c.Serial();
    auto mine = std::stable_partition(ended_.begin(), ended_.end(), [serial](const Ended& e) {
        return e.key.low != serial && e.key.high != serial;
    });
    std::vector<Ended> out(std::make_move_iterator(mine), std::make_move_iterator(ended_.end()));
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
