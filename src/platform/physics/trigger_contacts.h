// Which colliders overlap and which trigger events each side is owed. Box2D reports where
// contacts begin and end; this turns that into enter / stay / exit on behaviours, in the
// order of the pairs' creation serials, surviving handlers that switch off or destroy things.
//
// Each side of a pair hears an enter before any stay, and an exit only if it heard the enter.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tf {

class Collider2D;

class TriggerContacts {
  public:
    // From Box2D's contact callbacks. A begin only comes while the world steps; an end may
    // come outside a step too (a fixture or body removed, even by a handler mid-dispatch).
    void Begin(Collider2D& a, Collider2D& b);
    void End(Collider2D& a, Collider2D& b);
    // After a step: exits owed since the last one, then enter or stay for every overlapping pair.
    void Dispatch();
    // A collider going off, its body already gone: the partners that heard of its pairs get
    // their exit before this returns, while the leaving collider is still whole.
    void SwitchOff(Collider2D& leaving);
    // A collider dropped without going off (teardown): its pairs end without events.
    void Drop(const Collider2D& gone);

  private:
    enum class Trigger { Enter, Stay, Exit };
    struct Key {
        uint64_t low, high;
        auto operator<=>(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    // Side 0 is the collider with the lower serial.
    struct Contact {
        std::weak_ptr<Collider2D> side[2];
        bool told[2] = {false, false};
    };
    // A touching pair, in a slot that stays put while handlers run.
    struct Pair {
        Key key{};
        Contact contact;
        bool touching = false;
    };
    struct Ended {
        Key key;
        Contact contact;
    };
    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    static void Send(Trigger kind, Collider2D& receiver, Collider2D& other);
    static void SendExits(const Contact& c);
    void SendEnterOrStay(uint32_t slot);
    // Brings `order_` up to date: pairs begun since join it, ended ones leave it.
    void Reorder();
    std::vector<Ended> TakeEndedWith(const Collider2D& c);

    std::vector<Pair> pairs_;
    std::unordered_map<Key, uint32_t, KeyHash> slotOf_;  // the touching pairs' slots
    // The slots of the pairs touching at the last dispatch, by key; some may have ended since.
    std::vector<uint32_t> order_;
    std::vector<uint32_t> begun_;     // slots of pairs begun since the last dispatch
    std::vector<uint32_t> released_;  // ended since: free once no longer in `order_` or `begun_`
    std::vector<uint32_t> free_;
    std::vector<uint32_t> merged_;  // scratch for Reorder
    std::vector<Ended> ended_;      // contacts ended since the last dispatch whose exits are owed
};

}  // namespace tf
