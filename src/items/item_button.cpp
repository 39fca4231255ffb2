/*
 * Turns taps on the item bar into items in the scene, visits to the shop or slides of the bar,
 * chosen by the button's enu_nameItem. An item's tap goes through ChoseItemItem, which checks the
 * level, the tutorial and the count before it creates the object. The count drops later, in one of
 * the CheckMoveHand methods, called by the carrier or, for the items that act on release, by
 * OnPointerUp; it also refreshes the label and reports the use. Until then carrier_ blocks a
 * second use and used_ remembers what to report.
 */
#include "items/item_button.h"

#include "firecrackers/placement_carrier.h"
#include "items/drag_carrier.h"
#include "items/item_events.h"
#include "items/item_names.h"
#include "items/map_gift.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/tutorial_state.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "presentation/shown.h"
#include "presentation/ui_game.h"
#include "progress/current_play.h"
#include "progress/save_item.h"
#include "sound/sound_manager.h"

namespace tf {
namespace {

// The switch in OnPointerDown names the same two kinds and must change with this test: a kind
// listed only here would be used on the press and again on the release, one listed only there
// would never be used.
bool ActsOnRelease(NameItem kind) {
    return kind == NameItem::item3 || kind == NameItem::item5;
}

int PlayedMap() {
    const GameController* level = GameController::instance.Get();
    return level ? level->mapIndex : 0;
}

bool ItemsUsable() {
    const GameController* level = GameController::instance.Get();
    return level && level->isUseItem;
}

bool HeldForHeartOffer() {
    const ButtonGame* controls = ButtonGame::instance.Get();
    return controls && controls->isPauseGameToAddHeart;
}

}  // namespace

void ItemButton::Awake() {
    // Every button runs this, so the test keeps an item's or the shop's button from claiming the
    // bar.
    if (enu_nameItem == NameItem::enableItem) ClaimInstance(bar, this);
}

void ItemButton::Start() {
    if (enu_nameItem == NameItem::enableItem) return;
    // The grant comes before DisplayText, which reads the stored count and the gift's state.
    SetAddGift();
    // The handle has already returned above, so it stays on the first map, while the shop button
    // is hidden with the other items.
    if (OnTutorialMap() && enu_nameItem != NameItem::item1 && enu_nameItem != NameItem::item2) {
        gameObject()->SetActive(false);
        return;
    }
    DisplayText();
}

bool ItemButton::OnTutorialMap() const {
    return PlayedMap() == 1;
}

// --- Taps.

void ItemButton::OnPointerDown() {
    const Input* input = Input::Current();
    if (HeldForHeartOffer() || (input && input->touchCount() > 1)) return;
    switch (enu_nameItem) {
        case NameItem::item3:
        case NameItem::item5:
            return;
        case NameItem::enableItem:
            // The handle answers its own tap; the shop's tap on empty space is the other way.
            OnOffAutoItem();
            return;
        case NameItem::itemShop:
            PlayClick();
            OpenShop();
            return;
        default:
            ChoseItemItem();
    }
}

void ItemButton::OnPointerUp() {
    if (HeldForHeartOffer() || !ActsOnRelease(enu_nameItem) || !ItemsUsable()) return;
    // Counted only when something was created: a refused tap, or one that opened the shop, costs
    // nothing.
    if (ChoseItemItem()) CheckMoveHand();
}

// --- Using an item.

bool ItemButton::ChoseItemItem() {
    if (!ItemsUsable()) return false;
    // One use at a time: a press while the last item is still in the finger does nothing.
    if (const GameObject* live = carrier_.Get(); live && live->activeInHierarchy() && !live->destroyed())
        return false;
    if (OnTutorialMap()) {
        // While the tutorial runs, itemClick 1 lets only item1 through and 2 only item2; other
        // values hold back neither. A free count of 0 falls through to false below, without
        // opening the shop.
        if (TutorialState::isRunning && ((TutorialState::itemClick == 1 && enu_nameItem != NameItem::item1) ||
                                         (TutorialState::itemClick == 2 && enu_nameItem != NameItem::item2)))
            return false;
        if (enu_nameItem == NameItem::item2 && tutoNumberItem2 > 0)
            return CreateItem(Completion(&ItemButton::CheckMoveHandTutorial2)) != nullptr;
        if (enu_nameItem == NameItem::item1 && tutoNumberItem1 > 0)
            return CreateItem(Completion(&ItemButton::CheckMoveHandTutorial1)) != nullptr;
        return false;
    }
    PlayClick();
    if (StoredCount() <= 0) {
        OpenShop();
        return false;
    }
    // This item has its own path: ButtonGame creates it, and a PlacementCarrier makes the
    // completion call. Setting carrier_ here too puts it under the same one-at-a-time test as the
    // dragged items.
    if (enu_nameItem == NameItem::item6) {
        ButtonGame* controls = ButtonGame::instance.Get();
        GameObject* made = controls ? controls->CreateObj(obj_item, kCannonCarrierAt) : nullptr;
        auto* placer = made ? made->GetComponent<PlacementCarrier>() : nullptr;
        if (!placer) return false;
        placer->checkMoveObjDelegate = Completion(&ItemButton::CheckMoveHand);
        carrier_ = used_ = made;
        return true;
    }
    return CreateItem(Completion(&ItemButton::CheckMoveHand)) != nullptr;
}

// Null when no template is named obj_item. For an object without a DragCarrier the completion is
// dropped and carrier_ is left alone, so that object does not hold back the next press.
GameObject* ItemButton::CreateItem(std::function<void()> completion) {
    World& world = *gameObject()->world();
    const GameObject* source = world.Template(obj_item);
    if (!source) return nullptr;
    GameObject* made = world.Instantiate(*source);
    used_ = made;
    // Instant items act by themselves and are counted on the release instead.
    if (auto* carrier = made->GetComponent<DragCarrier>()) {
        carrier->checkMoveObjDelegate = std::move(completion);
        carrier_ = made;
    }
    return made;
}

// The closure keeps a handle instead of `this`, because a carrier may still hold it after the
// button is gone; the call then does nothing.
std::function<void()> ItemButton::Completion(void (ItemButton::*call)()) {
    return [self = Handle<ItemButton>(this), call] {
        if (ItemButton* b = self.Get()) (b->*call)();
    };
}

int ItemButton::StoredCount() const {
    return SaveItem::GetNumberItem(enu_nameItem);
}

// Runs some time after the press, so the count is tested again before one is taken. With 1 left,
// the drop stores 0 and the label turns to "+". Gift state 2 is saved because DisplayText shows
// the badge at state 1 and would otherwise bring it back.
void ItemButton::CheckMoveHand() {
    if (StoredCount() <= 0) return;
    SaveItem::AddNumberItem(enu_nameItem, -1);
    SetGift(enu_nameItem, 2);
    SetShown(obj_GiftItem, false);
    DisplayText();
    Used();
}

// Takes from the free count alone: the first drop turns 10 into 9, and the saved count and the
// gift's state stay as they were.
void ItemButton::CheckMoveHandTutorial1() {
    if (tutoNumberItem1 <= 0) return;
    --tutoNumberItem1;
    DisplayText();
    Used();
}

void ItemButton::CheckMoveHandTutorial2() {
    if (tutoNumberItem2 <= 0) return;
    --tutoNumberItem2;
    DisplayText();
    Used();
}

// An object that is already gone is still reported, at the origin.
void ItemButton::Used() {
    const GameObject* made = used_.Get();
    items::ReportUsed(items::KindName(enu_nameItem), made ? made->position() : Vec3{});
}

// --- Counts and the gift.

void ItemButton::SetAddGift() {
    // Only the button whose kind matches the map's gift grants it, so one gift is not added once
    // per button.
    if (CurrentPlay::xGcoin != 1) return;
    const std::optional<MapGift> gift = MapGiftOf(PlayedMap());
    if (gift && gift->kind == enu_nameItem) GrantGift(gift->kind, gift->number);
}

void ItemButton::DisplayText() {
    TextRenderer* text = tex_NumberItem.Get();
    if (OnTutorialMap()) {
        if (!text) return;
        if (enu_nameItem == NameItem::item2) text->text = std::to_string(tutoNumberItem2);
        if (enu_nameItem == NameItem::item1) text->text = std::to_string(tutoNumberItem1);
        return;
    }
    if (!IsCountedItem(enu_nameItem)) return;
    SetShown(obj_GiftItem, GetGift(enu_nameItem) == 1);
    const int count = StoredCount();
    if (text) text->text = count <= 0 ? "+" : std::to_string(count);
}

// --- The bar.

void ItemButton::OnItem() {
    if (OnTutorialMap() && TutorialState::ItemBarLocked()) return;
    isEnableItem = true;
    ShowHandle(spriteLeft);
    Slide(tra_PosEnableItem);
    // The item lesson points at this handle: opened by it (as by a tap on empty ground), the bar
    // stays open and the lesson goes on to the item.
    if (OnTutorialMap() && TutorialState::AtItemStep()) {
        TutorialState::choseItemIndex = TutorialState::stepItem - 1;
        TutorialState::Report("ChoseOnItemed");
    }
}

void ItemButton::OffItem() {
    if (OnTutorialMap() && TutorialState::ItemBarLocked()) return;
    isEnableItem = false;
    ShowHandle(spriteRight);
    Slide(tra_PosOffItem);
}

// The flag is first corrected from where the bar really stands: 0.05 from the closed place it
// becomes false, and the tap opens the bar. Between the two places it keeps what the last OnItem
// or OffItem set, so a tap halfway through opening closes the bar again.
void ItemButton::OnOffAutoItem() {
    const GameObject* moved = obj_ParentItem.Get();
    const GameObject* open = tra_PosEnableItem.Get();
    const GameObject* closed = tra_PosOffItem.Get();
    if (moved && open && Distance2D(moved->position(), open->position()) < kAtPlace) isEnableItem = true;
    if (moved && closed && Distance2D(moved->position(), closed->position()) < kAtPlace) isEnableItem = false;
    PlayClick();
    if (isEnableItem)
        OffItem();
    else
        OnItem();
}

void ItemButton::Slide(const Handle<GameObject>& to) {
    if (UiGame* tweens = UiGame::instance.Get()) tweens->MoveLerpToPos(obj_ParentItem, to, speedEnable);
}

void ItemButton::ShowHandle(const Picture& picture) {
    if (SpriteRenderer* sprite = handlePicture.Get(); sprite && picture) sprite->picture = picture;
}

void ItemButton::PlayClick() const {
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clip_Clicked)
        sound->PlaySingle(clip_Clicked);
}

void ItemButton::OpenShop() const {
    ButtonGame* controls = ButtonGame::instance.Get();
    if (!controls) return;
    RunSeam(controls->seams.openShop);
    if (controls->seams.setVideoHintState) controls->seams.setVideoHintState("clickShopNow");
}

}  // namespace tf
