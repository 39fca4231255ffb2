/*
 * Polls the pointer once a frame and sends it down one of two paths, chosen by whether the shop is
 * open. The open path picks an object through the button camera and acts on its name. The closed
 * path joins a press and a later release into one tap, so the state of that tap is kept in members
 * between frames. Effects beyond the shop's own objects go through the shop controller's seams, so
 * without that controller no input is handled.
 */
#include "level/button_shop.h"

#include "level/button_game.h"
#include "level/shop_controller.h"
#include "level/shop_entries.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "presentation/shown.h"
#include "sound/sound_manager.h"

namespace tf {

namespace {

double RealNow(const Behaviour& b) {
    return b.gameObject()->world()->time().realtimeSinceStartup();
}

// The press went to an object of the scene: a HUD button that answers it by switching its
// collider off (the wave button) is no longer under the pointer when this behaviour looks.
bool PressReachedAnObject() {
    const Engine* engine = Engine::CurrentOrNull();
    return engine && engine->pressedObject();
}

}  // namespace

void ButtonShop::Update() {
    const ButtonGame* game = ButtonGame::instance.Get();
    // A service's screen on top (a reward break, a social dialog) takes the taps: a press on its
    // Skip must not also buy what lies under it.
    if (game && (game->isPauseGameToAddHeart || game->services.isCovered())) return;
    ShopController* shop = ShopController::instance.Get();
    // Both input paths and Hit use Input::Current() without testing it again, so they rely on this
    // check having passed.
    if (!shop || !Input::Current()) return;
    if (shop->isShopOn)
        ShopInput(*shop);
    else
        ClosedInput(*shop);
}

// Null means nothing was hit. A missing or disabled camera gives the same answer, so ClosedInput
// counts it as having nothing under the pointer.
GameObject* ButtonShop::Hit(const Handle<Camera>& camera) const {
    const Camera* cam = camera.Get();
    Physics* physics = Physics::Current();
    if (!cam || !cam->IsActiveAndEnabled() || !physics) return nullptr;
    Collider2D* c = physics->Pick(*cam, Input::Current()->mousePosition());
    return c ? c->gameObject() : nullptr;
}

void ButtonShop::PlayClicked() const {
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clipClicked)
        sound->PlaySingle(clipClicked);
}

void ButtonShop::ShopInput(ShopController& shop) {
    if (!Input::Current()->GetMouseButtonDown()) return;
    RunSeam(shop.seams.checkInternet);
    GameObject* hit = Hit(cameraButton);
    if (!hit) return;
    const std::string& name = hit->name();
    // Entries match by substring and the other buttons by full name: "B_Item3" is an entry, while
    // "BuyItem" lacks the underscore and reaches the tab test.
    if (name.find(kEntryName) != std::string::npos) {
        PressEntry(shop, *hit);
    } else if (name == kItemTab) {
        isBuyingGcoin = false;
        if (shop.seams.setVideoHintState) shop.seams.setVideoHintState("clickShopItem");
        OnItemIn();
    } else if (name == kGcoinTab) {
        isBuyingGcoin = true;
        if (shop.seams.setVideoHintState) shop.seams.setVideoHintState("clickShopGcoin");
        BuyGcoin();
    } else if (name == kClose) {
        PlayClicked();
        shop.OnOffShop(false);
    }
}

void ButtonShop::PressEntry(ShopController& shop, GameObject& entry) {
    RunSeam(shop.seams.showItemBar);
    PlayClicked();
    GameObject* mark = (isBuyingGcoin ? tra_ClickBuyGcoin : tra_ClickBuyItem).Get();
    if (mark) {
        mark->SetPosition(entry.position());
        // Stopping the coroutine also drops its pending hide, so the old marker is hidden by hand
        // before tra_Click moves on. Otherwise a quick press on the other tab would leave the
        // first marker showing.
        StopCoroutine(cor_ObjClick);
        SetShown(tra_Click, false);
        tra_Click = mark;
        cor_ObjClick = StartCoroutine(ShowClickMark(tra_Click));
    }
    // Outside the marker test, because the marker is only feedback: an entry still buys when its
    // tab has none.
    for (BuyItemInShop* buyer : entry.GetComponents<BuyItemInShop>()) buyer->BuyItem();
}

// Takes its own copy of the handle, so the marker it hides stays the one it showed even after
// PressEntry has changed tra_Click.
Task ButtonShop::ShowClickMark(Handle<GameObject> mark) {
    SetShown(mark, true);
    co_await WaitRealSeconds(kClickMarkSeconds);
    SetShown(mark, false);
}

void ButtonShop::ClosedInput(ShopController& shop) {
    isBuyingGcoin = false;
    const ButtonGame* game = ButtonGame::instance.Get();
    const Input& input = *Input::Current();
    const double now = RealNow(*this);
    if (game && game->isSetting) {
        isCheckSetting = true;
        timeDelayWhenOffSetting = now;
        return;
    }
    if (isCheckSetting) {
        if (now - timeDelayWhenOffSetting < kSettingGuardSeconds) isCheckSetting = false;
        return;
    }
    const Camera* field = cameraZoomMove.Get();
    if (input.GetMouseButtonDown()) {
        RunSeam(shop.seams.checkInternet);
        // Cleared before the tests, so a press that fails them cannot be completed by its release
        // as a tap begun earlier.
        isClickSpace = false;
        if (!AskSeam(shop.seams.isActionMenuShown) && field) {
            posMouse = field->ScreenToWorld(input.mousePosition());
            isClickSpace = !PressReachedAnObject() && !Hit(cameraButton) && !Hit(cameraZoomMove) &&
                           !Hit(cameraBuyFirecracker);
        }
    }
    // Comes after the press test, so a press and release seen in the same frame still make a tap.
    // With the press at x = 2.00, a release at 2.05 on the same height toggles the bar, and one at
    // 2.15 is dropped as a drag.
    if (input.GetMouseButtonUp() && isClickSpace) {
        isClickSpace = false;
        if (!field || Distance2D(field->ScreenToWorld(input.mousePosition()), posMouse) >= kTapSlack) return;
        RunSeam(shop.seams.toggleItemBar);
        if (AskSeam(shop.seams.isTutorialAtItemStep)) RunSeam(shop.seams.tutorialItemBarOpened);
    }
}

// Changes only what is shown. ShopInput sets isBuyingGcoin before calling this, and PressEntry
// picks the marker by that flag, so the two must change together.
void ButtonShop::OnItemIn() {
    PlayClicked();
    if (SpriteRenderer* panel = spriteRendererShop.Get(); panel && sp_BuyItem) panel->picture = sp_BuyItem;
    SetShown(obj_ParentButtonItem, true);
    SetShown(obj_ParentButtonGCoin, false);
    if (const ShopController* shop = ShopController::instance.Get()) {
        RunSeam(shop->seams.showOwnedCounts);
        RunSeam(shop->seams.showItemBar);
    }
}

void ButtonShop::BuyGcoin() {
    SetShown(obj_ParentButtonItem, false);
    SetShown(obj_ParentButtonGCoin, true);
    PlayClicked();
    if (SpriteRenderer* panel = spriteRendererShop.Get(); panel && sp_BuyGcoin) panel->picture = sp_BuyGcoin;
}

}  // namespace tf
