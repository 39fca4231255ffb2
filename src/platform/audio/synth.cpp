#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tf {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;
// Pitch movement (slide, vibrato) is worked out once per block; 0.7 ms steps are inaudible.
constexpr int kControlBlock = 32;

// Small and fast; each voice gets its own seed so that a recipe always renders the same noise.
struct NoiseSource {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// The ADSR level over a voice's life, with the divisions worked out once.
class EnvelopeCurve {
  public:
    EnvelopeCurve(const Envelope& e, double held)
        : e_(e),
          held_(held),
          invAttack_(e.attack > 0 ? 1 / e.attack : 0),
          invDecay_(e.decay > 0 ? 1 / e.decay : 0),
          invRelease_(e.release > 0 ? 1 / e.release : 0),
          releaseFrom_(HeldLevel(held)) {}

    double At(double t) const {
        if (t < held_) return HeldLevel(t);
        return releaseFrom_ * std::max(0.0, 1.0 - (t - held_) * invRelease_);
    }

  private:
    double HeldLevel(double t) const {
        if (t < e_.attack) return t * invAttack_;
        if (t < e_.attack + e_.decay) return 1.0 - (1.0 - e_.sustain) * (t - e_.attack) * invDecay_;
        return e_.sustain;
    }
    Envelope e_;
    double held_, invAttack_, invDecay_, invRelease_, releaseFrom_;
};

float Wave(Waveform w, double phase) {
    switch (w) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::Noise:
            break;
    }
    return 0;
}

// Adds one voice into the interleaved stereo mix. With `wrap`, samples past the end land at the
// start, so a looping clip carries its tails across the seam.
void MixVoice(const Voice& v, uint32_t seed, std::vector<float>& mix, bool wrap) {
    const size_t frames = mix.size() / 2;
    if (frames == 0) return;
    const VoiceShape& s = v.shape;
    const auto first = static_cast<size_t>(std::llround(v.start * kRate));
    const auto count = static_cast<size_t>(std::llround((v.duration + s.envelope.release) * kRate));
    const float left = static_cast<float>(std::min(1.0, 1.0 - s.pan));
    const float right = static_cast<float>(std::min(1.0, 1.0 + s.pan));
    const double lowpassAlpha = s.lowpass > 0 ? 1.0 - std::exp(-kTwoPi * s.lowpass / kRate) : 1.0;
    const bool bends = s.slide != 0 || (s.vibratoDepth > 0 && s.vibratoRate > 0);

    const EnvelopeCurve envelope(s.envelope, v.duration);
    NoiseSource noise{seed | 1u};
    float held = noise.Next();
    double phase = 0, step = v.frequency / kRate, filtered = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= frames) {
            if (!wrap) break;
            at %= frames;
        }
        const double t = static_cast<double>(i) * (1.0 / kRate);
        if (bends && i % kControlBlock == 0) {
            double semis = s.slide * std::min(1.0, t / v.duration) +
                           s.vibratoDepth * std::sin(kTwoPi * s.vibratoRate * t);
            step = v.frequency * std::exp2(semis / 12.0) / kRate;
        }
        float x;
        if (s.wave == Waveform::Noise) {
            // With a frequency, noise is held for one period at a time: the classic pitched crunch.
            if (v.frequency <= 0 || phase + step >= 1.0) held = noise.Next();
            x = held;
        } else {
            x = Wave(s.wave, phase);
        }
        phase += step;
        if (phase >= 1.0) phase -= std::floor(phase);
        filtered += lowpassAlpha * (x - filtered);
        const float out = static_cast<float>(filtered * s.volume * envelope.At(t));
        mix[2 * at] += out * left;
        mix[2 * at + 1] += out * right;
    }
}

}  // namespace

size_t ClipFrames(const SynthRecipe& recipe) {
    return static_cast<size_t>(std::llround(recipe.Duration() * kRate));
}

AudioClip RenderClip(const std::string& name, const SynthRecipe& recipe) {
    const size_t frames = ClipFrames(recipe);
    std::vector<float> mix(frames * AudioClip::kChannels, 0.0f);
    const std::vector<Voice> voices = recipe.ExpandVoices();
    for (size_t i = 0; i < voices.size(); ++i)
        MixVoice(voices[i], static_cast<uint32_t>(0x9E3779B9u * (i + 1)), mix, recipe.sequence.has_value());

    float peak = 0;
    for (float x : mix) peak = std::max(peak, std::fabs(x));
    double gain = recipe.volume;
    if (peak * gain > kClipCeiling) gain = kClipCeiling / peak;

    AudioClip clip;
    clip.name = name;
    clip.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        clip.samples[i] = static_cast<int16_t>(std::lrint(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767.0));
    return clip;
}

}  // namespace tf
