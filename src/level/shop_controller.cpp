/*
 * Slides the shop panel between two resting places and keeps the level's pause and isShopOn in
 * step with it. OnOffShop acts only while the panel rests at one of them; UiGame does the sliding,
 * and CheckWhenShopOn repeats beside it until the shop no longer counts as open. The shop entries
 * reach the seams through the static instance that Awake claims.
 */
#include "level/shop_controller.h"

#include <cmath>

#include "level/button_game.h"
#include "level/button_shop.h"
#include "level/economy_events.h"
#include "level/game_controller.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "presentation/ui_game.h"

namespace tf {

namespace {

constexpr int kShowSavedBalance = -10;  // DisplayTextGcoin's stand-in for the stored balance

// The axes are tested apart and z is ignored: 0.15 off in both x and y still counts as there,
// though the straight distance is about 0.21. A missing object counts as not there.
bool At(const GameObject* panel, const GameObject* place) {
    if (!panel || !place) return false;
    const Vec3 a = panel->position(), b = place->position();
    return std::fabs(a.x - b.x) < ShopController::kAtDistance &&
           std::fabs(a.y - b.y) < ShopController::kAtDistance;
}

// Opening and closing both make this same call, so each must make it exactly once.
void PauseOrResume() {
    if (ButtonGame* game = ButtonGame::instance.Get()) game->PauseGame(ShopController::nameShop);
}

void SetVideoHint(const ShopSeams& seams, const char* state) {
    if (seams.setVideoHintState) seams.setVideoHintState(state);
}

}  // namespace

void ShowStoredGcoin() {
    if (GameController* gc = GameController::instance.Get()) gc->DisplayTextGcoin(kShowSavedBalance);
}

void ShopController::Awake() {
    ClaimInstance(instance, this);
    // InvokeRepeating and CancelInvoke name the method by this string, so all three must match.
    BindMethod("CheckWhenShopOn", &ShopController::CheckWhenShopOn);
    isShopOn = false;
}

// Every level starts with the panel away. Put away at once rather than by a call scheduled in
// game time, which a shop opened in the level's first frames would outlive: the panel would
// then jump away when the level resumes.
void ShopController::Start() {
    Off();
}

bool ShopController::IsAtClosedPosition() const {
    return At(obj_Shop.Get(), tra_posOff.Get());
}

bool ShopController::IsAtOpenPosition() const {
    return At(obj_Shop.Get(), tra_Enable.Get());
}

bool ShopController::IsOpen() {
    const ShopController* shop = instance.Get();
    return shop && shop->isShopOn;
}

void ShopController::OnOffShop(bool isOn) {
    UiGame* ui = UiGame::instance.Get();
    if (isOn && IsAtClosedPosition()) {
        isShopOn = true;
        // The panel still rests at its closed place here; a check without the delay could see it
        // there and clear isShopOn during the opening.
        InvokeRepeating("CheckWhenShopOn", kCheckDelay, kCheckPeriod);
        if (ButtonShop* input = buttonShopScript.Get()) input->OnItemIn();
        ShowStoredGcoin();
        PauseOrResume();
        if (ui) ui->MoveLerpToPosShop(obj_Shop, tra_Enable, speedMove);
        SetVideoHint(seams, "clickOnShop");
        economy_events::Shop(true);
    } else if (IsAtOpenPosition()) {
        if (ui) ui->MoveLerpToPosShop(obj_Shop, tra_posOff, speedMove);
        PauseOrResume();
        isShopOn = false;
        SetVideoHint(seams, "clickOffShop");
        economy_events::Shop(false);
    }
}

void ShopController::OnBuyGcoin() {
    if (ButtonShop* input = buttonShopScript.Get()) {
        input->isBuyingGcoin = true;
        input->BuyGcoin();
    }
}

void ShopController::OnButtonGcoin() {
    StartCoroutine(GcoinTabAfterDelay());
}

Task ShopController::GcoinTabAfterDelay() {
    // The wait must not depend on game time, which the open shop holds paused.
    co_await WaitRealSeconds(kGcoinTabDelay);
    OnBuyGcoin();
}

void ShopController::Off() {
    GameObject* panel = obj_Shop.Get();
    const GameObject* off = tra_posOff.Get();
    if (panel && off) panel->SetPosition(off->position());
}

void ShopController::CheckWhenShopOn() {
    if (IsAtClosedPosition()) isShopOn = false;
    if (!isShopOn) CancelInvoke("CheckWhenShopOn");
}

}  // namespace tf
