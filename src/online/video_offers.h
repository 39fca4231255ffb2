// The rules of rewarded videos, apart from the engine: the hold-back time before the next offer,
// one video at a time, and the reward of a shown video delivered exactly once, only for a video
// watched to the end, whatever the service reports afterwards or in what order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "online/video_rewards.h"
#include "platform/services/rewarded_video.h"

namespace tf {

class VideoOffers {
  public:
    // No offer before `now + seconds` (game time).
    void HoldBack(double now, double seconds) { holdUntil_ = now + seconds; }
    // The same, unless a longer hold runs already (the one after a Gcoin video lasts the run).
    void HoldBackAtLeast(double now, double seconds) { holdUntil_ = std::max(holdUntil_, now + seconds); }
    bool PastHoldBack(double now) const { return now > holdUntil_; }
    double holdUntil() const { return holdUntil_; }

    // A video starts for `kind`; the reward waits for its answer. Refused (empty) while another
    // video is open: one video at a time, one pending reward.
    std::optional<uint64_t> Open(RewardKind kind, std::function<void()> reward);
    bool isOpen() const { return open_.has_value(); }

    struct Closed {
        RewardKind kind;
        VideoResult result;
        // The reward to run now; empty unless this is the first answer of the open video and it
        // says finished.
        std::function<void()> reward;
    };
    // The service's answer for video `ticket`. An answer for a video that is no longer open
    // (already answered, or an older one) is empty and changes nothing. A finished video holds
    // the next one back by VideoSpacing::afterVideo, and a Gcoin reward by afterGcoin.
    std::optional<Closed> Answer(uint64_t ticket, VideoResult result, double now);

  private:
    struct Open_ {
        uint64_t ticket;
        RewardKind kind;
        std::function<void()> reward;
    };
    double holdUntil_ = 0;
    uint64_t lastTicket_ = 0;
    std::optional<Open_> open_;
};

}  // namespace tf
