// The one way to the rewarded-video service: every reward of the game (hearts, level money,
// Gcoin, a shorter gift wait, a gift-map replay) asks here. Videos are spaced out in game time
// (VideoOffers), shown one at a time, and a reward is delivered exactly once for a video watched
// to its end. One instance for the process, kept across scene loads; a later copy removes itself.
#pragma once

#include <functional>

#include "online/video_offers.h"
#include "platform/core/component.h"

namespace tf {

class RewardedVideos : public ComponentT<RewardedVideos, Behaviour> {
  public:
    static inline Handle<RewardedVideos> instance;

    // Claims the instance, keeps this object, holds videos back for VideoSpacing::atStart and
    // starts the service with its game id.
    void Awake() override;

    // No video is offered for `seconds` of game time from now.
    void SetTimeLoad(float seconds);
    // A new Play scene's hold-back: `seconds` from now, or longer if a longer hold runs. After a
    // Gcoin video no video comes again in this run of the app, so a restarted level cannot be
    // farmed for Gcoin.
    void HoldBackForNewLevel(float seconds);
    // A video is ready and the hold-back time has passed.
    bool IsLoadVideo() const;
    // A video is ready, whatever the hold-back time (the gift video, the gift-map replay).
    bool IsLoadVideoForGift() const;
    static bool IsLoadVideoForGiftStatic();

    // Shows a video for `kind` when the service has one ready (the caller has checked the offer
    // rules above); `reward` runs once the video was watched to its end. A scene reward offered by
    // `offeredBy` is dropped if that object's scene is gone by then. False when nothing was shown.
    bool ShowVideo(RewardKind kind, std::function<void()> reward, GameObject* offeredBy = nullptr);
    bool videoOpen() const { return offers_.isOpen(); }
    double holdUntil() const { return offers_.holdUntil(); }

  private:
    void HandleShowResult(uint64_t ticket, VideoResult result);
    double Now() const;
    VideoOffers offers_;
};

}  // namespace tf
