// Source playing state: driven by clip length and real time, the same with or without a mixer.
#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/core/game_object.h"

namespace tf::testing {
namespace {

using AudioSourceTest = AudioFixture;

// Each length is checked on both sides of its last step, so a source that ends one Update early or
// late fails.
TEST_F(AudioSourceTest, ShortClipStopsAfterItsLength) {
    struct Case {
        double seconds;
        int framesPlaying;  // Update steps it is still playing after
    };
    // The counts come from steps of 1/60 s. 0.5 s is 30 steps, so the clip still plays after 29
    // and has ended after 30. 0.01 s is shorter than a single step, so the first Update already
    // ends it.
    for (Case c : {Case{0.5, 29}, Case{1.0, 59}, Case{0.01, 0}, Case{0.1, 5}}) {
        SCOPED_TRACE(c.seconds);
        AudioSource* s = NewSource(ClipOfLength(c.seconds));
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        Frames(c.framesPlaying);
        EXPECT_TRUE(s->isPlaying());
        Frames(1);
        EXPECT_FALSE(s->isPlaying());
        // Coming to its end also rewinds the source: the time reads exactly 0, not the clip
        // length.
        EXPECT_EQ(s->time(), 0);
    }
}

TEST_F(AudioSourceTest, TimeFollowsRealSteps) {
    AudioSource* s = NewSource(ClipOfLength(2.0));
    s->Play();
    Frames(30);
    EXPECT_NEAR(s->time(), 0.5, 1e-9);
    // Play on a source that is already playing starts over from 0 instead of being ignored.
    s->Play();  // restarts
    EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    AudioSource* s = NewSource(ClipOfLength(0.5), /*loop=*/true);
    s->Play();
    // 600 steps are 10 s, or 20 full rounds of the 0.5 s clip, so the wrapped time is back near 0.
    // The tolerance absorbs the rounding of 600 additions. The 15 steps after it add 0.25 s.
    Frames(600);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0, 1e-6);
    Frames(15);
    EXPECT_NEAR(s->time(), 0.25, 1e-6);
}

TEST_F(AudioSourceTest, LoopIsReadWhenPlayStarts) {
    AudioSource* s = NewSource(ClipOfLength(0.5), /*loop=*/true);
    s->Play();
    // Changing the flag after Play must not touch the round in progress. 60 steps are 1 s, twice
    // the clip length, so a source that read the flag live would have stopped by now.
    s->loop = false;
    Frames(60);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopsWhenDisabledOrDeactivated) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*cut)(AudioSource&);
    };
    const Case cases[] = {
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object inactive", [](AudioSource& s) { s.gameObject()->SetActive(false); }},
        {"parent inactive", [](AudioSource& s) { s.gameObject()->parent()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own parent and speaker, so a cut made in one case can't affect the
        // next.
        GameObject* parent = world.CreateObject("parent");
        auto* s = world.CreateObject("speaker", parent)->AddComponent<AudioSource>();
        s->clip = ClipOfLength(1.0);
        s->loop = true;
        s->Play();
        s->PlayOneShot(ClipOfLength(1.0));
        // One Update lets the service see the source while it plays. Nothing runs between the cut
        // and the checks below, so the cut has to silence the clip and the one-shot at once, not
        // at the next step.
        Frames(1);
        c.cut(*s);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->oneShotCount(), 0);
        s->Play();  // a source that is not live does not start
        EXPECT_FALSE(s->isPlaying());
    }
    // The three speakers still exist in the world here. After one more Update the service must
    // have dropped them because they are silent, not because they were destroyed.
    Frames(1);
    EXPECT_EQ(audio.trackedSources(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsEachTimeItBecomesLive) {
    GameObject* obj = world.CreateObject("speaker");
    // The object is switched off before the component is added, so that clip and playOnAwake are
    // set before the source first becomes live.
    obj->SetActive(false);
    auto* s = obj->AddComponent<AudioSource>();
    s->clip = ClipOfLength(1.0);
    s->playOnAwake = true;
    EXPECT_FALSE(s->isPlaying());
    obj->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // 70 steps run past the 60 that the 1 s clip lasts, so the source has ended by itself before
    // it is switched off and on again.
    Frames(70);
    EXPECT_FALSE(s->isPlaying());
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, NoClipNeverPlays) {
    AudioSource* s = NewSource(nullptr);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->clip = std::make_shared<AudioClip>();  // empty
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(nullptr);
    EXPECT_EQ(s->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndEndOnTheirOwn) {
    AudioSource* s = NewSource(ClipOfLength(1.0), /*loop=*/true);
    // 0.1 s is 6 steps and 0.2 s is 12, so the two one-shots end at different checks below.
    // isPlaying speaks for the main clip alone and stays false while they sound.
    s->PlayOneShot(ClipOfLength(0.1));
    s->PlayOneShot(ClipOfLength(0.2));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 2);
    s->Play();
    EXPECT_EQ(s->oneShotCount(), 2);
    Frames(6);
    EXPECT_EQ(s->oneShotCount(), 1);
    Frames(6);
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, CopyOfAPlayingSourceStartsSilent) {
    AudioSource* s = NewSource(ClipOfLength(1.0), /*loop=*/true);
    // A volume other than the usual full level shows that settings travel with the copy, while the
    // playing state doesn't.
    s->volume = 0.3f;
    s->Play();
    GameObject* copy = world.Instantiate(*s->gameObject());
    AudioSource* c = copy->GetComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->clip, s->clip);
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_TRUE(c->loop);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceIsLetGo) {
    AudioSource* s = NewSource(ClipOfLength(1.0), /*loop=*/true);
    s->Play();
    Frames(1);
    EXPECT_EQ(audio.trackedSources(), 1u);
    // The order matters: Destroy, then EndFrame, then an Update in which the service can let go of
    // the source. The pointer must not be used after this.
    world.Destroy(s->gameObject());
    world.EndFrame();
    Frames(1);
    EXPECT_EQ(audio.trackedSources(), 0u);
}

TEST(AudioSourceWithoutAudio, KeepsItsStateWithoutAService) {
    // This test needs a process with no live Audio. It uses plain TEST because the fixture would
    // create one.
    ASSERT_EQ(Audio::Current(), nullptr);
    World world;
    auto* s = world.CreateObject("speaker")->AddComponent<AudioSource>();
    s->clip = ClipOfLength(0.1);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioCurrent, FollowsTheLiveInstance) {
    {
        // The inner block ends the lifetime of this muted instance, so the check after it sees
        // what the destructor leaves behind.
        Audio a(true);
        EXPECT_EQ(Audio::Current(), &a);
        EXPECT_FALSE(a.audible());
    }
    EXPECT_EQ(Audio::Current(), nullptr);
}

}  // namespace
}  // namespace tf::testing
