#include "play/play_scene_buy_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/hud_art.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/firecracker_carrier.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "play/hud_layout.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_signals.h"
#include "play/play_scene_ui.h"

namespace tf {

namespace {

namespace ui = art::ui;

// Places on a card are in the card's own units (before its scale); the row is laid out on screen.
using hud::kCardScale;
constexpr Vec3 kIconAt{0, 0.09f, 0};       // the icon well
constexpr float kIconSize = 0.5f;          // the icon's longer side
constexpr float kPillY = -0.325f;          // the price pill
constexpr Vec3 kBadgeAt{0.22f, 0.31f, 0};  // inside the card, so a lock covers it
constexpr int kFontLockMap = 14;           // on screen, like every font size here
constexpr float kCoinX = -0.21f;           // the coin at the pill's left end
constexpr float kCoinScale = 0.55f;
constexpr float kPriceGap = 0.05f;  // between the coin and its price
constexpr float kPillRight = 0.3f;  // the pill's right end
constexpr int kFontBadge = 15;

// The font size that shows `onScreen` design pixels on a card, which is drawn scaled.
int CardFont(int onScreen) {
    return static_cast<int>(std::lround(static_cast<float>(onScreen) / kCardScale));
}

struct Slot {
    GameObject* root;    // "BuySlot<n>", scaled; everything but the lock hangs under it
    GameObject* button;  // "Button_BuyFireCreacker<n>"
    Vec3 field;          // where a placer from this card appears
};

Slot MakeSlot(World& w, GameObject* bar, int number, float x) {
    const std::string n = std::to_string(number);
    const Vec3 at{x, hud::kBuyButtonY, 0};
    GameObject* root = UiObject(w, "BuySlot" + n, bar, at);
    root->SetLocalScale({kCardScale, kCardScale, 1});
    GameObject* button = UiSprite(w, "Button_BuyFireCreacker" + n, root, "hud.card", {}, ui::kOrderPlate);
    return {root, button, at};
}

// The picture fitted into the icon well.
Handle<SpriteRenderer> Icon(World& w, const Slot& slot, const std::string& picture) {
    GameObject* icon = UiSprite(w, "Icon", slot.root, picture, kIconAt, ui::kOrderIcon);
    const Vec2 size = icon->GetComponent<SpriteRenderer>()->picture->worldSize();
    const float scale = kIconSize / std::max({size.x, size.y, 0.01f});
    icon->SetLocalScale({scale, scale, 1});
    return icon->GetComponent<SpriteRenderer>();
}

Handle<TextRenderer> PillLabel(World& w, const Slot& slot, const char* name, float x, Color colour) {
    return UiLabel(w, name, slot.root, {x, kPillY, 0}, CardFont(ui::kFontPrice), TextAlign::Center, colour);
}

void OpenAsBuilt(const Slot& slot) {
    slot.button->AddComponent<BoxCollider2D>()->size = ButtonGame::kUnlockedColliderSize;
}

// The lock over a card, all of it children of the button, which unlocking removes. A press on it
// says which map opens the card; until then the card shows nothing but its lock.
void Lock(World& w, const Slot& slot, int unlockMap, bool bomb, TapNote& note) {
    GameObject* lock = UiSprite(w, "Lock", slot.button, "hud.card.lock", {}, ui::kOrderOverlay);
    lock->AddComponent<BoxCollider2D>()->size = ButtonGame::kUnlockedColliderSize;
    auto* tap = lock->AddComponent<LockedCardTap>();
    tap->unlockMap = unlockMap;
    tap->bomb = bomb;
    tap->note = &note;
    slot.root->AddComponent<CardBehindLock>()->button = slot.button;
    Handle<TextRenderer> map = UiLabel(w, "LockMap", slot.button, {0, kPillY + 0.03f, 0},
                                       CardFont(kFontLockMap), TextAlign::Center, ui::kTextTitle);
    map->sortingOrder = ui::kOrderOverlay + 1;
    map->text = "MAP " + std::to_string(unlockMap);
}

// "fc.<kind>.icon" where the firecracker art draws one, else the kind's first base.
std::string FirecrackerIconName(int kind) {
    const std::string icon = "fc." + std::to_string(kind) + ".icon";
    return PictureLibrary::Shared().Has(icon) ? icon : FirecrackerPictureName(kind, "base", 0);
}

void FirecrackerCard(World& w, const Slot& slot, const FirecrackerKindData& data, ButtonGame& game,
                     GameController& level) {
    Handle<SpriteRenderer> icon = Icon(w, slot, FirecrackerIconName(data.kind));
    GameObject* coin = UiSprite(w, "Coin", slot.root, "ui.coin", {kCoinX, kPillY, 0}, ui::kOrderIcon);
    coin->SetLocalScale({kCoinScale, kCoinScale, 1});
    // The price starts a clear gap after the coin, however many digits it has, and a long one
    // shrinks rather than run off the pill.
    const float coinRight =
        kCoinX + 0.5f * kCoinScale * coin->GetComponent<SpriteRenderer>()->picture->worldSize().x;
    Handle<TextRenderer> price = UiLabel(w, "Price", slot.root, {coinRight + kPriceGap, kPillY, 0},
                                         CardFont(ui::kFontPrice), TextAlign::Left, Color::White());
    price->maxWidth = kPillRight - (coinRight + kPriceGap);
    price->text = std::to_string(data.price);

    game.firecrackerPrice.push_back(data.price);
    game.firecrackerObjectStart.push_back(FirecrackerCarrierTemplateName(data.kind));
    level.buttonFireSprite.push_back({icon, price, data.price});
}

void BombCard(World& w, const Slot& slot, ButtonGame& game) {
    game.textureButtonBomb = Icon(w, slot, "hud.icon.bomb");
    UiSprite(w, "Badge", slot.root, "hud.badge", kBadgeAt, ui::kOrderIcon + 1);
    game.textNumberFC7 =
        UiLabel(w, "textNumberFC7", slot.root, kBadgeAt, CardFont(kFontBadge), TextAlign::Center);
    game.textNumberFC7->text = "0";
    game.percentageFirecracker7 = PillLabel(w, slot, "percentageFireCreacker7", 0, ui::kText);
    game.percentageFirecracker7->text = "0%";
}

void AirStrikeCard(World& w, const Slot& slot, ButtonGame& game) {
    game.textureButtonFly = Icon(w, slot, "hud.icon.airstrike");
    game.percentageFirecracker8 = PillLabel(w, slot, "percentageFireCreacker8", 0, ui::kText);
    game.percentageFirecracker8->text = "0%";
}

}  // namespace

void BuildBuyBar(World& w, const FirecrackerTables& tables, ButtonGame& game, GameController& level) {
    TapNote& note = BuildPlayTapNote(w);
    GameObject* bar = UiObject(w, "BuyBar", nullptr, kBuyCameraPosition + Vec3{0, 0, 10});
    // Cards in buy-position order, each with the place its placer appears at.
    auto slot = [&](int number, float x) {
        Slot made = MakeSlot(w, bar, number, x);
        game.positionBuyFirecracker.push_back(made.field);
        return made;
    };
    std::vector<Slot> lockable;
    for (int kind = 1; kind <= kFirecrackerKinds; ++kind) {
        lockable.push_back(slot(kind, hud::CardX(kind - 1)));
        FirecrackerCard(w, lockable.back(), *tables.Kind(kind), game, level);
    }
    lockable.push_back(slot(kFirecrackerKinds + 1, hud::CardX(kFirecrackerKinds)));
    BombCard(w, lockable.back(), game);
    const Slot airStrike = slot(kFirecrackerKinds + 2, hud::CardX(kFirecrackerKinds + 1));
    AirStrikeCard(w, airStrike, game);
    OpenAsBuilt(airStrike);

    const int n = static_cast<int>(lockable.size());
    for (int p = 0; p < n; ++p) {
        const Slot& card = lockable[static_cast<size_t>(p)];
        game.objectOpenBuyFirecracker.push_back(card.button);
        const int map = BuyButtonUnlockMap(p, n, game.mapUnlockFirecracker7);
        if (map <= 1)
            OpenAsBuilt(card);
        else
            Lock(w, card, map, p == n - 1, note);
    }
}

}  // namespace tf
