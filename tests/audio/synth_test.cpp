// Rendering: length, level, pitch and the loop seam of synthesised clips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/audio/synth.h"

namespace tf {
namespace {

// Goes straight from JSON to recipe to samples, without a ClipLibrary. Text that isn't valid JSON
// makes parse throw, which fails the test.
AudioClip Render(const char* json) {
    return RenderClip("t", ParseSynthRecipe(nlohmann::json::parse(json)));
}

// Loudest absolute sample of both channels over the frames from fromFrame up to but not including
// toFrame. The end is cut to the clip length, so the default means the whole clip, and an empty
// range gives 0. Samples are interleaved, so frame f holds its left value at 2 * f and its right
// at 2 * f + 1.
int Peak(const AudioClip& c, size_t fromFrame = 0, size_t toFrame = SIZE_MAX) {
    int peak = 0;
    for (size_t f = fromFrame; f < std::min(toFrame, c.frameCount()); ++f)
        for (int ch = 0; ch < 2; ++ch)
            peak = std::max(peak, std::abs(static_cast<int>(c.samples[2 * f + ch])));
    return peak;
}

// Upward zero crossings of the left channel per second.
double CrossingsPerSecond(const AudioClip& c, size_t fromFrame, size_t toFrame) {
    int n = 0;
    // Starts one frame late because each step looks back at the frame before. Unlike Peak it
    // doesn't cut the range, so toFrame must not exceed the frame count.
    for (size_t f = fromFrame + 1; f < toFrame; ++f)
        if (c.samples[2 * (f - 1)] < 0 && c.samples[2 * f] >= 0) ++n;
    // A simple wave rises through zero once per cycle, so this is its frequency: 440 crossings in
    // 44100 frames at 44100 Hz give 440.
    return n * AudioClip::kSampleRate / static_cast<double>(toFrame - fromFrame);
}

TEST(Synth, LengthFollowsTheRecipe) {
    struct Case {
        const char* json;
        double seconds;
    };
    // A clip lasts until its latest voice has faded, unless length overrides that in either
    // direction. 0.2 s plus a release of 0.1 s is 0.3 s. The second row ends at 0.5 + 0.1 = 0.6 s
    // plus a default release of 0.05 s. A loop ignores note tails: 6 beats at tempo 90 are 6 * 60
    // / 90 = 4 s.
    const Case cases[] = {
        {R"({"voices": [{"duration": 0.2, "freq": 440, "envelope": {"release": 0.1}}]})", 0.3},
        {R"({"voices": [{"duration": 0.2, "freq": 440}, {"start": 0.5, "duration": 0.1, "freq": 220}]})",
         0.65},
        {R"({"length": 1.0, "voices": [{"duration": 0.2, "freq": 440}]})", 1.0},
        {R"({"length": 0.1, "voices": [{"duration": 0.5, "freq": 440}]})", 0.1},
        {R"({"sequence": {"tempo": 90, "loopBeats": 6, "tracks": [{"notes": [["A4", 0, 1]]}]}})", 4.0},
    };
    for (const Case& c : cases) {
        AudioClip clip = Render(c.json);
        EXPECT_EQ(clip.frameCount(), static_cast<size_t>(std::lround(c.seconds * AudioClip::kSampleRate)))
            << c.json;
        EXPECT_NEAR(clip.length(), c.seconds, 1e-4) << c.json;
    }
}

TEST(Synth, EveryWaveformMakesSound) {
    for (const char* wave : {"sine", "square", "triangle", "saw", "noise"}) {
        std::string json =
            std::string(R"({"voices": [{"duration": 0.1, "freq": 440, "wave": ")") + wave + "\"}]}";
        // 3000 is roughly a tenth of full scale, enough to tell a working waveform from silence or
        // rounding noise without fixing its exact level.
        EXPECT_GT(Peak(Render(json.c_str())), 3000) << wave;
    }
}

TEST(Synth, PitchIsRight) {
    // Attack and release are 0, so the clip is one second of tone without a fading tail and can be
    // measured whole. The 1000 Hz clip keeps its default release and is therefore measured over
    // its first 44100 frames only.
    AudioClip a4 =
        Render(R"({"voices": [{"duration": 1, "pitch": "A4", "envelope": {"attack": 0, "release": 0}}]})");
    EXPECT_NEAR(CrossingsPerSecond(a4, 0, a4.frameCount()), 440, 2);
    AudioClip hz = Render(R"({"voices": [{"duration": 1, "freq": 1000, "wave": "square"}]})");
    EXPECT_NEAR(CrossingsPerSecond(hz, 0, 44100), 1000, 2);
}

TEST(Synth, SlideEndsItsIntervalAway) {
    AudioClip c =
        Render(R"({"voices": [{"duration": 1, "freq": 440, "slide": 12, "envelope": {"release": 0}}]})");
    // A slide of 12 semitones is an octave, from 440 to 880 Hz. Each window is 2205 frames, or
    // 0.05 s, where a single crossing more or less changes the result by 20 Hz. That, and the
    // slide moving on within the window, is why the tolerances are so wide.
    EXPECT_NEAR(CrossingsPerSecond(c, 0, 2205), 440, 25);
    EXPECT_NEAR(CrossingsPerSecond(c, 44100 - 2205, 44100), 880, 40);
}

TEST(Synth, LoudMixesAreLimitedAndQuietOnesKeptAsWritten) {
    // The cast cuts off the fraction, so one step is added to leave room for rounding up.
    const int ceiling = static_cast<int>(kClipCeiling * 32767) + 1;
    AudioClip loud = Render(R"({"voices": [{"duration": 0.2, "freq": 440, "wave": "square"},
                                           {"duration": 0.2, "freq": 440, "wave": "square"},
                                           {"duration": 0.2, "freq": 440, "wave": "square"}]})");
    EXPECT_LE(Peak(loud), ceiling);
    // Three full-level squares add up to three times full scale. Checking from below as well shows
    // that the mix is brought to the ceiling and not pushed far under it.
    EXPECT_GE(Peak(loud), ceiling - 2);
    AudioClip quiet =
        Render(R"({"voices": [{"duration": 0.2, "freq": 440, "wave": "square", "volume": 0.25}]})");
    EXPECT_NEAR(Peak(quiet), 0.25 * 32767, 2);
    // Clip and voice volume multiply: 0.5 * 0.5 gives the same 0.25 as the single quiet voice
    // above. Both stay under the ceiling, so neither is changed by the limiter.
    AudioClip halved = Render(
        R"({"volume": 0.5, "voices": [{"duration": 0.2, "freq": 440, "wave": "square", "volume": 0.5}]})");
    EXPECT_NEAR(Peak(halved), 0.25 * 32767, 2);
}

