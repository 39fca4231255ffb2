// The real mixer path, on SDL's dummy device (it plays into nothing, so the tests stay silent):
// sources must behave exactly as they do muted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio_test_util.h"
#include "platform/core/log.h"
#include "support/captured_log.h"

namespace tf::testing {
namespace {

class AudioDriver {
  public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// Plays the same little scene and returns what the sources report, frame by frame.
std::string PlayScene(bool mute) {
    World world;
    Audio audio(mute);
    std::string trace;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {  // more than the mixer has channels
        auto* s = world.CreateObject("s")->AddComponent<AudioSource>();
        s->clip = ClipOfLength(0.05 * (i % 5 + 1));
        s->loop = i % 7 == 0;
        s->Play();
        sources.push_back(s);
    }
    for (int f = 0; f < 30; ++f) {
        if (f == 10) sources[0]->SetEnabled(false);
        if (f == 12) sources[3]->PlayOneShot(ClipOfLength(0.1), 0.5f);
        if (f == 15) sources[7]->volume = 0.2f;
        audio.Update(GameTime::kFrameSeconds);
        for (AudioSource* s : sources) trace += s->isPlaying() ? '1' + s->oneShotCount() : '0';
        trace += '\n';
    }
    return trace;
}

class MixerBackendTest : public ::testing::Test {
  protected:
    test::CapturedLog capturedLog;
};

TEST_F(MixerBackendTest, RealMixerKeepsTheSameStateAsSilence) {
    AudioDriver dummy("dummy");
    {
        Audio probe(false);
        if (!probe.audible()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    EXPECT_EQ(PlayScene(false), PlayScene(true));
    // Only the channel shortage is worth a line, and only once.
    const std::string& said = log::Captured();
    EXPECT_NE(said.find("channels busy"), std::string::npos);
    EXPECT_EQ(said.find("channels busy"), said.rfind("channels busy"));
}

TEST_F(MixerBackendTest, NoDeviceMeansOneWarningAndSilence) {
    AudioDriver none("no-such-driver");
    Audio audio(false);
    EXPECT_FALSE(audio.audible());
    const std::string& said = log::Captured();
    EXPECT_NE(said.find("warning: audio: no"), std::string::npos) << said;
    EXPECT_EQ(said.find("warning"), said.rfind("warning"));
    World world;
    auto* s = world.CreateObject("s")->AddComponent<AudioSource>();
    s->clip = ClipOfLength(0.1);
    s->Play();
    audio.Update(GameTime::kFrameSeconds);
    EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace tf::testing
