// The desktop's rewarded video: a reward break. There is no advert network on a computer, so the
// "video" is a full-screen card in the game's style that names the reward and counts down (the
// setting "RewardBreakSeconds", 15 s unless set) with a "Skip" button. Watched to the end it
// answers finished; skipped (the button or the back key), skipped; a scene closed under it,
// failed. While it shows it covers the game (ServiceCover): the Play scene is held by its shared
// pause and the game's taps go to the card.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/render/text_renderer.h"
#include "platform/services/rewarded_video.h"

namespace tf {

class RewardBreak final : public RewardedVideo {
  public:
    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode) override;
    // Ready once started, while no break is showing.
    bool IsReady(const std::string& placement) const override;
    void Show(const VideoRequest& request, Done done) override;

  private:
    bool initialized_ = false;
};

// The card's behaviour, on the card's root object "RewardBreak".
class RewardBreakCard : public ComponentT<RewardBreakCard, Behaviour> {
  public:
    static inline Handle<RewardBreakCard> showing;

    RewardedVideo::Done done;
    float secondsLeft = 15;
    Handle<TextRenderer> countdown;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { appPaused_ = paused; }
    void OnDestroy() override;
    void Skip() { Close(VideoResult::skipped); }

  private:
    void Close(VideoResult result);
    bool appPaused_ = false;
};

// The "Skip" button's tap.
class RewardBreakSkip : public ComponentT<RewardBreakSkip, Behaviour> {
  public:
    void OnPointerDown() override;
};

}  // namespace tf
