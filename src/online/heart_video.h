// The heart video of the Play scene: a plus button by the hearts, offered while the hearts are
// below 20 and a rewarded video may be shown. A tap on it asks whether to watch a video for three
// hearts (a question pop-up that holds the game under its own pause); "WatchVideoToAddHeart"
// shows the video and, once it was watched to its end, adds the hearts and puts the offer away
// until the level offers it again (on a later wave, at most numberWatchVideoToAddHeart times);
// "NoWatchVideoToAddHeart" only closes the question. A video skipped or failed changes nothing:
// the plus button stays.
//
// The behaviour sits on the plus button's holder, whose box collider takes the tap. Scene-set
// values are filled before it wakes; every object may be missing.
#pragma once

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/physics/collider.h"

namespace tf {

class HeartVideo : public ComponentT<HeartVideo, Behaviour> {
  public:
    static inline Handle<HeartVideo> instance;
    static constexpr const char* kWatch = "WatchVideoToAddHeart";
    static constexpr const char* kNoWatch = "NoWatchVideoToAddHeart";

    int numberWatchVideoToAddHeart = 2;  // offers per level, counted by the level controller
    int heartToAdd = 3;
    Handle<GameObject> objPopup;       // the question
    Handle<Camera> camera1;            // sees the question's buttons
    Handle<GameObject> objButtonPlus;  // the plus button's picture
    bool isPopupOn = false;
    bool isCheckClick = false;  // the question is in use
    Handle<BoxCollider2D> box;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown() override;  // the plus button

    // Switching on only while a video may be offered; switching off always.
    void OnOffButtonPlus(bool isOn);
    void OnVideoToAddHeart();
    void OnOffPopup(bool isOn);
    // The level offers the video again: the object comes back and the plus button shows.
    void Offer();

  private:
    void VideoFinish();
};

}  // namespace tf
