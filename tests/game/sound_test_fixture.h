// Shared by the sound tests: a silent sound service, an in-memory settings store as the current
// one, a world stepped frame by frame (sound sources included) and clips of known length.
#pragma once

#include "support/step_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace tf::sound_testing {

// `seconds` of a quiet tone, named so that a failing comparison says which clip it was.
inline std::shared_ptr<const AudioClip> TestClip(const std::string& name, double seconds = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate)) * 2,
                         int16_t{100});
    return clip;
}

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() : store_(MakeMemorySettings()) {
        SettingsStore::SetCurrent(store_.get());
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
    }
    ~SoundTest() override {
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
        SettingsStore::SetCurrent(nullptr);
    }

    // Frames as the engine runs them: behaviours, scheduled calls and sequences, then sound.
    void Step(int frames = 1) {
        test::StepWorld(world, frames, [this] { audio.Update(GameTime::kFrameSeconds); });
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    SettingsStore& store() { return *store_; }
    static const std::string& logText() { return log::Captured(); }

    std::unique_ptr<SettingsStore> store_;
    Audio audio{true};
    World world;
};

}  // namespace tf::sound_testing
