// The shop's input, read from the primary pointer every frame. While the shop is open a press
// on an entry (a name containing "B_Item") marks or buys it, "BuyItem" and "BuyGcoin" switch
// tabs and "OffShop" closes the shop. While it is closed, a tap on empty space (the press
// reached no object and no camera's ray hits anything) slides the item bar in or out, except in
// the frame after the settings panel closed and while the firecracker action menu is shown.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

class ShopController;

class ButtonShop : public ComponentT<ButtonShop, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr const char* kEntryName = "B_Item";  // every entry's name contains it
    static constexpr const char* kItemTab = "BuyItem";
    static constexpr const char* kGcoinTab = "BuyGcoin";
    static constexpr const char* kClose = "OffShop";
    static constexpr float kClickMarkSeconds = 0.1f;     // real time
    static constexpr float kSettingGuardSeconds = 0.2f;  // real time
    static constexpr float kTapSlack = 0.1f;             // world units

    // --- Scene-set values.
    Handle<Camera> cameraButton, cameraZoomMove, cameraBuyFirecracker;
    Handle<GameObject> obj_ParentButtonItem, obj_ParentButtonGCoin;  // the two tabs' entries
    Handle<SpriteRenderer> spriteRendererShop;                       // the panel's picture
    std::shared_ptr<const Picture> sp_BuyItem, sp_BuyGcoin;
    Handle<GameObject> tra_ClickBuyItem, tra_ClickBuyGcoin;  // the click markers of the two tabs
    Clip clipClicked;

    // --- Set in code.
    bool isBuyingGcoin = false;  // the Gcoin tab is shown
    bool isClickSpace = false;   // the press was on empty space
    Vec3 posMouse{};
    bool isCheckSetting = false;
    double timeDelayWhenOffSetting = 0;
    Coroutine cor_ObjClick;
    Handle<GameObject> tra_Click;

    void Update() override;

    void OnItemIn();  // the item tab
    void BuyGcoin();  // the Gcoin tab

  private:
    void ShopInput(ShopController& shop);
    void ClosedInput(ShopController& shop);
    void PressEntry(ShopController& shop, GameObject& entry);
    GameObject* Hit(const Handle<Camera>& camera) const;
    void PlayClicked() const;
    Task ShowClickMark(Handle<GameObject> mark);
};

}  // namespace tf
