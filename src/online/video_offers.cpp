/*
 * Answer empties the slot that Open filled before it looks at the result, so a second answer with
 * the same ticket finds nothing and cannot pay twice.
 */
#include "online/video_offers.h"

#include <utility>

namespace tf {

std::optional<uint64_t> VideoOffers::Open(RewardKind kind, std::function<void()> reward) {
    if (open_) return std::nullopt;
    open_ = Open_{++lastTicket_, kind, std::move(reward)};
    return open_->ticket;
}

std::optional<VideoOffers::Closed> VideoOffers::Answer(uint64_t ticket, VideoResult result, double now) {
    if (!open_ || open_->ticket != ticket) return std::nullopt;
    Open_ answered = std::move(*open_);
    open_.reset();
    Closed closed{answered.kind, result, {}};
    if (result != VideoResult::finished) return closed;
    // Replaces whatever hold runs: a hearts video finished at 500 holds until 586, a Gcoin one
    // until 100500.
    HoldBack(now, answered.kind == RewardKind::gcoin ? VideoSpacing::afterGcoin : VideoSpacing::afterVideo);
    closed.reward = std::move(answered.reward);
    return closed;
}

}  // namespace tf
