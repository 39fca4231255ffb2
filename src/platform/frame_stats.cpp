/*
 * Turns the clock readings taken at each frame start into intervals, one fewer than the readings,
 * and sums them up in milliseconds as a mean, a percentile and a line of JSON.
 */
#include "platform/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include <nlohmann/json.hpp>

namespace tf {

void FrameStats::FrameStarted(double seconds) {
    ++frames_;
    if (last_ >= 0) intervals_.push_back(static_cast<float>(seconds - last_));
    last_ = seconds;
}

double FrameStats::MeanMs() const {
    if (intervals_.empty()) return 0;
    return 1000.0 * std::accumulate(intervals_.begin(), intervals_.end(), 0.0) / intervals_.size();
}

double FrameStats::PercentileMs(double p) const {
    if (intervals_.empty()) return 0;
    std::vector<float> sorted = intervals_;
    // The nearest rank: the smallest time that p of the frames did not exceed.
    const size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * sorted.size()));
    // The rank counts from one: 50 intervals at p = 99 give 49.5, rounded up to 50, so index 49.
    // The clamp lifts rank 0 (p = 0) to 1, so the subtraction cannot wrap.
    const size_t at = std::clamp<size_t>(rank, 1, sorted.size()) - 1;
    // Only this one element needs its sorted place, and the copy leaves intervals_ in recording
    // order.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(at), sorted.end());
    return 1000.0 * sorted[at];
}

std::string FrameStats::Json(const std::string& renderer) const {
    auto ms = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    nlohmann::ordered_json line = {{"frames", frames()},
                                   {"meanMs", ms(MeanMs())},
                                   {"p99Ms", ms(PercentileMs(99))},
                                   {"renderer", renderer}};
    return line.dump();
}

}  // namespace tf
