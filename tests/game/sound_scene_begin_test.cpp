// The Menu scene's player and the welcome panel's sounds in both scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/sound_test_fixture.h"
#include "sound/sound_builders.h"
#include "sound/sound_well_come.h"

namespace tf {
namespace {

using sound_testing::SoundTest;
using sound_testing::TestClip;
using Clip = SoundSceneBegin::Clip;

// Builds the Menu player and the welcome panels in a stepped world with silent audio, then reads
// the results off the audio sources, the settings store and the captured log. Stored switches go
// in before the player is built, because its sources are checked straight after the build with no
// frame between. The panels are driven by method name, as their animation does it, and their clip
// must turn up on the player of their own scene: the Menu's single source, or the first source of
// the manager's pool.
struct MenuSwitchesCase {
    int soundNormal, soundTrack;
};

class SoundSceneBeginSwitches : public SoundTest, public ::testing::WithParamInterface<MenuSwitchesCase> {};

TEST_P(SoundSceneBeginSwitches, EachSourceIsEnabledExactlyWhileItsSwitchIsOn) {
    store().SetInt("SoundNormal", GetParam().soundNormal);
    store().SetInt("SoundTrack", GetParam().soundTrack);
    SoundSceneBegin& menu = BuildSoundSceneBegin(world, {TestClip("menuTrack", 30)});

    EXPECT_EQ(menu.sourceSingle->enabled(), GetParam().soundNormal == 1);
    EXPECT_EQ(menu.sourceMusic->enabled(), GetParam().soundTrack == 1);
    EXPECT_EQ(menu.sourceMusic->isPlaying(), GetParam().soundTrack == 1);
    Clip click = TestClip("click");
    // The click is requested whatever the switch says, so with the switch off the call itself has
    // to leave the source silent.
    menu.PlaySingle(click);
    EXPECT_EQ(menu.sourceSingle->isPlaying(), GetParam().soundNormal == 1)
        << "a disabled source stays silent";
}

// The last case pins down that only the value 1 means on: 2 and 7 are non-zero, yet both sources
// must stay disabled.
INSTANTIATE_TEST_SUITE_P(SoundCases, SoundSceneBeginSwitches,
                         ::testing::Values(MenuSwitchesCase{1, 1}, MenuSwitchesCase{0, 1},
                                           MenuSwitchesCase{1, 0}, MenuSwitchesCase{0, 0},
                                           MenuSwitchesCase{2, 7}));

TEST_F(SoundTest, SoundSceneBeginPlaysOneOfItsTracksAndLoopsIt) {
    // Each clip lasts one second, so music still playing after 3.5 seconds must have looped.
    std::vector<Clip> tracks = {TestClip("a", 1), TestClip("b", 1), TestClip("c", 1)};
    SoundSceneBegin& menu = BuildSoundSceneBegin(world, tracks);
    EXPECT_EQ(SoundSceneBegin::instan.Get(), &menu);
    ASSERT_TRUE(menu.sourceMusic->isPlaying());
    // The test does not know which track was picked, so it only checks membership; the clip is
    // kept to show below that looping repeats it instead of moving on to another.
    const Clip playing = menu.sourceMusic->clip;
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), playing), tracks.end());
    StepSeconds(3.5);
    EXPECT_TRUE(menu.sourceMusic->isPlaying());
    EXPECT_EQ(menu.sourceMusic->clip, playing);
}

TEST_F(SoundTest, SoundSceneBeginSwitchesToggleAndStore) {
    SoundSceneBegin& menu = BuildSoundSceneBegin(world, {TestClip("menuTrack", 30)});
    // Nothing was stored beforehand, so a first toggle that returns false shows that a missing
    // switch counts as on.
    EXPECT_FALSE(menu.ControlSoundNormal());
    // The fallback -1 is neither switch value, so reading 0 proves that the toggle wrote the key.
    EXPECT_EQ(store().GetInt("SoundNormal", -1), 0);
    EXPECT_FALSE(menu.sourceSingle->enabled());
    EXPECT_TRUE(menu.ControlSoundNormal());
    EXPECT_TRUE(menu.sourceSingle->enabled());

    EXPECT_FALSE(menu.ControlSoundTrack());
    EXPECT_EQ(store().GetInt("SoundTrack", -1), 0);
    EXPECT_FALSE(menu.sourceMusic->isPlaying());
    EXPECT_TRUE(menu.ControlSoundTrack());
    EXPECT_TRUE(menu.sourceMusic->isPlaying()) << "music switched on in the Menu is heard at once";
}

