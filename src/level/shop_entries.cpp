/*
 * Sells items for Gcoin and pays Gcoin for a watched video. For an item, BuyItem weighs the
 * balance and the marker, Buy makes the purchase, and FlyIcon and FlyTo send an icon to the item
 * bar. The marker is shared between entries, so its position tells which entry is chosen. Calls to
 * the item bar and the video go through the seams of the current ShopController, looked up at each
 * use.
 */
#include "level/shop_entries.h"

#include <string>

#include "level/economy_events.h"
#include "level/shop_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/shown.h"
#include "progress/gcoin_spending.h"
#include "progress/save_item.h"

namespace tf {

namespace {

constexpr float kOnEntry = 1e-3f;  // the marker sits on an entry when this close to its centre

const ShopSeams* Seams() {
    const ShopController* shop = ShopController::instance.Get();
    return shop ? &shop->seams : nullptr;
}

}  // namespace

void ItemDisplayInShop::Start() {
    GameObject* entry = gameObject();
    if (entry->childCount() == 0)
        log::Error("Shop entry '" + entry->name() + "': it has no icon to fly to the item bar");
    else
        posCurrentItem = entry->GetChild(0)->position();
    // SetParent takes the child out of the entry, so the next one moves up to index 0; a rising
    // index would skip icons.
    while (entry->childCount() > 0) {
        GameObject* icon = entry->GetChild(0);
        icon->SetParent(entry->parent());
        icon->SetActive(false);
        lis_TranChild.emplace_back(icon);
    }
    SetShown(objAdd, false);
}

bool ItemDisplayInShop::MarkerOnThisEntry() const {
    const GameObject* marker = objAdd.Get();
    return marker && marker->activeSelf() &&
           Distance2D(marker->position(), gameObject()->position()) < kOnEntry;
}

// With 100 Gcoin and a price of 40, the first tap places the marker, the second and third buy,
// leaving 60 and 20, and Buy then hides the marker because 20 is below 40. A fourth tap flickers.
void ItemDisplayInShop::BuyItem() {
    const int price = SaveItem::GetPriceItem(enu_NameItem);
    GameObject* marker = objAdd.Get();
    if (SaveItem::GetCoin() >= price) {
        if (MarkerOnThisEntry()) {
            Buy();
        } else if (marker) {
            marker->SetActive(true);
            marker->SetPosition(gameObject()->position());
        }
        return;
    }
    // A marker that is showing, on this or another entry, is only taken away; the flicker comes at
    // a tap made without one.
    if (!marker || !marker->activeSelf()) Flicker();
    SetShown(marker, false);
}

// Two taps that reach the entry in one frame buy one item, not two.
void ItemDisplayInShop::Buy() {
    const long long frame = gameObject()->world()->time().frameCount();
    if (frame == lastPurchaseFrame_) return;
    // Read before the purchase, so that the event reports the price it was made at.
    const int price = SaveItem::GetPriceItem(enu_NameItem);
    if (!BuyItemWithGcoin(enu_NameItem)) return;
    lastPurchaseFrame_ = frame;
    economy_events::ItemBought(enu_NameItem, price);
    FlyIcon();
    if (const ShopSeams* seams = Seams()) {
        if (seams->refreshItemCount) seams->refreshItemCount(enu_NameItem);
        RunSeam(seams->showOwnedCounts);
    }
    ShowStoredGcoin();
    if (SaveItem::GetCoin() < price) SetShown(objAdd, false);
}

void ItemDisplayInShop::FlyIcon() {
    if (lis_TranChild.empty()) return;
    Handle<GameObject> icon = lis_TranChild[static_cast<size_t>(index)];
    // The icons take turns: with three, index runs 0, 1, 2, 0.
    index = (index + 1) % static_cast<int>(lis_TranChild.size());
    GameObject* shown = icon.Get();
    if (!shown || !tra_Target) return;
    shown->SetPosition(posCurrentItem);
    shown->SetActive(true);
    shown->SetParent(tra_Target.Get());
    StartCoroutine(FlyTo(icon));
}

// The item's button on the bar while there is one, else the target itself.
std::optional<Vec3> ItemDisplayInShop::FlightTarget() const {
    if (const ShopSeams* seams = Seams(); seams && seams->itemBarPlace)
        if (std::optional<Vec3> place = seams->itemBarPlace(enu_NameItem)) return place;
    if (const GameObject* target = tra_Target.Get()) return target->position();
    return std::nullopt;
}

// The icon flies in steps per frame, so it also flies while the shop holds the level paused, and
// is put away once it reaches the bar.
Task ItemDisplayInShop::FlyTo(Handle<GameObject> icon) {
    const float step = speed / 100;
    while (icon) {
        // Asked again each frame, so the icon follows a bar that is itself sliding.
        const std::optional<Vec3> target = FlightTarget();
        if (!target) break;
        const Vec3 from = icon->position(), to{target->x, target->y, from.z};
        const float left = Distance2D(from, to);
        // Ends the flight before it can overshoot and keeps the division below away from zero. At
        // speed 20 a step is 0.2: from 0.9 away the icon moves four times and is hidden 0.1 short.
        if (left <= step) break;
        icon->SetPosition(from + (to - from) * (step / left));
        co_await NextFrame();
    }
    SetShown(icon, false);
}

void ItemDisplayInShop::Flicker() {
    StopCoroutine(flickC);
    log::Info("FlickButtonShopGcoin");
    if (flickerButtonShopGcoin) flickC = StartCoroutine(FlickerHighlight(flickerButtonShopGcoin));
}

// Fades up to kFlickerPeak and back down a step a frame, then hides the highlight.
Task ItemDisplayInShop::FlickerHighlight(Handle<GameObject> highlight) {
    SetShown(highlight, true);
    GameObject* glow = highlight ? highlight->GetChild(0) : nullptr;
    Handle<SpriteRenderer> picture = glow ? glow->GetComponent<SpriteRenderer>() : nullptr;
    // Alpha climbs by 0.1 to about 0.6, the first value at or above 0.56, then falls by the same
    // step. The exit test below can only hold once the step is negative.
    float alpha = kFlickerStep, step = kFlickerStep;
    while (picture) {
        if (alpha >= kFlickerPeak) step = -kFlickerStep;
        if (alpha < -step) {
            picture->color = Color::White().WithAlpha(0);
            break;
        }
        picture->color = Color::White().WithAlpha(alpha);
        alpha += step;
        co_await NextFrame();
    }
    co_await NextFrame();
    SetShown(highlight, false);
}

void ItemGcoinInShop::BuyItem() {
    const ShopSeams* seams = Seams();
    if (!seams) return;
    if (!AskSeam(seams->isOnline)) {
        RunSeam(seams->showNoConnectionNotice);
        return;
    }
    if (StartGcoinVideo() && seams->setVideoHintState) seams->setVideoHintState("clickGetGcoin");
}

bool ItemGcoinInShop::StartGcoinVideo() {
    const ShopSeams* seams = Seams();
    if (!seams || !AskSeam(seams->isGcoinVideoReady) || !seams->showGcoinVideo) return false;
    // The reward runs later, perhaps after this shop is gone, so it captures nothing and looks the
    // seams up again. The Gcoin is added first, since ShowStoredGcoin shows the stored balance.
    return seams->showGcoinVideo([] {
        SaveItem::AddCoin(SaveItem::gcoinWhenSceneVideo);
        const ShopSeams* now = Seams();
        if (now && now->animateGcoinGain)
            now->animateGcoinGain(SaveItem::gcoinWhenSceneVideo);
        else
            ShowStoredGcoin();
    });
}

}  // namespace tf