TEST(Synth, EnvelopeShapesTheLevel) {
    // The timeline is: rise until 0.1 s, fall to half until 0.2 s, hold until 0.5 s, then fade out
    // until 0.7 s. The peak would pass the ceiling, so the whole clip is scaled by it, and the
    // later levels checked below carry the same factor.
    AudioClip c = Render(R"({"voices": [{"duration": 0.5, "freq": 200, "wave": "square",
        "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]})");
    const double full = 32767 * 1.0;
    // Takes the peak of 100 frames, about 2 ms. A square wave stays at its full level between
    // flips, so this short window reads the envelope whatever the phase. At the very start the
    // attack has covered only 100 of 4410 frames by the window's end, about 2 percent.
    auto at = [&](double s) {
        return Peak(c, static_cast<size_t>(s * 44100), static_cast<size_t>(s * 44100) + 100);
    };
    EXPECT_LT(at(0.0), 0.05 * full);                                // starts from silence
    EXPECT_NEAR(at(0.1), full * kClipCeiling, 0.03 * full);         // attack peak (the clip's loudest point)
    EXPECT_NEAR(at(0.3), 0.5 * full * kClipCeiling, 0.03 * full);   // sustain
    EXPECT_NEAR(at(0.6), 0.25 * full * kClipCeiling, 0.03 * full);  // half way through the release
    EXPECT_LT(Peak(c, c.frameCount() - 100), 0.01 * full);          // fades out completely
}

TEST(Synth, PanMovesTheVoiceBetweenChannels) {
    AudioClip c = Render(R"({"voices": [{"duration": 0.1, "freq": 300, "wave": "square", "pan": -1}]})");
    int left = 0, right = 0;
    for (size_t f = 0; f < c.frameCount(); ++f) {
        left = std::max(left, std::abs(static_cast<int>(c.samples[2 * f])));
        right = std::max(right, std::abs(static_cast<int>(c.samples[2 * f + 1])));
    }
    EXPECT_GT(left, 10000);
    // Fully left means the right channel is exactly 0, not merely quiet.
    EXPECT_EQ(right, 0);
}

TEST(Synth, LowpassTakesTheEdgeOffANoise) {
    AudioClip raw = Render(R"({"voices": [{"duration": 0.2, "wave": "noise"}]})");
    AudioClip soft = Render(R"({"voices": [{"duration": 0.2, "wave": "noise", "lowpass": 300}]})");
    // Adds up the steps between neighbouring left samples and divides by the peak, so a filter
    // that only made the noise quieter would gain nothing. The sum isn't averaged, so it compares
    // only clips of equal length, as these two are.
    auto roughness = [](const AudioClip& c) {
        double sum = 0;
        for (size_t f = 1; f < c.frameCount(); ++f)
            sum += std::abs(c.samples[2 * f] - c.samples[2 * (f - 1)]);
        return sum / Peak(c);
    };
    EXPECT_LT(roughness(soft), roughness(raw) * 0.2);
}

TEST(Synth, LoopTailsWrapToTheStart) {
    // A note at the last beat rings on past the loop end; its tail must open the loop.
    AudioClip c = Render(R"({"sequence": {"tempo": 120, "loopBeats": 4, "tracks": [{
        "instrument": {"wave": "square", "envelope": {"release": 0.2}},
        "notes": [["C5", 3.5, 0.5]]}]}})");
    // At tempo 120 a beat is 0.5 s, so the note runs from 1.75 s to the loop end at 2 s. Its 0.2 s
    // release would fall behind the end and is mixed into the first 8820 frames instead. Cutting
    // it off there would leave a click at the seam.
    EXPECT_GT(Peak(c, 0, 2000), 5000);
    // The range begins after the wrapped tail has faded at 0.2 s and stops before the note starts
    // at 1.75 s.
    EXPECT_EQ(Peak(c, 11025, 75000), 0);  // 0.25 s to 1.7 s: nothing else sounds
}

TEST(Synth, SameRecipeSameSamples) {
    // Two noise voices, because noise is where a random source that isn't reset for each render
    // would make the two results differ.
    const char* json =
        R"({"voices": [{"duration": 0.1, "wave": "noise", "freq": 2000}, {"duration": 0.1, "wave": "noise"}]})";
    EXPECT_EQ(Render(json).samples, Render(json).samples);
}

}  // namespace
}  // namespace tf