TEST_F(SoundTest, SoundSceneBeginTakesTheMusicOverFromThePlaySceneManager) {
    store().SetInt("CheckBugSound111", 2);
    SoundManager& play = BuildSoundManager(world, {TestClip("playTrack", 1)}, 4);
    play.PlayLightLoop(TestClip("bolt"), 3);
    // Building the Menu player is enough to silence the manager: both of its sources are checked
    // before a frame runs.
    SoundSceneBegin& menu = BuildSoundSceneBegin(world, {TestClip("menuTrack", 60)});

    EXPECT_FALSE(play.musicSource->isPlaying());
    EXPECT_FALSE(play.sourceLoopLight->isPlaying()) << "the old scene's beam is gone";
    // The Play track lasts one second, so 50 seconds give the manager ample time to start music
    // again, while the 60 second Menu track is still in its first run.
    StepSeconds(50);
    EXPECT_FALSE(play.musicSource->isPlaying()) << "no Play music over the Menu's";
    EXPECT_TRUE(menu.sourceMusic->isPlaying());

    // The new manager's reference is dropped on purpose: the check is on the first one, whose
    // music source must come back to life when the next scene builds its own.
    BuildSoundManager(world, {TestClip("unused", 1)}, 4);  // the next Play scene
    EXPECT_TRUE(play.musicSource->isPlaying()) << "its music starts with the scene";
}

TEST_F(SoundTest, SoundSceneBeginWithoutTracksReportsIt) {
    SoundSceneBegin& menu = BuildSoundSceneBegin(world, {});
    EXPECT_NE(logText().find("SoundSceneBegin: clipMusic is empty"), std::string::npos) << logText();
    EXPECT_FALSE(menu.sourceMusic->isPlaying());
}

// --- Welcome panel: its animation calls the two named methods.

TEST_F(SoundTest, SoundWellComePlaysThroughTheMenuPlayer) {
    SoundSceneBegin& menu = BuildSoundSceneBegin(world, {TestClip("menuTrack", 30)});
    auto* panel = world.CreateObject("WellCome")->AddComponent<SoundWellCome>();
    panel->clipOpenWellCome = TestClip("open");
    panel->clipCloseWellCome = TestClip("close");

    // SendMessage looks the method up by its name, so a renamed or unregistered method makes this
    // false.
    EXPECT_TRUE(panel->gameObject()->SendMessage("SoundOpenWellCome"));
    EXPECT_EQ(menu.sourceSingle->clip, panel->clipOpenWellCome);
    EXPECT_TRUE(panel->gameObject()->SendMessage("SoundCloseWellCome"));
    // Both sounds share the one single source, so the closing clip takes the place of the opening
    // one.
    EXPECT_EQ(menu.sourceSingle->clip, panel->clipCloseWellCome);
    EXPECT_TRUE(menu.sourceSingle->isPlaying());
}

TEST_F(SoundTest, SoundWellComeScenePlayPlaysThroughTheManagerPool) {
    store().SetInt("CheckBugSound111", 2);
    SoundManager& play = BuildSoundManager(world, {TestClip("playTrack", 30)}, 4);
    auto* panel = world.CreateObject("WellCome")->AddComponent<SoundWellComeScenePlay>();
    panel->clipOpenWellCome = TestClip("open");

    EXPECT_TRUE(panel->gameObject()->SendMessage("SoundOpenWellCome"));
    // Nothing else has played in this scene, so the sound has to land in the pool's first source.
    EXPECT_EQ(play.arrSourceSinger[0]->clip, panel->clipOpenWellCome);
    EXPECT_TRUE(play.arrSourceSinger[0]->isPlaying());
}

TEST_F(SoundTest, SoundWellComeWithoutAPlayerIsSilent) {
    auto* menuPanel = world.CreateObject("WellCome")->AddComponent<SoundWellCome>();
    auto* playPanel = world.CreateObject("WellCome")->AddComponent<SoundWellComeScenePlay>();
    // No player was built in this world; the calls must cope with that, and must not create a
    // source of their own to play on.
    menuPanel->SoundOpenWellCome();
    playPanel->SoundCloseWellCome();
    EXPECT_EQ(audio.trackedSources(), 0u);
}

TEST_F(SoundTest, SoundWellComeGetsTheGameClipsForItsScene) {
    GameObject* panel = world.CreateObject("WellCome");
    SoundWellCome& menu = AddSoundWellCome(*panel);
    SoundWellComeScenePlay& play = AddSoundWellComeScenePlay(*panel);
    // Stops the test here if the clip is missing, since the next line dereferences it.
    ASSERT_NE(menu.clipOpenWellCome, nullptr);
    EXPECT_EQ(menu.clipOpenWellCome->name, "SoundWellCome.clipOpenWellCome");
    EXPECT_EQ(menu.clipCloseWellCome->name, "SoundWellCome.clipCloseWellCome");
    // Both components sit on the same object, and the class name at the front of each clip name
    // shows that neither got the other's clips.
    EXPECT_EQ(play.clipOpenWellCome->name, "SoundWellComeScenePlay.clipOpenWellCome");
    EXPECT_EQ(play.clipCloseWellCome->name, "SoundWellComeScenePlay.clipCloseWellCome");
}

}  // namespace
}  // namespace tf
