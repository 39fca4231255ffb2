/*
 * Builds the sliding item bar and wires the free bomb and air strike into ButtonGame. Art and
 * templates are registered first, because the cards look up pictures by name and read their sizes.
 * The cards, the shop button and the handle are children of one root, so moving the root between
 * two marker objects slides them together. The charges live in an ItemCharges component of their
 * own, which ButtonGame reaches only through seams.
 */
#include "play/play_scene_item_bar.h"

#include <algorithm>
#include <string>

#include "content/art/hud_art.h"
#include "firecrackers/selection_seams.h"
#include "items/hellfire_cannon.h"
#include "items/item_art.h"
#include "items/item_button.h"
#include "items/item_charges.h"
#include "items/item_design.h"
#include "items/item_names.h"
#include "items/item_templates.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "play/hud_layout.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_ui.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

namespace ui = art::ui;

// The bar's row and its closed handle are part of the HUD's layout, which the content check reads.
using hud::kItemBarY;
using hud::kItemHandleClosedX;
using hud::kItemHandleSize;
constexpr float kFirstX = -3.86f;    // the first button's centre while the bar is open
constexpr float kSpacing = 0.62f;    // between button centres
constexpr float kHandleGap = 0.52f;  // from the shop button to the handle
constexpr Vec2 kButtonSize{0.56f, 0.56f};
constexpr float kIconSize = 0.4f;
constexpr Vec3 kCountAt{0.2f, -0.19f, 0};
constexpr Vec3 kGiftAt{0.2f, 0.2f, 0};
constexpr int kFontCount = 15;
// Sets where the shop and the handle land, and the card loop runs to one less than this. The loop
// index is cast straight to NameItem, so values 0 to 7 of that enum must be the eight items.
constexpr int kButtons = 9;  // eight items and the shop

// What the buttons share: the root that moves, the two markers it moves between, and the speed.
// BuildItemBar fills it by position, so the order of the fields matters.
struct Bar {
    GameObject* root;
    Handle<GameObject> open, closed;
    float speed;
};

// Scales the icon evenly so its longer side becomes kIconSize: a picture of 0.8 by 0.5 gets scale
// 0.5 and shows as 0.4 by 0.25. The 0.01 floor keeps an empty picture from dividing by zero. The
// picture must already be registered, since its size is read at once.
void FitIcon(World& w, GameObject& button, const std::string& picture) {
    GameObject* icon = UiSprite(w, "Icon", &button, picture, {}, ui::kOrderIcon);
    const Vec2 size = icon->GetComponent<SpriteRenderer>()->picture->worldSize();
    const float scale = kIconSize / std::max({size.x, size.y, 0.01f});
    icon->SetLocalScale({scale, scale, 1});
}

// Common to the cards, the shop and the handle: each one gets the bar's root, both markers and the
// speed, so any of them has what it needs to move the whole bar.
ItemButton& Button(World& w, const Bar& bar, const std::string& name, NameItem kind, float x,
                   const char* picture, Vec2 size) {
    GameObject* o = UiSprite(w, name, bar.root, picture, {x, 0, 0}, ui::kOrderPlate);
    o->AddComponent<BoxCollider2D>()->size = size;
    auto* button = o->AddComponent<ItemButton>();
    button->enu_nameItem = kind;
    button->obj_ParentItem = bar.root;
    button->tra_PosEnableItem = bar.open;
    button->tra_PosOffItem = bar.closed;
    button->speedEnable = bar.speed;
    button->clip_Clicked = GameClips::Current().Get("ChoseItem.clip_Clicked");
    return *button;
}

void ItemCard(World& w, const Bar& bar, NameItem kind, float x, int tutorialCount) {
    // Object names count from 1 while the enum counts from 0, so kind 0 becomes "ItemButton1".
    const std::string n = std::to_string(static_cast<int>(kind) + 1);
    ItemButton& button = Button(w, bar, "ItemButton" + n, kind, x, "item.card", kButtonSize);
    button.obj_item = items::TemplateName(kind);
    button.tutoNumberItem1 = button.tutoNumberItem2 = tutorialCount;
    GameObject& card = *button.gameObject();
    FitIcon(w, card, ItemIconName(kind));
    UiSprite(w, "CountBadge", &card, "hud.badge", kCountAt, ui::kOrderIcon + 1);
    button.tex_NumberItem = UiLabel(w, "Count", &card, kCountAt, kFontCount, TextAlign::Center);
    GameObject* gift = UiSprite(w, "Gift", &card, "item.gift", kGiftAt, ui::kOrderIcon + 2);
    // Hidden until a gift waits; the button keeps the object to switch it.
    gift->SetActive(false);
    button.obj_GiftItem = gift;
}

