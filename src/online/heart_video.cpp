/*
 * Runs the offer of a rewarded video as a small state machine driven by Update. At first it
 * watches the heart count and shows the plus button; a tap sets isCheckClick, after which Update
 * only looks for clicks on the question's two buttons. VideoFinish, reached through the video's
 * callback, pays the hearts and deactivates the object, which stops Update until Offer activates
 * it again.
 */
#include "online/heart_video.h"

#include "level/button_game.h"
#include "level/game_controller.h"
#include "online/rewarded_videos.h"
#include "online/service_cover.h"
#include "online/video_rewards.h"
#include "platform/core/single_instance.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "presentation/shown.h"

namespace tf {

namespace {

bool VideoMayBeOffered() {
    const RewardedVideos* videos = RewardedVideos::instance.Get();
    return videos && videos->IsLoadVideo();
}

GameObject* PickWith(const Handle<Camera>& camera) {
    const Input* input = Input::Current();
    const Camera* cam = camera.Get();
    Physics* physics = Physics::Current();
    // A disabled camera picks nothing, so its buttons cannot be hit.
    if (!input || !cam || !cam->IsActiveAndEnabled() || !physics) return nullptr;
    Collider2D* hit = physics->Pick(*cam, input->mousePosition());
    return hit ? hit->gameObject() : nullptr;
}

}  // namespace

void HeartVideo::Awake() {
    ClaimInstance(instance, this);
}

void HeartVideo::Start() {
    // A collider set by the scene takes precedence over the object's own.
    if (!box) box = gameObject()->GetComponent<BoxCollider2D>();
    SetShown(objPopup, false);
    OnOffButtonPlus(false);
}

void HeartVideo::Update() {
    if (GameController::isEndGame) {
        // The question is closed before the object is deactivated, because Update will not run
        // afterwards to close it.
        OnOffPopup(false);
        gameObject()->SetActive(false);
        return;
    }
    if (isCheckClick) {
        const Input* input = Input::Current();
        // The click is ignored while a service cover is up, so it cannot also press a button of
        // the question.
        if (!isPopupOn || !input || !input->GetMouseButtonDown() || ServiceCover::IsCovered()) return;
        GameObject* hit = PickWith(camera1);
        if (!hit) return;
        if (hit->name() == kWatch) {
            OnOffPopup(false);
            if (RewardedVideos* videos = RewardedVideos::instance.Get()) {
                // The callback holds a handle, not a raw pointer, since the video may end after
                // this object has gone; it then does nothing.
                const Handle<HeartVideo> self(this);
                videos->ShowVideo(
                    RewardKind::hearts,
                    [self] {
                        if (HeartVideo* h = self.Get()) h->VideoFinish();
                    },
                    gameObject());
            }
        } else if (hit->name() == kNoWatch) {
            OnOffPopup(false);
        }
        return;
    }
    const GameController* gc = GameController::instance.Get();
    // Tested each frame, so a video that becomes available later still brings the button up. The
    // bound is strict: exactly kHeartVideoBelow hearts gives no offer.
    if (gc && gc->GetHeart() < kHeartVideoBelow) OnOffButtonPlus(true);
}

void HeartVideo::OnPointerDown() {
    OnVideoToAddHeart();
}

void HeartVideo::OnOffButtonPlus(bool isOn) {
    // Only switching on can be refused, and a refusal leaves the button as it was.
    if (isOn && !VideoMayBeOffered()) return;
    if (BoxCollider2D* b = box.Get()) b->SetEnabled(isOn);
    SetShown(objButtonPlus, isOn);
}

void HeartVideo::OnVideoToAddHeart() {
    const ButtonGame* game = ButtonGame::instance.Get();
    if (ServiceCover::IsCovered() || isPopupOn) return;
    if (game && (game->isSetting || AskSeam(game->seams.isShopOpen))) return;
    isCheckClick = true;
    OnOffPopup(true);
}

void HeartVideo::OnOffPopup(bool isOn) {
    // Only a real change goes on to PauseGameVideoAddHeart. That call takes no argument and is
    // made for opening and closing alike, so a repeated close must not reach it.
    if (isPopupOn == isOn) return;
    isPopupOn = isOn;
    SetShown(objPopup, isOn);
    if (ButtonGame* game = ButtonGame::instance.Get()) game->PauseGameVideoAddHeart();
}

void HeartVideo::Offer() {
    // The button may still be refused here when no video is ready; the active object then lets
    // Update try again while hearts are low.
    gameObject()->SetActive(true);
    OnOffButtonPlus(true);
}

void HeartVideo::VideoFinish() {
    if (GameController::isEndGame) return;  // a decided level takes no more hearts
    isCheckClick = false;
    OnOffButtonPlus(false);
    if (GameController* gc = GameController::instance.Get()) gc->AddHearts(heartToAdd);
    // Without this the offer could return at once: 12 hearts plus 3 make 15, still under the bound
    // Update tests.
    gameObject()->SetActive(false);
}

}  // namespace tf
