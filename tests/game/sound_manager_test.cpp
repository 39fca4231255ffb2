// The Play-scene sound manager: effect pool, rocket variant, loop channels, switches, music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sound_test_fixture.h"
#include "platform/render/text_renderer.h"
#include "sound/sound_builders.h"

namespace tf {
namespace {

using sound_testing::SoundTest;
using sound_testing::TestClip;
using Clip = SoundManager::Clip;

// Puts a manager into the stepped world of SoundTest. The stored value 2 makes a new manager keep
// the stored switches, while 1 makes it turn both on. The manager reads the store when it is
// created, so a test that needs other values writes them before calling Build.
class SoundManagerTest : public SoundTest {
  protected:
    // Not the first Play scene of the installation, unless a test says so.
    SoundManagerTest() { store().SetInt("CheckBugSound111", 2); }

    // The defaults give four effect sources and two tracks of one second. If a manager already
    // exists, the reference returned is to that one, not to a new one.
    SoundManager& Build(int poolSize = 4,
                        std::vector<Clip> music = {TestClip("trackA", 1), TestClip("trackB", 1)}) {
        return BuildSoundManager(world, std::move(music), poolSize);
    }
    static const AudioSource& Pool(SoundManager& m, size_t i) { return *m.arrSourceSinger[i]; }
};

// --- Effect pool.

TEST_F(SoundManagerTest, SoundPoolUsedInTurnAndAFifthEffectReplacesTheFirst) {
    SoundManager& m = Build(4);
    std::vector<Clip> effects;
    for (int i = 0; i < 5; ++i) effects.push_back(TestClip("effect" + std::to_string(i)));
    // Five effects on four sources take the indexes 0, 1, 2, 3 and 0 again, so the fifth cuts the
    // first although it is still playing.
    for (const Clip& e : effects) m.PlaySingle(e);

    EXPECT_EQ(Pool(m, 0).clip, effects[4]);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(Pool(m, i).clip, effects[i]) << "source " << i;
        EXPECT_TRUE(Pool(m, i).isPlaying()) << "source " << i;
    }
    EXPECT_TRUE(Pool(m, 0).isPlaying());
    // The counter holds the index of the next source to use, so after the fifth effect it points
    // at source 1.
    EXPECT_EQ(m.countSound, 1);
}

TEST_F(SoundManagerTest, SoundPoolCounterOutsideThePoolStartsAgainAtTheFirstSource) {
    SoundManager& m = Build(4);
    // Just past the end, far past it and below zero: each must fall back to source 0 and leave the
    // counter at 1.
    for (int start : {4, 9, -3}) {
        m.countSound = start;
        // A new clip in each round. Clips are compared by pointer, so one left over from the round
        // before cannot pass for this one.
        Clip e = TestClip("effect");
        m.PlaySingle(e);
        EXPECT_EQ(Pool(m, 0).clip, e) << "countSound " << start;
        EXPECT_EQ(m.countSound, 1) << "countSound " << start;
    }
}

TEST_F(SoundManagerTest, SoundRocketEffectIsDroppedWhileTheNextSourceIsBusy) {
    SoundManager& m = Build(4);
    // Four effects fill the pool and bring the turn back to source 0, the only one that will be
    // free again soon.
    m.PlaySingle(TestClip("short", 0.1));
    for (int i = 0; i < 3; ++i) m.PlaySingle(TestClip("long", 5));
    Clip rocket = TestClip("rocket");

    m.PlaySingle(rocket, true);  // source 0 still plays "short"
    EXPECT_NE(Pool(m, 0).clip, rocket);
    EXPECT_EQ(m.countSound, 0) << "a dropped effect does not use up its turn";

    // Twelve frames, twice the length of "short", while the five-second clips have most of their
    // time left.
    StepSeconds(0.2);  // "short" has ended; sources 1..3 still busy
    m.PlaySingle(rocket, true);
    EXPECT_EQ(Pool(m, 0).clip, rocket);
    EXPECT_TRUE(Pool(m, 0).isPlaying());
    EXPECT_EQ(m.countSound, 1);

    // The turn has moved on to source 1. With the flag set the effect gives way to a busy source;
    // the same call without it takes the source over.
    m.PlaySingle(rocket, true);  // source 1 busy
    EXPECT_NE(Pool(m, 1).clip, rocket);
    m.PlaySingle(rocket, false);  // without the flag it cuts the oldest as usual
    EXPECT_EQ(Pool(m, 1).clip, rocket);
}

// --- Loop channels, the same rules for all four.

struct LoopChannelCase {
    const char* name;
    // Member pointers let one test body run on each channel. The int passed to play and stop is
    // the id of the firecracker that asks.
    void (SoundManager::*play)(const Clip&, int);
    void (SoundManager::*stop)(const Clip&, int);
    Handle<AudioSource> SoundManager::*source;
    // Id of the firecracker that started the channel last. It is -10 when none owns it, as the
    // scene reload test at the end shows for the laser.
    int SoundManager::*owner;
};

// Turns the member pointers of the current case into plain calls, so the tests below never name a
// channel. The manager is passed in each time because the fixture keeps no reference to it.
class SoundLoopChannel : public SoundManagerTest, public ::testing::WithParamInterface<LoopChannelCase> {
  protected:
    void Play(SoundManager& m, const Clip& c, int id) { (m.*GetParam().play)(c, id); }
    void Stop(SoundManager& m, const Clip& c, int id) { (m.*GetParam().stop)(c, id); }
    AudioSource& Source(SoundManager& m) { return *(m.*GetParam().source); }
    int Owner(SoundManager& m) { return m.*GetParam().owner; }
};

TEST_P(SoundLoopChannel, AStopFromAFirecrackerThatIsNotTheOwnerLeavesItPlaying) {
    SoundManager& m = Build();
    Clip beam = TestClip("beam", 2);
    Play(m, beam, 3);
    // Longer than the two-second clip, so the source can still be playing only if it loops.
    StepSeconds(2.5);
    ASSERT_TRUE(Source(m).isPlaying()) << "the channel loops";

    // The clip is the right one and only the id differs, so it is the id that decides whether a
    // stop counts.
    Stop(m, beam, 4);
    EXPECT_TRUE(Source(m).isPlaying());
    EXPECT_EQ(Source(m).clip, beam);

    Stop(m, beam, 3);
    EXPECT_FALSE(Source(m).isPlaying());
    // A stop by the owner also takes the clip off the source, unlike the pause tested further
    // down.
    EXPECT_EQ(Source(m).clip, nullptr);
}

TEST_P(SoundLoopChannel, TheLastFirecrackerToStartItOwnsIt) {
    SoundManager& m = Build();
    Clip first = TestClip("first", 2), second = TestClip("second", 2);
    Play(m, first, 1);
    // Started with no stop in between: the later call takes over both the clip and the ownership.
    Play(m, second, 2);
    EXPECT_EQ(Owner(m), 2);
    EXPECT_EQ(Source(m).clip, second);

    Stop(m, first, 1);
    EXPECT_TRUE(Source(m).isPlaying()) << "the earlier starter no longer silences it";
    Stop(m, second, 2);
    EXPECT_FALSE(Source(m).isPlaying());
}

TEST_P(SoundLoopChannel, WithEffectsOffItCanBeNeitherStartedNorStopped) {
    SoundManager& m = Build();
    // Started while effects are on, so the channel has a known owner, 5, which the refused calls
    // below must leave in place.
    Play(m, TestClip("beam"), 5);
    m.OffAllSoundNormal();
    EXPECT_FALSE(Source(m).isPlaying());

    Play(m, TestClip("other"), 6);
    EXPECT_EQ(Owner(m), 5);
    EXPECT_FALSE(Source(m).isPlaying());
    // The id is the owner's, so only the switch can hold this stop back. The unchanged owner shows
    // that the call did nothing.
    Stop(m, nullptr, 5);
    EXPECT_EQ(Owner(m), 5);
}

TEST_P(SoundLoopChannel, SwitchingEffectsOnAgainDoesNotRestartIt) {
    SoundManager& m = Build();
    Play(m, TestClip("beam", 2), 5);
    // The return value is the new state of the switch: false for off, then true for on.
    EXPECT_FALSE(m.ControlSoundNormal());
    EXPECT_TRUE(m.ControlSoundNormal());
    // A frame runs before the check, so a restart that came with the next update would be noticed
    // as well.
    Step();
    EXPECT_TRUE(Source(m).enabled());
    EXPECT_FALSE(Source(m).isPlaying());

    Play(m, TestClip("beam", 2), 5);  // until a firecracker asks
    EXPECT_TRUE(Source(m).isPlaying());
}

TEST_P(SoundLoopChannel, PauseStopsItAndPlayAllRestartsItAtFullVolume) {
    SoundManager& m = Build();
    Clip beam = TestClip("beam", 2);
    Play(m, beam, 5);
    // Lowered first, so the full volume at the end has to come from PlayAllSoundLoop and cannot be
    // left from the start.
    Source(m).volume = 0.3f;
    m.StopAllSoundLoop();
    EXPECT_FALSE(Source(m).isPlaying());

    // Takes no clip or id: the pause left the clip on its source, and that clip is what starts
    // again.
    m.PlayAllSoundLoop();
    EXPECT_TRUE(Source(m).isPlaying());
    EXPECT_EQ(Source(m).clip, beam);
    EXPECT_EQ(Source(m).volume, 1.0f);
}

// One row for each loop channel. The function at the end makes the row's name the suffix of the
// test name, so a failure says which channel broke, for example "Slow".
INSTANTIATE_TEST_SUITE_P(
    SoundChannels, SoundLoopChannel,
    ::testing::Values(LoopChannelCase{"Laze", &SoundManager::PlayLaserLoop, &SoundManager::StopLaserLoop,
                                      &SoundManager::sourceLoopLaser, &SoundManager::laserOldIndex},
                      LoopChannelCase{"Slow", &SoundManager::PlaySlowLoop, &SoundManager::StopSlowLoop,
                                      &SoundManager::sourceLoopSlow, &SoundManager::slowOldIndex},
                      LoopChannelCase{"BurnFire", &SoundManager::PlayBurnFireLoop,
                                      &SoundManager::StopBurnFireLoop, &SoundManager::sourceLoopBurnFire,
                                      &SoundManager::burnFireOldIndex},
                      LoopChannelCase{"Light", &SoundManager::PlayLightLoop, &SoundManager::StopLightLoop,
                                      &SoundManager::sourceLoopLight, &SoundManager::lightOldIndex}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Switches.

TEST_F(SoundManagerTest, SoundEffectsOffBlocksEveryEffect) {
    SoundManager& m = Build(4);
    EXPECT_FALSE(m.ControlSoundNormal());
    // The default of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(store().GetInt("SoundNormal", -1), 0);
    EXPECT_TRUE(m.CheckOffSoundNormal());

    m.PlaySingle(TestClip("effect"));
    m.PlaySingle(TestClip("rocket"), true);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Pool(m, i).enabled()) << "source " << i;
        EXPECT_FALSE(Pool(m, i).isPlaying()) << "source " << i;
    }
    // A blocked effect does not use up a turn, so the first effect after switching on again goes
    // to source 0.
    EXPECT_EQ(m.countSound, 0);

    EXPECT_TRUE(m.ControlSoundNormal());
    EXPECT_EQ(store().GetInt("SoundNormal", -1), 1);
    m.PlaySingle(TestClip("effect"));
    EXPECT_TRUE(Pool(m, 0).isPlaying());
}

TEST_F(SoundManagerTest, SoundMusicOffKeepsTheTrackRunningAtVolumeZero) {
    // Thirty seconds, so the track neither ends nor meets the check at 23 seconds during the five
    // seconds stepped here.
    SoundManager& m = Build(4, {TestClip("track", 30)});
    AudioSource& music = *m.musicSource;
    StepSeconds(2);
    ASSERT_TRUE(music.isPlaying());

    EXPECT_FALSE(m.ControlSoundTrack());
    EXPECT_EQ(store().GetInt("SoundTrack", -1), 0);
    EXPECT_EQ(music.volume, 0.0f);
    StepSeconds(3);
    EXPECT_TRUE(music.isPlaying());

    EXPECT_TRUE(m.ControlSoundTrack());
    EXPECT_EQ(music.volume, 1.0f);
    // Two seconds heard and three at volume 0 make 5.0. A track that was paused would be near 2, a
    // restarted one near 0. The tolerance is three frames.
    EXPECT_NEAR(music.time(), 5.0, 0.05) << "it resumes mid-track";
}

// The three ints are stored before the manager is created. The two flags and the labels are what
// must follow from them.
struct StoredSwitchesCase {
    int checkBug, soundNormal, soundTrack;
    bool effectsOn, musicOn;
    const char *normalLabel, *trackLabel;
};

class SoundStoredSwitches : public SoundManagerTest,
                            public ::testing::WithParamInterface<StoredSwitchesCase> {};

TEST_P(SoundStoredSwitches, AreAppliedAndShownAtCreation) {
    const StoredSwitchesCase& c = GetParam();
    // Overrides the 2 written by the fixture's constructor. The three values have to be in the
    // store before Build, since they are applied at creation.
    store().SetInt("CheckBugSound111", c.checkBug);
    store().SetInt("SoundNormal", c.soundNormal);
    store().SetInt("SoundTrack", c.soundTrack);
    GameObject* panel = world.CreateObject("SettingsPanel");
    auto* normal = world.CreateObject("Button_SoundNormal", panel)->AddComponent<TextRenderer>();
    auto* track = world.CreateObject("Button_Soundtrack", panel)->AddComponent<TextRenderer>();

    SoundManager& m = Build(4, {TestClip("track", 30)});
    m.ShowSwitchLabels(normal, track);

    // The store is checked as well as the sources. In the last case 1, 0, 0 goes in and 2, 1, 1
    // comes out, so the forced switching on is saved.
    EXPECT_EQ(store().GetInt("SoundNormal", -1), c.effectsOn ? 1 : 0);
    EXPECT_EQ(store().GetInt("SoundTrack", -1), c.musicOn ? 1 : 0);
    // The marker ends at 2 in each case, so the next manager created with this store respects the
    // player's choice.
    EXPECT_EQ(store().GetInt("CheckBugSound111", -1), 2);
    // The two switches act differently: effects off disables the sources, music off only takes the
    // volume to 0.
    EXPECT_EQ(Pool(m, 0).enabled(), c.effectsOn);
    EXPECT_EQ(m.sourceLoopLaser->enabled(), c.effectsOn);
    EXPECT_EQ(m.musicSource->volume, c.musicOn ? 1.0f : 0.0f);
    EXPECT_TRUE(m.musicSource->isPlaying()) << "music runs, silently when off";
    EXPECT_EQ(normal->text, c.normalLabel);
    EXPECT_EQ(track->text, c.trackLabel);
}

// The first four rows are the combinations of the two switches with the marker at 2; the fifth
// repeats the fourth with the marker at 1.
INSTANTIATE_TEST_SUITE_P(
    SoundCases, SoundStoredSwitches,
    ::testing::Values(StoredSwitchesCase{2, 1, 1, true, true, "Sound On", "Music On"},
                      StoredSwitchesCase{2, 0, 1, false, true, "Sound Off", "Music On"},
                      StoredSwitchesCase{2, 1, 0, true, false, "Sound On", "Music Off"},
                      StoredSwitchesCase{2, 0, 0, false, false, "Sound Off", "Music Off"},
                      // The first Play scene of an installation switches both on, whatever was stored.
                      StoredSwitchesCase{1, 0, 0, true, true, "Sound On", "Music On"}));

TEST_F(SoundManagerTest, SoundLabelsGoneWithTheirSceneAreLeftAlone) {
    GameObject* label = world.CreateObject("Button_SoundNormal");
    SoundManager& m = Build();
    m.ShowSwitchLabels(label->AddComponent<TextRenderer>(), nullptr);
    world.Destroy(label);
    // Lets the destruction take effect. After it the manager's handle to the label reads as empty
    // instead of pointing at a dead object.
    Step();
    EXPECT_FALSE(m.textButtonSoundNormal);
    EXPECT_FALSE(m.ControlSoundNormal());
    // Both handles are empty here, the second because null was passed above. The call only has to
    // get through without touching a label.
    m.ShowSwitchLabels(m.textButtonSoundNormal, m.textButtonSoundTrack);
}

// --- Music.

TEST_F(SoundManagerTest, SoundMusicStartsAtOnceAndANewTrackComesAtMostEveryRdSeconds) {
    // The track is far shorter than the interval, so the silence between two checks can be seen.
    // Checks come 0, 23 and 46 seconds after creation, counted from the creation and not from the
    // end of a track.
    SoundManager& m = Build(4, {TestClip("track", 1)});
    AudioSource& music = *m.musicSource;
    EXPECT_TRUE(music.isPlaying()) << "the first check runs at creation";

    StepSeconds(1.5);
    EXPECT_FALSE(music.isPlaying());
    // 1.5 + 21.4 = 22.9, six frames before the check.
    StepSeconds(21.4);  // 22.9 s
    EXPECT_FALSE(music.isPlaying()) << "nothing before the next check";
    StepSeconds(0.1);  // 23 s
    EXPECT_TRUE(music.isPlaying());
    StepSeconds(22.9);
    EXPECT_FALSE(music.isPlaying());
    StepSeconds(0.1);  // 46 s
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SoundManagerTest, SoundMusicIntervalIsTakenOnceAndRunsInGameTime) {
    SoundManager& m = Build(4, {TestClip("track", 1)});
    AudioSource& music = *m.musicSource;
    // Changed after creation, when the interval has already been taken. If it were read again, a
    // track would have started within the five seconds below.
    m.rd = 2;
    StepSeconds(5);
    EXPECT_FALSE(music.isPlaying()) << "a later rd is not used";

    world.time().SetTimeScale(0);
    StepSeconds(30);
    EXPECT_FALSE(music.isPlaying()) << "no checks while paused";
    world.time().SetTimeScale(2);
    // 5 + 18.2 = 23.2 seconds of game time. The check at 23 came a tenth of a real second ago, so
    // the one-second track is still playing.
    StepSeconds(9.1);  // game time 5 + 18.2
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SoundManagerTest, SoundMusicCheckDrawsATrackEvenWhenMusicIsPlaying) {
    // Two generators with the same start give the same numbers as long as they are drawn from
    // equally often and with the same ranges. This one repeats the draws expected of the manager.
    Random reference;  // the world's generator, unseeded as well
    // Both tracks last longer than 23 seconds, so music is playing at the second check whichever
    // was picked.
    Build(4, {TestClip("long", 60), TestClip("other", 60)});
    reference.Range(0, 2);  // the pick at creation
    StepSeconds(23);        // a check while the track still plays
    reference.Range(0, 2);
    // Compares the next number of each generator. A skipped or extra draw in the manager would put
    // the two out of step.
    EXPECT_EQ(world.random().Range(0, 1000), reference.Range(0, 1000));
}

TEST_F(SoundManagerTest, SoundBadSceneValuesAreReportedAndSurvived) {
    // The empty list replaces the default tracks. Creation reports it, and the check at 23 seconds
    // then has nothing to choose from.
    SoundManager& m = Build(4, {});
    EXPECT_NE(logText().find("SoundManager: clipMusic is empty"), std::string::npos) << logText();
    StepSeconds(24);
    EXPECT_FALSE(m.musicSource->isPlaying());
}

TEST_F(SoundManagerTest, SoundBadMusicIntervalIsReportedAndTheUsualOneUsed) {
    GameObject* object = world.CreateObject("SoundManager");
    // Built by hand and kept inactive while its fields are filled, because the manager takes rd
    // when the object becomes active. Activated earlier, it would not see the 0 under test.
    object->SetActive(false);
    auto* music = object->AddComponent<AudioSource>();
    auto* m = object->AddComponent<SoundManager>();
    m->musicSource = music;
    m->clipMusic = {TestClip("track", 1)};
    m->rd = 0;
    object->SetActive(true);
    EXPECT_NE(logText().find("rd must be above 0 seconds (got 0"), std::string::npos) << logText();
    // The usual interval is 23 seconds: silence up to 22.9, then a new track.
    StepSeconds(22.9);
    EXPECT_FALSE(music->isPlaying());
    StepSeconds(0.1);
    EXPECT_TRUE(music->isPlaying());
}

// --- One manager for the whole run.

TEST_F(SoundManagerTest, SoundManagerLaterCopyRemovesItselfAndTheFirstStays) {
    SoundManager& first = Build();
    SoundManager& again = Build();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(SoundManager::instance.Get(), &first);
    // The copy is gone only after a frame, so the managers are counted after this step.
    Step();
    int managers = 0;
    // Only root objects are looked at. Each comparison adds 1 for a root that carries a manager.
    for (const auto& root : world.roots()) managers += root->GetComponent<SoundManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(SoundManagerTest, SoundManagerIsKeptAcrossSceneLoadsAndTakesUpEachNewPlayScene) {
    std::vector<TextRenderer*> labels;
    // Runs at each load of the scene and adds one label each time, so the last element belongs to
    // the scene now loaded.
    world.RegisterScene("GamePlay", [&](World& w) {
        auto* label = w.CreateObject("Button_SoundNormal")->AddComponent<TextRenderer>();
        labels.push_back(label);
        BuildSoundManager(w, {TestClip("track", 30)}, 4).ShowSwitchLabels(label, nullptr);
    });
    world.LoadScene("GamePlay");
    Step();
    SoundManager* manager = SoundManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    // Started before effects go off, because a start with effects off is refused and firecracker 7
    // would never own the channel.
    manager->PlayLaserLoop(TestClip("beam"), 7);
    EXPECT_FALSE(manager->ControlSoundNormal());

    world.ReloadScene();  // "Restart Mission"
    Step();
    EXPECT_EQ(SoundManager::instance.Get(), manager);
    EXPECT_EQ(labels.back()->text, "Sound Off") << "the new scene's label shows the stored switch";
    // The id 7 from before the reload must not survive, or a firecracker of the new scene with the
    // same id could stop a channel it never started.
    EXPECT_EQ(manager->laserOldIndex, -10) << "the old scene's firecrackers own no channel";
    EXPECT_TRUE(manager->musicSource->isPlaying());
}

}  // namespace
}  // namespace tf
