/*
 * Builds the shop once for a scene and wires it to its controls. BuildShop makes the panel first,
 * then the item and Gcoin entries under two groups of which one starts hidden, then a holder
 * object with ShopController and ButtonShop, which receive the objects built before. ConnectSeams
 * fills the callbacks between the shop, the item bar, the online services and the game's buttons.
 * Most of those callbacks look up their partner when they are called, so a partner that is absent
 * gives a plain "no" or no action.
 */
#include "play/shop_scene.h"

#include <array>
#include <string>

#include "content/art/ui_style.h"
#include "firecrackers/menu_button_parameter.h"
#include "firecrackers/placement_carrier.h"
#include "firecrackers/selection_seams.h"
#include "items/item_button.h"
#include "items/item_counts_display.h"
#include "level/button_game_names.h"
#include "level/button_shop.h"
#include "level/shop_controller.h"
#include "level/shop_entries.h"
#include "online/connectivity.h"
#include "online/rewarded_videos.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "play/mission_popup.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_ui.h"
#include "play/shop_art.h"
#include "progress/save_item.h"
#include "tutorial/video_hints.h"

namespace tf {

namespace {

namespace ui = art::ui;

// The shop draws over the settings panel, which it may open above, and under the curtain.
constexpr int kOrderVeil = 300, kOrderBoard = 302, kOrderCard = 304, kOrderIcon = 306, kOrderText = 308,
              kOrderMark = 310;
constexpr float kMenuShownSlack = 0.1f;  // the action menu counts as shown this close to its place

struct ItemEntry {
    NameItem item;
    const char* name;
};
// The position in this table sets the place on the board, four to a row, and the number in the
// object names, while the picture and price follow `item`. Moving a line therefore moves the card
// and renames its object.
constexpr std::array<ItemEntry, 8> kItems{{
    {NameItem::item1, "Mine"},
    {NameItem::item2, "Big Bomb"},
    {NameItem::item3, "Freeze"},
    {NameItem::item4, "Air Strike"},
    {NameItem::item5, "Destroy All"},
    {NameItem::item6, "Hellfire Cannon"},
    {NameItem::item7, "Laser Gun"},
    {NameItem::item8, "Blade Tower"},
}};
constexpr int kIconsPerEntry = 3;  // icons a quick run of purchases can have in flight at once
// The gaps run from centre to centre: cards 1.3 wide and 1.46 high leave 0.2 between columns and
// 0.1 between rows.
constexpr float kCardGapX = 1.5f, kCardTopY = 0.5f, kCardGapY = 1.56f;
constexpr Vec3 kOwnedAt{0.43f, 0.5f, -0.04f};  // the owned count, on the card's upper right corner

Vec3 At(Vec2 p, float z = 0) {
    return {p.x, p.y, z};
}

GameObject* Sprite(World& w, const std::string& name, GameObject* parent, const std::string& picture, Vec3 at,
                   int order) {
    return UiSprite(w, name, parent, picture, at, order);
}

// Every label starts at kOrderText, above cards and icons but below the marks; a label that
// belongs on a mark has to raise its own order afterwards.
Handle<TextRenderer> Label(World& w, const std::string& name, GameObject* parent, Vec3 at, int size,
                           Color colour = ui::kText) {
    Handle<TextRenderer> t = UiLabel(w, name, parent, at, size, TextAlign::Center, colour);
    t->sortingOrder = kOrderText;
    return t;
}

void Box(GameObject& o, Vec2 size) {
    o.AddComponent<BoxCollider2D>()->size = size;
}

// A price with the Gcoin sign before it.
void PriceLine(World& w, GameObject* parent, Vec3 at, const std::string& text) {
    Handle<TextRenderer> price = Label(w, "Price", parent, at + Vec3{0.1f, 0, 0}, 15, ui::kTextTitle);
    price->text = text;
    // The text's half width is estimated from its length, not measured. Three characters give
    // 0.135, which puts the sign 0.215 left of `at`, while the text itself is centred 0.1 to the
    // right.
    const float half = 0.045f * static_cast<float>(text.size());
    Sprite(w, "GcoinSign", parent, "ui.gcoin", at + Vec3{-half - 0.08f, 0, 0}, kOrderIcon)
        ->SetLocalScale({0.5f, 0.5f, 1});
}

// The objects that the build steps pass to one another. BuildPanel leaves `target` null; BuildShop
// sets it before the entries are built.
struct Panel {
    GameObject* root = nullptr;
    GameObject* items = nullptr;
    GameObject* gcoin = nullptr;
    GameObject* marker = nullptr;
    GameObject* tabGlow = nullptr;
    GameObject* target = nullptr;
    Handle<SpriteRenderer> board;
};

Panel BuildPanel(World& w) {
    Panel p;
    // The root starts at the closed position, so the finished panel is out of view until the
    // controller moves it.
    p.root = UiObject(w, "Shop", nullptr, kShopClosedPosition);
    // The 0.28 cancels the open position's y of -0.28, so the veil is centred on y 0 when the shop
    // is open. Its 0.1 unit picture, scaled by 100 and 60, covers 10 x 6 units.
    GameObject* veil = Sprite(w, "Veil", p.root, "shop.veil", {0, 0.28f, 0.5f}, kOrderVeil);
    veil->SetLocalScale({100, 60, 1});
    veil->GetComponent<SpriteRenderer>()->color = ui::kVeil;
    GameObject* board = Sprite(w, "Board", p.root, "shop.board.items", {}, kOrderBoard);
    Box(*board, art::kShopBoardSize);  // a tap on the board is a tap on the shop, never beside it
    p.board = board->GetComponent<SpriteRenderer>();

    // The tabs are only a collider and a label, because their shape and lit state are part of the
    // board's picture. Their names come from ButtonShop and must stay the same as its constants.
    GameObject* itemTab = UiObject(w, ButtonShop::kItemTab, p.root, At(art::kShopItemTab, -0.1f));
    Box(*itemTab, art::kShopTabSize);
    Label(w, "Label", itemTab, {}, 19)->text = "ITEMS";
    GameObject* gcoinTab = UiObject(w, ButtonShop::kGcoinTab, p.root, At(art::kShopGcoinTab, -0.1f));
    Box(*gcoinTab, art::kShopTabSize);
    Label(w, "Label", gcoinTab, {}, 19)->text = "FREE GCOIN";
    p.tabGlow = UiObject(w, "FlickerGcoinTab", p.root, At(art::kShopGcoinTab, -0.05f));
    Sprite(w, "Glow", p.tabGlow, "shop.tab.glow", {}, kOrderMark);
    p.tabGlow->SetActive(false);

    const float edge = art::kShopBoardSize.x * 0.5f;
    GameObject* close =
        Sprite(w, ButtonShop::kClose, p.root, "shop.close", {edge - 0.18f, 1.62f, -0.1f}, kOrderIcon);
    close->AddComponent<CircleCollider2D>()->radius = art::kShopCloseSize * 0.5f;

    // The entries hang under two separate groups so that a whole tab can be shown or hidden by
    // switching one object.
    p.items = UiObject(w, "ItemEntries", p.root, {0, 0, -0.1f});
    p.gcoin = UiObject(w, "GcoinEntries", p.root, {0, 0, -0.1f});
    // Under the item tab, so it hides with it and is back on its entry when the tab returns.
    p.marker = Sprite(w, "ConfirmMarker", p.items, "shop.marker", {0, 0, -0.05f}, kOrderMark);
    Handle<TextRenderer> buy = Label(w, "Label", p.marker, {0, art::kShopCardSize.y * 0.5f + 0.03f, 0}, 14);
    buy->text = "TAP TO BUY";
    // Label set order 308, which the marker's own picture at 310 would cover.
    buy->sortingOrder = kOrderMark + 1;
    p.marker->SetActive(false);
    return p;
}

// The mark starts inactive. `scale` stretches a picture made for an item card to fit a card of
// another size.
GameObject* ClickMark(World& w, GameObject* parent, const char* name, Vec2 scale) {
    GameObject* mark = Sprite(w, name, parent, "shop.flash", {0, 0, -0.12f}, kOrderMark);
    mark->SetLocalScale({scale.x, scale.y, 1});
    mark->SetActive(false);
    return mark;
}

// How many of each item the player owns, one badge a card.
void OwnedCount(World& w, const Panel& p, Vec3 card, ItemCountsDisplay& counts) {
    GameObject* badge = Sprite(w, "Owned", p.items, "hud.badge", card + kOwnedAt, kOrderIcon);
    Handle<TextRenderer> count = Label(w, "Count", badge, {0, 0, -0.01f}, 14);
    // The counts are added in kItems order, so index 0 belongs to item1 and index 7 to item8.
    counts.lis_TextItem.push_back(count);
}

void BuildItemEntries(World& w, const Panel& p) {
    auto* counts = p.items->AddComponent<ItemCountsDisplay>();
    for (size_t i = 0; i < kItems.size(); ++i) {
        const ItemEntry& e = kItems[i];
        // Index 5, for example, gives column 1 and row 1, so its card is centred at (-0.75,
        // -1.06).
        const int column = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
        const Vec3 c{(static_cast<float>(column) - 1.5f) * kCardGapX,
                     kCardTopY - static_cast<float>(row) * kCardGapY, 0};
        GameObject* entry = Sprite(w, "B_Item" + std::to_string(i + 1), p.items, "shop.card", c, kOrderCard);
        Box(*entry, art::kShopCardSize);
        // What the card shows stays beside the entry: the entry's own children are the icons that fly.
        Sprite(w, "Picture" + std::to_string(i + 1), p.items, art::ShopIconName(e.item),
               c + Vec3{0, 0.2f, -0.02f}, kOrderIcon);
        // The copies lie exactly over the card's still picture and are drawn at the mark order,
        // above it.
        for (int k = 0; k < kIconsPerEntry; ++k)
            Sprite(w, "Icon" + std::to_string(k + 1), entry, art::ShopIconName(e.item), {0, 0.2f, -0.03f},
                   kOrderMark);
        // All entries share one target, one confirm marker and one tab glow. `p.target` is copied
        // here, so it must exist before this function runs.
        auto* shop = entry->AddComponent<ItemDisplayInShop>();
        shop->enu_NameItem = e.item;
        shop->tra_Target = p.target;
        shop->objAdd = p.marker;
        shop->flickerButtonShopGcoin = p.tabGlow;
        Label(w, "Name" + std::to_string(i + 1), p.items, c + Vec3{0, -0.33f, -0.02f}, 15)->text = e.name;
        // The price is read once, while the card is built; nothing here renews the text later.
        PriceLine(w, p.items, c + Vec3{0, -0.58f, -0.02f}, std::to_string(SaveItem::GetPriceItem(e.item)));
        OwnedCount(w, p, c, *counts);
    }
}

// Unlike the item cards, this one keeps its icon, caption and price as its own children. Only the
// hint below it hangs directly under the group.
void BuildGcoinEntries(World& w, const Panel& p) {
    GameObject* video = Sprite(w, "B_ItemVideo", p.gcoin, "shop.card.video", {0, -0.2f, 0}, kOrderCard);
    Box(*video, art::kShopVideoCardSize);
    video->AddComponent<ItemGcoinInShop>();
    Sprite(w, "Icon", video, "shop.icon.video", {0, 0.36f, -0.02f}, kOrderIcon)
        ->SetLocalScale({1.3f, 1.3f, 1});
    Label(w, "Caption", video, {0, -0.38f, -0.02f}, 17)->text = "Watch a video";
    PriceLine(w, video, {0, -0.7f, -0.02f}, "+" + std::to_string(SaveItem::gcoinWhenSceneVideo));
    Label(w, "Hint", p.gcoin, {0, -1.42f, 0}, 14, ui::kTextMuted)->text =
        "Gcoin buys items here and permanent upgrades on the information board";
}

// The bar's button of `item`, while the bar is there.
ItemButton* BarButton(NameItem item) {
    // `bar` is one of the buttons, and its parent object holds the others. The search covers
    // direct children only and returns the first match, or null when there is no bar or no such
    // item.
    const ItemButton* handle = ItemButton::bar.Get();
    const GameObject* bar = handle ? handle->obj_ParentItem.Get() : nullptr;
    if (!bar) return nullptr;
    for (const auto& child : bar->children())
        if (auto* button = child->GetComponent<ItemButton>(); button && button->enu_nameItem == item)
            return button;
    return nullptr;
}

void ConnectItemBar(ShopSeams& s) {
    s.showItemBar = [] {
        if (ItemButton* bar = ItemButton::bar.Get()) bar->OnItem();
    };
    s.toggleItemBar = [] {
        if (ItemButton* bar = ItemButton::bar.Get()) bar->OnOffAutoItem();
    };
    // The bar is on the buy-button camera and the shop on the panel camera: both show the same
    // stretch of world, so a place moves from one to the other by the cameras' offset.
    s.itemBarPlace = [](NameItem item) -> std::optional<Vec3> {
        const ItemButton* button = BarButton(item);
        if (!button) return std::nullopt;
        // Taking off the buy camera's position leaves the button's place relative to that camera;
        // adding the panel camera's position gives the same spot on the panel's view.
        return button->gameObject()->position() - kBuyCameraPosition + kPanelCameraPosition;
    };
    s.refreshItemCount = [](NameItem item) {
        if (ItemButton* button = BarButton(item)) button->DisplayText();
    };
    s.showOwnedCounts = [] {
        if (ItemCountsDisplay* counts = ItemCountsDisplay::instance.Get()) counts->DisplayTextItem();
    };
}

// Needs `shop.obj_Shop` to be set already, because the video callback below takes its handle now
// and not when the video starts.
void ConnectSeams(ShopController& shop, ButtonGame& game) {
    ShopSeams& s = shop.seams;
    ConnectItemBar(s);
    s.isActionMenuShown = [] {
        const MenuButtonParameter* menu = MenuButtonParameter::instance.Get();
        // A missing menu counts as not shown, as does one that is still moving.
        return menu && !menu->IsMenuMoving(kMenuShownSlack);
    };
    s.checkInternet = [] { Connectivity::Check(); };
    s.isOnline = [] { return Connectivity::IsOnline(); };
    s.isGcoinVideoReady = [] {
        const RewardedVideos* videos = RewardedVideos::instance.Get();
        return videos && videos->IsLoadVideo();
    };
    s.showGcoinVideo = [panel = Handle<GameObject>(shop.obj_Shop)](std::function<void()> reward) {
        RewardedVideos* videos = RewardedVideos::instance.Get();
        // The shop's own reward runs first and the video hints are told after it, both only when
        // ShowVideo calls `paid`.
        auto paid = [reward = std::move(reward)] {
            if (reward) reward();
            if (TutoClickVideo* hints = TutoClickVideo::instance.Get()) hints->AddGcoin();
        };
        // The result is false when there is no video service or when ShowVideo declines, so the
        // caller can tell that nothing started.
        return videos && videos->ShowVideo(RewardKind::gcoin, std::move(paid), panel.Get());
    };
    s.showNoConnectionNotice = [] {
        if (MissionPopup* popup = MissionPopup::instance.Get()) popup->DisplayInternetPopup();
    };

    // The game's callbacks may outlast the controller, so they hold a handle. Once it is gone,
    // isShopAtClosedPosition answers false and openShop does nothing.
    const Handle<ShopController> handle(&shop);
    game.seams.isShopOpen = [] { return ShopController::IsOpen(); };
    game.seams.isShopAtClosedPosition = [handle] {
        const ShopController* c = handle.Get();
        return c && c->IsAtClosedPosition();
    };
    game.seams.openShop = [handle] {
        if (ShopController* c = handle.Get()) c->OnOffShop(true);
    };
    SelectionSeams::Current().isShopOn = [] { return ShopController::IsOpen(); };
}

}  // namespace

// The pictures are registered first because everything after it asks for them by name.
void BuildShop(World& w, ButtonGame& game) {
    art::RegisterShopArt();
    Panel p = BuildPanel(w);
    p.target = UiObject(w, "ItemBarTarget", nullptr, {196.4f, -1.98f, -1});
    BuildItemEntries(w, p);
    BuildGcoinEntries(w, p);
    // Hidden to match the board, which starts with the picture whose item tab is lit.
    p.gcoin->SetActive(false);

    GameObject* holder = UiObject(w, "ShopController", nullptr, {});
    holder->SetActive(false);  // configured before it wakes
    auto* shop = holder->AddComponent<ShopController>();
    shop->obj_Shop = p.root;
    // Two empty objects mark the resting places, since the controller takes its positions from
    // objects.
    shop->tra_Enable = UiObject(w, "ShopOpen", nullptr, kShopOpenPosition);
    shop->tra_posOff = UiObject(w, "ShopClosed", nullptr, kShopClosedPosition);
    auto* input = holder->AddComponent<ButtonShop>();
    input->cameraButton = game.cameraButtonFirecracker;
    input->cameraBuyFirecracker = game.cameraButtonFirecracker1;
    input->cameraZoomMove = PlayFieldCamera(w);
    input->obj_ParentButtonItem = p.items;
    input->obj_ParentButtonGCoin = p.gcoin;
    input->spriteRendererShop = p.board;
    PictureLibrary& pictures = PictureLibrary::Shared();
    input->sp_BuyItem = pictures.Get("shop.board.items");
    input->sp_BuyGcoin = pictures.Get("shop.board.gcoin");
    input->tra_ClickBuyItem = ClickMark(w, p.items, "ClickMarkItem", {1, 1});
    // The card's mark is stretched about 2.43 times in width and 1.21 in height to cover the video
    // entry.
    input->tra_ClickBuyGcoin = ClickMark(
        w, p.gcoin, "ClickMarkGcoin",
        {art::kShopVideoCardSize.x / art::kShopCardSize.x, art::kShopVideoCardSize.y / art::kShopCardSize.y});
    input->clipClicked = game.clipButton;
    shop->buttonShopScript = input;
    ConnectSeams(*shop, game);
    // Waking comes last, when the fields, the input script and the seams are all in place.
    holder->SetActive(true);

    // The HUD button has no parent, so it stays put while the panel slides.
    GameObject* button = UiSprite(w, ButtonEndGame::ButtonShop, nullptr, "hud.button.shop",
                                  kShopButtonPosition, ui::kOrderIcon);
    button->AddComponent<BoxCollider2D>()->size = art::kHudShopButtonSize;
    UiLabel(w, "Label", button, {0.1f, 0, 0}, ui::kFontHudSmall, TextAlign::Center)->text = "SHOP";
}

}  // namespace tf
