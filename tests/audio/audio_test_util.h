// Shared set-up for the sound tests: a muted Audio, a world and clips of known length.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace tf::testing {

// A clip of exactly `seconds` (rounded to whole samples) of quiet noise.
inline std::shared_ptr<const AudioClip> ClipOfLength(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "test";
    clip->samples.assign(static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate)) * 2,
                         int16_t{100});
    return clip;
}

class AudioFixture : public ::testing::Test {
  protected:
    explicit AudioFixture(bool mute = true) : audio(mute) {}
    AudioSource* NewSource(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto* s = world.CreateObject("speaker")->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
    // Frames the engine would run: real time moves on by 1/60 s each.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) audio.Update(GameTime::kFrameSeconds);
    }

    World world;
    Audio audio;
};

}  // namespace tf::testing
