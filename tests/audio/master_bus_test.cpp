// The master bus: a crowd never clips, a lone sound passes untouched but for the headroom, and
// one effect fired again and again holds only a few voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio/master_bus.h"

namespace tf::testing {
namespace {

// A clip of `frames` stereo frames: a square wave of `period` frames at `level` of full scale.
std::shared_ptr<const AudioClip> Square(size_t frames, float level, size_t period = 100) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "square";
    for (size_t f = 0; f < frames; ++f) {
        // The first period / 2 frames of each period are high and the rest low, so an odd period
        // is lopsided: period 3 gives one high frame and two low. Level 0.5 makes 0.5 * 32767 =
        // 16383.5, which rounds away from zero to 16384 or -16384.
        const auto v = static_cast<int16_t>(std::lround((f % period < period / 2 ? 1 : -1) * level * 32767));
        clip->samples.push_back(v);
        clip->samples.push_back(v);
    }
    return clip;
}

std::vector<int16_t> Mix(MasterBus& bus, size_t frames, size_t block = 512) {
    std::vector<int16_t> out(frames * 2);
    // The bus carries its state from one block to the next. Offsets count samples, two to a frame,
    // and the last block is cut to what is left: 1000 frames go as 512 and then 488.
    for (size_t at = 0; at < frames; at += block) bus.Mix(out.data() + 2 * at, std::min(block, frames - at));
    return out;
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(MasterBusTest, ACrowdStaysUnderTheCeilingAndStillSoundsLoud) {
    const int ceiling = static_cast<int>(std::lround(MasterBus::kCeiling * 32767));
    struct Case {
        const char* what;
        int voices;
        float level;
        size_t period;
    };
    for (const Case& c : {Case{"two sounds at full scale", 2, 1.0f, 100},
                          Case{"every voice at full scale", MasterBus::kVoiceCount, 1.0f, 100},
                          Case{"a crowd of clicks", MasterBus::kVoiceCount, 0.9f, 3},
                          Case{"a crowd of low hums", 12, 0.6f, 2000}}) {
        MasterBus bus;
        std::vector<std::shared_ptr<const AudioClip>> clips;
        for (int v = 0; v < c.voices; ++v) {
            // Each voice gets a clip of its own, since copies of one clip are capped. Length and
            // period grow with v, so the waves drift in and out of step and the voices end 500
            // frames apart.
            clips.push_back(
                Square(20000 + 500 * static_cast<size_t>(v), c.level, c.period + static_cast<size_t>(v)));
            bus.Start(clips.back(), false, 1.0f);
        }
        const std::vector<int16_t> out = Mix(bus, 40000);
        EXPECT_LE(Peak(out), ceiling) << c.what;
        EXPECT_GT(Peak(out), ceiling * 3 / 4) << c.what << ": the limiter should not smother the mix";
    }
}

TEST(MasterBusTest, ALoneSoundPassesWithOnlyTheHeadroomAndTheLookAheadDelay) {
    MasterBus bus;
    auto clip = Square(4000, 0.5f);
    bus.Start(clip, false, 0.8f);
    const std::vector<int16_t> out = Mix(bus, 6000);
    const size_t delay = MasterBus::kLookAhead - 1;
    for (size_t f = 0; f < delay; ++f) ASSERT_EQ(out[2 * f], 0) << "frame " << f;
    // A step of 37 shares no factor with the period of 100, so the samples taken fall at many
    // points of the wave, high and low. Frame f of the clip comes out at f + delay, and the
    // tolerance of 1 takes up rounding.
    for (size_t f = 0; f < 4000; f += 37) {
        const int expected = static_cast<int>(
            std::lround(clip->samples[2 * f] / 32768.0f * 0.8f * MasterBus::kHeadroom * 32767.0f));
        ASSERT_NEAR(out[2 * (f + delay)], expected, 1) << "frame " << f;
    }
    EXPECT_EQ(bus.voicesInUse(), 0) << "the clip ended";
}

TEST(MasterBusTest, OneEffectFiredInABurstKeepsOnlyItsNewestCopies) {
    MasterBus bus;
    auto shot = Square(10000, 0.5f);
    std::vector<uint64_t> ids;
    // No Mix call comes between the steps of this test, so Start and Stop must change the voice
    // counts at once and not at the next block.
    for (int i = 0; i < 10; ++i) ids.push_back(bus.Start(shot, false, 1.0f).voice);
    EXPECT_EQ(bus.copiesOf(shot.get()), MasterBus::kCopiesOfOneClip);
    EXPECT_EQ(bus.voicesInUse(), MasterBus::kCopiesOfOneClip);
    // An id the bus already replaced is harmless: stopping it leaves the newer copies alone.
    bus.Stop(ids.front());
    bus.SetVolume(ids.front(), 0.0f);
    EXPECT_EQ(bus.copiesOf(shot.get()), MasterBus::kCopiesOfOneClip);
    bus.Stop(ids.back());
    EXPECT_EQ(bus.copiesOf(shot.get()), MasterBus::kCopiesOfOneClip - 1);
}

TEST(MasterBusTest, LoopsAreNeverCutAndAFullBusRefuses) {
    MasterBus bus;
    auto hum = Square(100, 0.2f);
    for (int i = 0; i < MasterBus::kCopiesOfOneClip; ++i)
        EXPECT_EQ(bus.Start(hum, true, 1.0f).result, MasterBus::StartResult::Started);
    // 1000 frames are ten passes through the 100-frame clip.
    Mix(bus, 1000);
    EXPECT_EQ(bus.copiesOf(hum.get()), MasterBus::kCopiesOfOneClip) << "loops go on past their end";
    // Each filler is a new clip, so the cap on copies does not hold it back, and nothing is mixed
    // afterwards that could let one run out and free its voice.
    for (int i = bus.voicesInUse(); i < MasterBus::kVoiceCount; ++i)
        bus.Start(Square(100000, 0.1f), false, 1.0f);
    EXPECT_EQ(bus.Start(Square(100, 0.1f), false, 1.0f).result, MasterBus::StartResult::NoVoiceFree);
    EXPECT_EQ(bus.Start(hum, true, 1.0f).result, MasterBus::StartResult::NoVoiceFree)
        << "a fifth copy of a loop has no one-shot copy to replace";
}

}  // namespace
}  // namespace tf::testing
