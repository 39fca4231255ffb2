// Scrolls the information board's list in the Play scene: the drag, fling and spring-back of
// swipe_drag.h, a scroll bar whose thumb follows the list and can itself be dragged, taps on list
// entries passed to the board, and stillness while the shop is open (and for 0.5 s of real time
// after it closed, so the tap that closed it does not scroll the list).
//
// Needs the two soft limits to be distinct and the thumb's track to have a length above zero;
// otherwise the thumb stays put, with an error line.
#pragma once

#include <functional>

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "presentation/swipe_drag.h"

namespace tf {

// What the list asks of the Play scene around it; empty queries answer no.
struct SwipeScrollBarSeams {
    std::function<bool()> isShopOn;
    std::function<bool()> isBoardShown;  // the information board is shown
    std::function<void()> hideBoard;
    // The tapped object's information entry shows its information; false when it has none.
    std::function<bool(GameObject& hit)> displayInformation;
    std::function<void()> playClickSound;  // the board's click sound
};

class SwipeScrollBar : public ComponentT<SwipeScrollBar, Behaviour> {
  public:
    static constexpr float kTapSlack = 0.1f;
    static constexpr float kShopSettleSeconds = 0.5f;
    static constexpr float kSpringPerSpeed = 0.02f;

    // --- Scene-set values.
    SwipeAxis swipeAxis = SwipeAxis::Vertical;
    float speed = 10;
    float force = 40;
    Handle<GameObject> selectMapObject;               // the list
    Handle<GameObject> tra_DownAnchor, tra_UpAnchor;  // hard limits
    Handle<GameObject> tra_DownMove, tra_UpMove;      // soft limits
    Handle<Camera> camera1;
    float epsilon = 0.01f;
    Handle<GameObject> tra_ScrollBar;               // the thumb
    Handle<GameObject> tra_DownBGBar, tra_UpBGBar;  // the ends of its track
    SwipeScrollBarSeams seams;

    // --- Set in code.
    float xFloat = 0, yFloat = 0;
    int touchIndex = 0;
    float disPosUpDown = 0;
    float distanceBGBar = 0;
    bool isCheckClickScrollBar = false;
    float disMouseToSBar = 0;
    Vec3 posMouseClick{};
    int offShop = 0;  // 0 active, 1 shop open, 2 settling after the shop closed

    void Start() override;
    void Update() override;

    void ChooseScrollBarToSwipe(const SwipePointer& pointer);
    void SetPosScrollBar();

  private:
    bool TrackUsable() const { return disPosUpDown > 0 && distanceBGBar > 0; }
    GameObject* Hit() const;
    void Tap();
    void PressThumb(const SwipePointer& pointer);
    Task SettleAfterShop();

    SwipeState state_;
};

}  // namespace tf
