// How long frames took, for `--stats`: the count, the mean and the 99th percentile of the time
// from one frame's start to the next one's (what a player sees as the frame rate), and the
// drawing backend, as one JSON line.
#pragma once

#include <string>
#include <vector>

namespace tf {

class FrameStats {
  public:
    // Called as each frame starts, with a steady real-time clock in seconds.
    void FrameStarted(double seconds);
    int frames() const { return frames_; }
    double MeanMs() const;
    double PercentileMs(double p) const;
    // {"frames":N,"meanMs":M,"p99Ms":P,"renderer":"..."}
    std::string Json(const std::string& renderer) const;

  private:
    int frames_ = 0;
    double last_ = -1;
    std::vector<float> intervals_;  // seconds
};

}  // namespace tf
