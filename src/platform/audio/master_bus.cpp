#include "platform/audio/master_bus.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tf {

namespace {

// The gain climbs back towards 1 with a time constant of 150 ms once a crowd thins out: slow
// enough not to pump on every shot, quick enough that a lone sound after a blast is not muffled.
const float kRelease = 1.0f - std::exp(-1.0f / (0.15f * AudioClip::kSampleRate));

float Sample(const AudioClip& clip, size_t frame, int side) {
    return clip.samples[frame * AudioClip::kChannels + static_cast<size_t>(side)] / 32768.0f;
}

}  // namespace

MasterBus::MasterBus()
    : delayed_(kLookAhead * AudioClip::kChannels, 0.0f),
      needed_(kLookAhead, 1.0f),
      window_(kLookAhead, 1.0f) {
    voices_.reserve(kVoiceCount);
}

int MasterBus::copiesOf(const AudioClip* clip) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [clip](const Voice& v) { return v.clip.get() == clip; }));
}

MasterBus::Started MasterBus::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    Voice voice{std::move(clip), 0, loop, std::clamp(volume, 0.0f, 1.0f), nextId_++};
    if (copiesOf(voice.clip.get()) >= kCopiesOfOneClip) {
        auto oldest = std::find_if(voices_.begin(), voices_.end(),
                                   [&](const Voice& v) { return v.clip == voice.clip && !v.loop; });
        if (oldest != voices_.end()) {
            voices_.erase(oldest);
            voices_.push_back(std::move(voice));
            return {StartResult::Started, voices_.back().id};
        }
    }
    if (voicesInUse() >= kVoiceCount) return {StartResult::NoVoiceFree, 0};
    voices_.push_back(std::move(voice));
    return {StartResult::Started, voices_.back().id};
}

void MasterBus::SetVolume(uint64_t voice, float volume) {
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = std::clamp(volume, 0.0f, 1.0f);
}

void MasterBus::Stop(uint64_t voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void MasterBus::StopAll() {
    voices_.clear();
}

void MasterBus::SumVoices(size_t frames) {
    std::fill(mix_.begin(), mix_.end(), 0.0f);
    std::erase_if(voices_, [&](Voice& v) {
        const size_t length = v.clip->frameCount();
        if (length == 0) return true;
        const float level = v.volume * kHeadroom;
        for (size_t f = 0; f < frames; ++f) {
            if (v.frame >= length) {
                if (!v.loop) return true;
                v.frame = 0;
            }
            mix_[2 * f] += Sample(*v.clip, v.frame, 0) * level;
            mix_[2 * f + 1] += Sample(*v.clip, v.frame, 1) * level;
            ++v.frame;
        }
        return !v.loop && v.frame >= length;
    });
}

void MasterBus::Limit(float& left, float& right) {
    // The gain this frame needs to stay under the ceiling ...
    const float peak = std::max(std::fabs(left), std::fabs(right));
    needed_[at_] = peak > kCeiling ? kCeiling / peak : 1.0f;
    // ... the least any of the next kLookAhead frames needs, averaged over kLookAhead frames:
    // a ramp that is down to every frame's need by the time that frame leaves the delay.
    window_[at_] = *std::min_element(needed_.begin(), needed_.end());
    const float ramp = std::accumulate(window_.begin(), window_.end(), 0.0f) / kLookAhead;
    gain_ = std::min(ramp, gain_ + (1.0f - gain_) * kRelease);
    // The frame that leaves the delay line is the oldest, kLookAhead - 1 frames back.
    const size_t out = (at_ + 1) % kLookAhead;
    const float outLeft = delayed_[2 * out], outRight = delayed_[2 * out + 1];
    delayed_[2 * at_] = left;
    delayed_[2 * at_ + 1] = right;
    at_ = out;
    // Rounding in the average can leave the ramp a hair above the need; the clamp keeps the
    // promise exactly.
    left = std::clamp(outLeft * gain_, -kCeiling, kCeiling);
    right = std::clamp(outRight * gain_, -kCeiling, kCeiling);
}

void MasterBus::Mix(int16_t* out, size_t frames) {
    mix_.resize(frames * AudioClip::kChannels);
    SumVoices(frames);
    for (size_t f = 0; f < frames; ++f) {
        float left = mix_[2 * f], right = mix_[2 * f + 1];
        Limit(left, right);
        out[2 * f] = static_cast<int16_t>(std::lround(left * 32767.0f));
        out[2 * f + 1] = static_cast<int16_t>(std::lround(right * 32767.0f));
    }
}

}  // namespace tf
