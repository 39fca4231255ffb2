// The shop's entries. Every entry offers BuyItem(), through which the shop's input buys whatever
// entry was tapped: an item entry takes two taps (the first puts the confirm marker on it, the
// next one buys while the marker sits there) and sends the bought item's icon flying to the item
// bar; the video entry trades a watched video for Gcoin.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "progress/name_item.h"

namespace tf {

class BuyItemInShop {
  public:
    virtual ~BuyItemInShop() = default;
    virtual void BuyItem() = 0;
};

class ItemDisplayInShop : public ComponentT<ItemDisplayInShop, Behaviour>, public BuyItemInShop {
  public:
    static constexpr float kFlickerStep = 0.1f;
    static constexpr float kFlickerPeak = 0.56f;

    // --- Scene-set values.
    NameItem enu_NameItem = NameItem::item1;
    Handle<GameObject> tra_Target;  // bought icons go under it; they fly to it without an item bar
    Handle<GameObject> objAdd;      // the confirm marker, shared by the entries
    Handle<GameObject> flickerButtonShopGcoin;  // the Gcoin tab's highlight
    float speed = 20;                           // icon flight, hundredths of a unit a frame

    // --- Set in code.
    Vec3 posCurrentItem{};
    int index = 0;
    std::vector<Handle<GameObject>> lis_TranChild;  // the icons that fly
    Coroutine flickC;

    // The entry's children become its icons: taken off the entry and hidden. Needs at least one.
    void Start() override;
    void BuyItem() override;

    bool MarkerOnThisEntry() const;

  private:
    void Buy();
    void FlyIcon();
    void Flicker();
    Task FlickerHighlight(Handle<GameObject> highlight);
    Task FlyTo(Handle<GameObject> icon);
    std::optional<Vec3> FlightTarget() const;

    long long lastPurchaseFrame_ = -1;
};

// The Gcoin tab's video: with a connection and a video ready, a video watched to the end pays
// gcoinWhenSceneVideo Gcoin; without a connection the no-connection notice shows.
class ItemGcoinInShop : public ComponentT<ItemGcoinInShop, Behaviour>, public BuyItemInShop {
  public:
    void BuyItem() override;
    // The Gcoin video itself, as the entry starts it (the video hints start it too); false when
    // none started (none ready, or another video is open).
    static bool StartGcoinVideo();
};

}  // namespace tf
