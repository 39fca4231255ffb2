// One button of the item bar: an item kind's button, the bar's handle or its shop button.
//
// An item button shows how many of its kind the player owns ("+" when none) and wears the map
// gift's badge until the gift is first used. A press creates the item's template in the scene;
// drag items then follow the finger in their carrier, which hands the count back through the
// button's completion call only when the drop succeeds. The freeze (item3) and the destroy-all
// (item5) act on the release of the tap instead, and are counted there. With none left, a press
// opens the shop. On the first map only the mine and the bomb show, each with free counts of its
// own (never the stored ones), and the tutorial may lock the bar.
//
// The handle slides the bar (its parent) in and out; the shop button opens the shop. The item
// bar's other users (the shop, the information board, the tutorial) reach the bar through the
// handle's instance.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "progress/name_item.h"

namespace tf {

class ItemButton : public ComponentT<ItemButton, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    using Picture = std::shared_ptr<const tf::Picture>;
    // Within this of the open or closed place, the bar counts as standing there.
    static constexpr float kAtPlace = 0.1f;
    // Where a hellfire cannon's carrier appears before it follows the finger.
    static constexpr Vec3 kCannonCarrierAt{-10, -10, 0};

    // The bar's handle of the current Play scene.
    static inline Handle<ItemButton> bar;

    // --- Scene-set values.
    NameItem enu_nameItem = NameItem::item1;
    Handle<TextRenderer> tex_NumberItem;
    Handle<GameObject> obj_GiftItem;
    std::string obj_item;  // the item's template name
    Handle<GameObject> obj_ParentItem;
    Handle<GameObject> tra_PosEnableItem, tra_PosOffItem;
    float speedEnable = 18;
    Picture spriteRight, spriteLeft;  // the handle while the bar is closed / open
    Handle<SpriteRenderer> handlePicture;
    Clip clip_Clicked;
    int tutoNumberItem1 = 10, tutoNumberItem2 = 10;

    // --- Set in code.
    bool isEnableItem = false;

    void Awake() override;
    void Start() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    // --- The bar (on the handle; on the first map they do nothing while the tutorial locks it).
    void OnItem();
    void OffItem();
    void OnOffAutoItem();  // with the click sound

    // --- Counts.
    void DisplayText();
    // Uses this button's item; false when nothing was created.
    bool ChoseItemItem();
    // A successful use of the stored count (the drop's completion call), or of the first map's
    // free counts. Never below 0.
    void CheckMoveHand();
    void CheckMoveHandTutorial1();
    void CheckMoveHandTutorial2();
    int StoredCount() const;
    void SetAddGift();

  private:
    bool OnTutorialMap() const;
    void Slide(const Handle<GameObject>& to);
    void ShowHandle(const Picture& picture);
    void PlayClick() const;
    void OpenShop() const;
    // Copies the template; hands `completion` to its drag carrier, if it has one.
    GameObject* CreateItem(std::function<void()> completion);
    std::function<void()> Completion(void (ItemButton::*call)());
    void Used();

    Handle<GameObject> carrier_;  // the drag carrier made by the last press, while it lives
    Handle<GameObject> used_;     // what the last press made: where the use is reported
};

}  // namespace tf
