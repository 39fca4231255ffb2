// A sound ready to play: 16-bit stereo PCM at the mixer's rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tf {

struct AudioClip {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::string name;
    std::vector<int16_t> samples;  // interleaved left, right
    // The length of a clip kept without samples, where nothing can hear it (a silent backend):
    // sources still play it for exactly as long as the rendered clip.
    size_t silentFrames = 0;

    size_t frameCount() const { return samples.empty() ? silentFrames : samples.size() / kChannels; }
    double length() const { return static_cast<double>(frameCount()) / kSampleRate; }  // seconds
};

}  // namespace tf