// The HUD's free bomb and air strike: their charges, and the placers' completion calls.
void BuildCharges(World& w, ButtonGame& game, const ItemDesign& design) {
    auto* charges = w.CreateObject("ItemCharges")->AddComponent<ItemCharges>();
    charges->buttons = &game;
    charges->bombRechargeSeconds = design.charges.bombSeconds;
    charges->strikeRechargeSeconds = design.charges.airStrikeSeconds;
    // Read once, here, so the unlock map must be set on `game` before the item bar is built.
    charges->mapUnlockFireCracker7 = game.mapUnlockFirecracker7;
    // The seams below capture this handle rather than the pointer. Once the charges are gone, the
    // two queries answer false and the two calls do nothing.
    const Handle<ItemCharges> c(charges);
    game.seams.isBombCharged = [c] { return c && c->BombReady(); };
    game.seams.isFlyCharged = [c] { return c && c->isFlight; };
    game.seams.callFirecrackerFly = [c] {
        if (ItemCharges* charge = c.Get()) charge->StartRecharges();
    };
    game.seams.hookPlacer = [c](GameObject& placer) {
        if (ItemCharges* charge = c.Get()) charge->HookPlacer(placer);
    };
}

}  // namespace

void BuildItemBar(World& w, ButtonGame& game) {
    const ItemDesign& design = GameItemDesign();
    RegisterItemArt();
    RegisterHudArt();
    RegisterItemTemplates(w, design);
    // Fixes the list at six entries so the bomb lands at index 6 and the air strike at index 7,
    // however many were there before.
    game.firecrackerObjectStart.resize(6);
    game.firecrackerObjectStart.push_back(items::kHudBombTemplate);
    game.firecrackerObjectStart.push_back(items::kHudAirStrikeTemplate);
    BuildCharges(w, game, design);
    // Recognises the item by its component, not by a name. It captures nothing, so it holds on to
    // no object of this scene.
    SelectionSeams::Current().carriesItem6 = [](const GameObject& firecracker) {
        return firecracker.GetComponent<HellfireCannon>() != nullptr;
    };

    const Vec3 screen = kBuyCameraPosition + Vec3{0, 0, 10};
    // Comes to -3.86 + 8 * 0.62 + 0.52 = 1.62, with the shop at 1.10 and the last item at 0.48.
    const float handleX = kFirstX + (kButtons - 1) * kSpacing + kHandleGap;
    const Vec3 openAt = screen + Vec3{0, kItemBarY, 0};
    // Shifts the root so that the handle, at handleX inside it, ends up exactly at
    // kItemHandleClosedX. Changing the spacing or the button count therefore leaves the closed
    // handle where it is.
    const Vec3 closedAt = openAt + Vec3{kItemHandleClosedX - handleX, 0, 0};
    Bar bar{UiObject(w, "ItemBar", nullptr, closedAt), UiObject(w, "PosEnableItem", nullptr, openAt),
            UiObject(w, "PosOffItem", nullptr, closedAt), design.bar.speedEnable};
    bar.root->SetActive(false);  // the buttons wake once configured
    for (int i = 0; i < kButtons - 1; ++i)
        ItemCard(w, bar, static_cast<NameItem>(i), kFirstX + i * kSpacing, design.bar.tutorialCount);
    ItemButton& shop = Button(w, bar, "ItemBarShop", NameItem::itemShop, kFirstX + (kButtons - 1) * kSpacing,
                              "item.card", kButtonSize);
    FitIcon(w, *shop.gameObject(), ItemIconName(NameItem::itemShop));

    ItemButton& handle =
        Button(w, bar, "ItemBarHandle", NameItem::enableItem, handleX, "item.handle.open", kItemHandleSize);
    PictureLibrary& pictures = PictureLibrary::Shared();
    // The same picture the handle was built with, so the handle starts out showing spriteRight.
    handle.spriteRight = pictures.Get("item.handle.open");
    handle.spriteLeft = pictures.Get("item.handle.close");
    handle.handlePicture = handle.gameObject()->GetComponent<SpriteRenderer>();
    bar.root->SetActive(true);
}

}  // namespace tf
