/*
 * Drives a list and its scroll bar from one pointer reading per frame. Update first waits out the
 * shop, then handles back, taps and thumb presses, and ends in one of two ways: a grabbed thumb
 * places the list through ChooseScrollBarToSwipe, otherwise DragContent moves the list and
 * SetPosScrollBar places the thumb. The two mappings are inverses between the soft limits and
 * share the distances measured in Start, so Start must run first.
 */
#include "presentation/swipe_scroll_bar.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace tf {

namespace {

bool Ask(const std::function<bool()>& query) {
    return query && query();
}

}  // namespace

void SwipeScrollBar::Start() {
    if (tra_DownMove && tra_UpMove)
        disPosUpDown = Distance2D(tra_DownMove->position(), tra_UpMove->position());
    if (tra_DownBGBar && tra_UpBGBar)
        distanceBGBar = Distance2D(tra_DownBGBar->position(), tra_UpBGBar->position());
    if (tra_ScrollBar && !TrackUsable())
        log::Error("SwipeScrollBar on '" + gameObject()->name() +
                   "': the soft limits must be apart and the scroll bar's track must have a length; "
                   "the scroll bar stays where it is");
}

void SwipeScrollBar::Update() {
    if (Ask(seams.isShopOn)) {
        offShop = 1;
        return;
    }
    if (offShop == 1) {
        // Moving to 2 before starting the wait keeps later frames from starting a second one.
        offShop = 2;
        StartCoroutine(SettleAfterShop());
    }
    if (offShop == 2) return;

    const Input* input = Input::Current();
    GameObject* content = selectMapObject.Get();
    if (!input || !camera1 || !content) return;
    if (input->GetBack() && Ask(seams.isBoardShown) && seams.hideBoard) seams.hideBoard();

    const SwipePointer pointer = SwipePointer::Read(*input, *camera1);
    if (pointer.pressed) posMouseClick = pointer.world;
    if (pointer.released && Distance(pointer.world, posMouseClick) <= kTapSlack) Tap();
    if (pointer.pressed && !isCheckClickScrollBar) PressThumb(pointer);
    if (pointer.released) {
        isCheckClickScrollBar = false;
    } else if (isCheckClickScrollBar) {
        ChooseScrollBarToSwipe(pointer);
        // DragContent is skipped while the thumb is held, or the list would follow the pointer as
        // well.
        return;
    }

    const SwipeLimits limits{tra_DownAnchor.Get(), tra_UpAnchor.Get(), tra_DownMove.Get(), tra_UpMove.Get()};
    float& offset = swipeAxis == SwipeAxis::Horizontal ? xFloat : yFloat;
    state_.offset = offset;
    state_.touchIndex = touchIndex;
    // With speed 10 the spring covers 10 * 0.02 = 0.2 of the remaining way each frame.
    DragContent(*content, swipeAxis, limits, pointer, speed * kSpringPerSpeed, force, state_);
    offset = state_.offset;
    touchIndex = state_.touchIndex;
    SetPosScrollBar();
}

GameObject* SwipeScrollBar::Hit() const {
    const Input* input = Input::Current();
    Physics* physics = Physics::Current();
    Collider2D* hit = physics && input ? physics->Pick(*camera1, input->mousePosition()) : nullptr;
    return hit ? hit->gameObject() : nullptr;
}

void SwipeScrollBar::Tap() {
    GameObject* hit = Hit();
    if (!hit || !seams.displayInformation || !seams.displayInformation(*hit)) return;
    if (seams.playClickSound) seams.playClickSound();
}

void SwipeScrollBar::PressThumb(const SwipePointer& pointer) {
    GameObject* hit = Hit();
    // A fling after dragging the thumb moves the list against the thumb's motion.
    if (hit && tra_ScrollBar == hit) {
        isCheckClickScrollBar = true;
        // A thumb at 3 pressed at 3.2 keeps -0.2, so a pointer at 4 puts it at 3.8 and it does not
        // jump on the press.
        disMouseToSBar = AxisOf(hit->position(), swipeAxis) - AxisOf(pointer.world, swipeAxis);
        // Taking fabs first sets the sign afresh on each press, so grabbing the thumb twice does
        // not flip it back.
        force = -std::fabs(force);
    } else {
        force = std::fabs(force);
    }
}

void SwipeScrollBar::ChooseScrollBarToSwipe(const SwipePointer& pointer) {
    GameObject* thumb = tra_ScrollBar.Get();
    GameObject* content = selectMapObject.Get();
    if (!thumb || !content || !tra_DownBGBar || !tra_UpBGBar || !tra_UpMove || !TrackUsable()) return;
    float at = AxisOf(pointer.world, swipeAxis) + disMouseToSBar;
    const float up = AxisOf(tra_UpBGBar->position(), swipeAxis);
    const float down = AxisOf(tra_DownBGBar->position(), swipeAxis);
    if (at > up) at = up - epsilon;
    if (at < down) at = down + epsilon;
    thumb->SetPosition(WithAxis(thumb->position(), swipeAxis, at));
    // The thumb's distance from the track's lower end becomes the list's distance below the upper
    // soft limit: with limits 20 apart, the upper one at 10 and a track of 4, a thumb 1 up puts
    // the list at 10 - 1 * 20 / 4 = 5.
    const float d = Distance(thumb->position(), tra_DownBGBar->position());
    content->SetPosition(
        WithAxis(content->position(), swipeAxis,
                 AxisOf(tra_UpMove->position(), swipeAxis) - d * disPosUpDown / distanceBGBar));
}

void SwipeScrollBar::SetPosScrollBar() {
    GameObject* thumb = tra_ScrollBar.Get();
    const GameObject* content = selectMapObject.Get();
    if (!thumb || !content || !tra_DownMove || !tra_UpMove || !tra_DownBGBar || !tra_UpBGBar ||
        !TrackUsable())
        return;
    const float c = AxisOf(content->position(), swipeAxis);
    const float low = AxisOf(tra_DownMove->position(), swipeAxis);
    const float high = AxisOf(tra_UpMove->position(), swipeAxis);
    const float down = AxisOf(tra_DownBGBar->position(), swipeAxis);
    // The reverse mapping: a list at 5 lies 5 from an upper limit at 10, so the thumb sits 5 * 4 /
    // 20 = 1 above the track's lower end. At or past a soft limit the thumb is pinned epsilon
    // inside the opposite end of the track.
    float at = 0;
    if (c > low && c < high)
        at = down + Distance2D(tra_UpMove->position(), content->position()) * distanceBGBar / disPosUpDown;
    else if (c <= low)
        at = AxisOf(tra_UpBGBar->position(), swipeAxis) - epsilon;
    else
        at = down + epsilon;
    thumb->SetPosition(WithAxis(thumb->position(), swipeAxis, at));
}

Task SwipeScrollBar::SettleAfterShop() {
    co_await WaitRealSeconds(kShopSettleSeconds);
    offShop = 0;
}

}  // namespace tf
