/*
 * Spaces rewarded videos in game time and carries each one from offer to reward. Awake claims the
 * instance, sets the first hold-back and starts the service. ShowVideo opens a ticket in offers_
 * and asks the service to show; HandleShowResult closes that ticket when the answer comes.
 * ShowVideo itself does not test the hold-back, so a caller bound by it must ask IsLoadVideo
 * first.
 */
#include "online/rewarded_videos.h"

#include "online/online_settings.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/services/rewarded_video.h"

namespace tf {

namespace {

void StartService() {
    RewardedVideo& service = RewardedVideo::Current();
    const std::string gameId = online::Text(online::kVideoGameId);
    if (gameId.empty()) {
        log::Error(std::string("rewarded video: setting \"") + online::kVideoGameId.key +
                   "\" is empty; no videos in this run");
        return;
    }
    if (!service.IsSupported()) {
        // Chosen at start (headless, --no-rewards, the setting off): nothing a player must hear of.
        // The start-up lines of the services go to the log file only, so stderr keeps to faults.
        log::Record("rewarded video: not supported in this run");
        return;
    }
    // Current() is shared by the process and not owned by this component, so it may be running
    // already; Initialize is not repeated.
    if (service.IsInitialized()) {
        log::Record("rewarded video: already started");
        return;
    }
    // The id is the service's business: it is not written to the log.
    const bool testMode = online::VideoTestMode();
    log::Record(std::string("rewarded video: starting (test mode ") + (testMode ? "on" : "off") + ")");
    service.Initialize(gameId, testMode);
}

}  // namespace

void RewardedVideos::Awake() {
    // A later copy has to leave before the lines below, or it would be kept across scenes and try
    // to start the service again.
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    SetTimeLoad(VideoSpacing::atStart);
    StartService();
}

double RewardedVideos::Now() const {
    const GameObject* o = gameObject();
    return o && o->world() ? o->world()->time().time() : 0;
}

void RewardedVideos::SetTimeLoad(float seconds) {
    offers_.HoldBack(Now(), seconds);
}

// A hold with 50 seconds left stays at 50 when a new level asks for 20; asked for 80, it grows to
// 80.
void RewardedVideos::HoldBackForNewLevel(float seconds) {
    offers_.HoldBackAtLeast(Now(), seconds);
}

bool RewardedVideos::IsLoadVideo() const {
    return offers_.PastHoldBack(Now()) && IsLoadVideoForGift();
}

bool RewardedVideos::IsLoadVideoForGift() const {
    return !offers_.isOpen() && RewardedVideo::Current().IsReady(online::Text(online::kVideoPlacement));
}

bool RewardedVideos::IsLoadVideoForGiftStatic() {
    const RewardedVideos* self = instance.Get();
    return self && self->IsLoadVideoForGift();
}

bool RewardedVideos::ShowVideo(RewardKind kind, std::function<void()> reward, GameObject* offeredBy) {
    if (!IsLoadVideoForGift()) return false;
    std::function<void()> deliver = std::move(reward);
    // Only a scene reward with an offering object is wrapped; the others are delivered whatever
    // scene is open by then. The handle turns empty once the object is gone, which is how the
    // wrapper knows to drop the reward.
    if (offeredBy && IsSceneReward(kind)) {
        Handle<GameObject> scene = offeredBy;
        deliver = [scene, kind, deliver = std::move(deliver)] {
            if (!scene) {
                log::Info(std::string("rewarded video: the scene that offered ") + RewardKindName(kind) +
                          " has closed; the reward is dropped");
                return;
            }
            if (deliver) deliver();
        };
    }
    // The ticket is opened before Show because the service may answer inside that call, and the
    // answer must find it.
    const std::optional<uint64_t> ticket = offers_.Open(kind, std::move(deliver));
    if (!ticket) return false;
    Handle<RewardedVideos> self = this;
    RewardedVideo::Current().Show({online::Text(online::kVideoPlacement), RewardText(kind)},
                                  [self, t = *ticket](VideoResult result) {
                                      if (RewardedVideos* videos = self.Get())
                                          videos->HandleShowResult(t, result);
                                  });
    return true;
}

void RewardedVideos::HandleShowResult(uint64_t ticket, VideoResult result) {
    std::optional<VideoOffers::Closed> closed = offers_.Answer(ticket, result, Now());
    if (!closed) return;  // a second answer for a video already answered
    // These cases only log; the reward to run, if there is one, is what offers_ handed back in
    // closed.
    switch (result) {
        case VideoResult::failed:
            log::Info("Video failed to show.");
            break;
        case VideoResult::skipped:
            log::Info("Video was skipped.");
            break;
        case VideoResult::finished:
            log::Info("Video completed. User rewarded credits.");
            break;
    }
    TF_TRACE("reward", {"kind", RewardKindName(closed->kind)}, {"result", VideoResultName(result)});
    if (closed->reward) closed->reward();
}

}  // namespace tf
