// The shop of the Play scene: a panel that slides in over the level, which pauses while it is
// open, with an item tab (one entry per item kind, bought with Gcoin) and a Gcoin tab (a video
// that pays Gcoin). ShopController moves the panel and knows whether the shop is open; the
// panel's input is ButtonShop, its entries ItemDisplayInShop and ItemGcoinInShop.
//
// Everything that opens the shop calls OnOffShop(true): the HUD shop button, the item bar's shop
// button and its empty item buttons, and a permanent upgrade the balance cannot cover.
#pragma once

#include "level/shop_seams.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

class ButtonShop;

class ShopController : public ComponentT<ShopController, Behaviour> {
  public:
    // The shop of the current Play scene: the first one created while it is empty.
    static inline Handle<ShopController> instance;
    // The pause type under which the shop pauses and resumes the level.
    static constexpr const char* nameShop = "ChoseShop";
    // The panel is "at" a position closer than this in x and in y.
    static constexpr float kAtDistance = 0.2f;
    static constexpr float kCheckDelay = 1.5f, kCheckPeriod = 0.5f;
    static constexpr float kGcoinTabDelay = 0.12f;  // real seconds

    // --- Scene-set values.
    float speedMove = 20;  // the slide's lerp factor, percent a frame
    Handle<GameObject> obj_Shop;
    Handle<GameObject> tra_Enable;  // where the panel rests while open
    Handle<GameObject> tra_posOff;  // ... and while closed
    Handle<ButtonShop> buttonShopScript;
    ShopSeams seams;

    // --- Set in code: open from the moment opening starts until closing starts.
    bool isShopOn = false;

    void Awake() override;
    void Start() override;

    // Opens (true) or closes (false) the shop; does nothing while the panel is still sliding.
    void OnOffShop(bool isOn);
    // The Gcoin tab at once, or after kGcoinTabDelay of real time.
    void OnBuyGcoin();
    void OnButtonGcoin();
    // Puts the panel away without pausing or resuming anything.
    void Off();
    // Clears isShopOn once the panel is back at its closed position; ends its own repetition
    // whenever the shop is not open.
    void CheckWhenShopOn();

    bool IsAtClosedPosition() const;
    bool IsAtOpenPosition() const;

    // Whether the current scene's shop is open; false without one.
    static bool IsOpen();

  private:
    Task GcoinTabAfterDelay();
};

// The HUD's Gcoin label shows the stored balance.
void ShowStoredGcoin();

}  // namespace tf
