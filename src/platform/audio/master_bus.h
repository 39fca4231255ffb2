// The one mix every sound goes through on its way to the device: a fixed number of voices, a cap
// on how many copies of one clip sound at once, headroom, and a look-ahead limiter, so that a
// heavy wave grows louder up to a ceiling and never clips. Pure arithmetic, no device: the
// device backend calls Mix from its audio thread under its own lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace tf {

class MasterBus {
  public:
    static constexpr int kVoiceCount = 32;
    // A burst of one effect (thirty minigun shots in a second) adds little but loudness past a
    // few copies; the oldest copy makes way for the newest.
    static constexpr int kCopiesOfOneClip = 4;
    // The mix is scaled by this before the limiter, so a handful of sounds together pass as
    // they are and the limiter only works in a crowd.
    static constexpr float kHeadroom = 0.7f;
    // The limiter's ceiling, about -1 dB of full scale.
    static constexpr float kCeiling = 0.89f;
    // Frames the limiter looks ahead (1.5 ms): its gain reaches a peak's level as the peak plays.
    static constexpr int kLookAhead = 64;

    enum class StartResult { Started, NoVoiceFree };
    struct Started {
        StartResult result;
        uint64_t voice;  // valid when Started; never reused, so a stale id is harmless
    };

    MasterBus();
    // Starts `clip` from its beginning. A clip already sounding kCopiesOfOneClip times replaces
    // its oldest one-shot copy; loops are never cut.
    Started Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
    void SetVolume(uint64_t voice, float volume);
    void Stop(uint64_t voice);
    void StopAll();
    int voicesInUse() const { return static_cast<int>(voices_.size()); }
    int copiesOf(const AudioClip* clip) const;

    // Writes `frames` interleaved stereo frames of the mix; voices that reach their end are freed.
    void Mix(int16_t* out, size_t frames);

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        size_t frame = 0;
        bool loop = false;
        float volume = 1;
        uint64_t id = 0;
    };
    // Adds the voices into mix_ (already sized), dropping those that end.
    void SumVoices(size_t frames);
    // The limiter, one frame in, one frame out (delayed by kLookAhead - 1 frames).
    void Limit(float& left, float& right);

    std::vector<Voice> voices_;  // oldest first
    uint64_t nextId_ = 1;
    std::vector<float> mix_;
    // Limiter state: the delayed frames, the gain each needs, and the smoothing of those gains.
    std::vector<float> delayed_;  // kLookAhead stereo frames
    std::vector<float> needed_;   // gain each of the last kLookAhead frames needs
    std::vector<float> window_;   // running minimum of needed_, averaged over the last kLookAhead
    size_t at_ = 0;
    float gain_ = 1;
};

}  // namespace tf
