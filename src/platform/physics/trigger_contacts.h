// Which colliders overlap and which trigger events each side is owed. Box2D reports where
// contacts begin and end; this turns that into enter / stay / exit on behaviours, in the
// order of the pairs' creation serials, surviving handlers that switch off or destroy things.
//
// Each side of a pair hears an enter before any stay, and an exit only if it heard the enter.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace tf {

class Collider2D;

class TriggerContacts {
  public:
    // From Box2D's contact callbacks. An end may come outside a step too (a fixture removed).
    void Begin(Collider2D& a, Collider2D& b);
    void End(Collider2D& a, Collider2D& b);
    // After a step: exits owed since the last one, then enter or stay for every overlapping pair.
    void Dispatch();
    // A collider going off: its pairs end now and the partners that heard of them get their
    // exit before this returns, while the leaving collider is still whole.
    void SwitchOff(Collider2D& leaving);
    // A collider dropped without going off (teardown): its pairs end without events.
    void Drop(const Collider2D& gone);

  private:
    struct Key {
        uint64_t low, high;
        auto operator<=>(const Key&) const = default;
    };
    // Side 0 is the collider with the lower serial.
    struct Contact {
        std::weak_ptr<Collider2D> side[2];
        bool told[2] = {false, false};
    };
    struct Ended {
        Key key;
        Contact contact;
    };
    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    static void SendExits(const Contact& c);
    std::vector<Ended> TakeEndedWith(const Collider2D& c);
    void SendEnterOrStay(const Key& key);

    std::map<Key, Contact> touching_;
    std::vector<Ended> ended_;  // contacts ended since the last dispatch whose exits are owed
};

}  // namespace tf
