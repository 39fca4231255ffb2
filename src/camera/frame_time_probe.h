// The frame-time probe: once per installation it samples the frame times of a level's first
// frames, stores the most frequent one (in seconds, to the millisecond) under "DentaTimeStable"
// and hands it to the wave controller, which scales enemy speed with it. Fast-forward waits for
// that measurement. With a measurement stored (anything but -1 or 0) the probe removes itself at
// once; otherwise it samples maxTime + 1 frames, decides on the last and is gone on the next.
#pragma once

#include <vector>

#include "platform/core/component.h"

namespace tf {

// The value seen most often in `samples` among the distinct values `distinct` (in order of first
// appearance); on a tie the one seen first. 0 when there is nothing to choose from. `count`
// receives how often it was seen.
float MostFrequentFrameTime(const std::vector<float>& distinct, const std::vector<float>& samples,
                            int& count);

// A frame time in seconds to whole milliseconds (halves to even), in seconds again.
float ToWholeMilliseconds(float seconds);

class FrameTimeProbe : public ComponentT<FrameTimeProbe, Behaviour> {
  public:
    // --- Scene-set.
    int maxTime = 60;  // frames to sample, less one

    // --- Set in code.
    int count = 0;
    std::vector<float> lisTimeD;      // every sampled frame time
    std::vector<float> lisTimeCheck;  // the distinct sampled values, in order of first appearance

    void Awake() override;
    void Update() override;
    // Decides, stores and hands the measurement on.
    void DisplayParameter();

  private:
    void RemoveSelf();
    bool removed_ = false;
};

}  // namespace tf
