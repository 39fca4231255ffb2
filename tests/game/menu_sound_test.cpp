// The Menu scene's player and the welcome panel's sounds in both scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/sound_test_fixture.h"
#include "sound/sound_builders.h"
#include "sound/welcome_sounds.h"

namespace tf {
namespace {

using sound_testing::SoundTest;
using sound_testing::TestClip;
using Clip = MenuSound::Clip;

// Checks who makes sound in the Menu and when. MenuSound has one source for single sounds and one
// for music, each ruled by its own stored switch. Building it also takes the music over from a
// play scene's SoundManager that is still alive, and building the next play scene gives it back.
// The welcome panel owns no source; it hands its clips to the player of its scene, so a test
// builds that player first unless silence is the point.
struct MenuSwitchesCase {
    int soundNormal, soundTrack;
};

class MenuSoundSwitches : public SoundTest, public ::testing::WithParamInterface<MenuSwitchesCase> {};

TEST_P(MenuSoundSwitches, EachSourceIsEnabledExactlyWhileItsSwitchIsOn) {
    // Both switches are stored before the player is built, so the checks show what it makes of
    // them at its start.
    store().SetInt("SoundNormal", GetParam().soundNormal);
    store().SetInt("SoundTrack", GetParam().soundTrack);
    MenuSound& menu = BuildMenuSound(world, {TestClip("menuTrack", 30)});

    EXPECT_EQ(menu.sourceSingle->enabled(), GetParam().soundNormal == 1);
    EXPECT_EQ(menu.sourceMusic->enabled(), GetParam().soundTrack == 1);
    EXPECT_EQ(menu.sourceMusic->isPlaying(), GetParam().soundTrack == 1);
    Clip click = TestClip("click");
    // Played whatever the switch says, to show that a disabled source ignores the request.
    menu.PlaySingle(click);
    EXPECT_EQ(menu.sourceSingle->isPlaying(), GetParam().soundNormal == 1)
        << "a disabled source stays silent";
}

// The last row, 2 and 7, shows that only a stored 1 means on; another number that isn't zero
// leaves the source off.
INSTANTIATE_TEST_SUITE_P(SoundCases, MenuSoundSwitches,
                         ::testing::Values(MenuSwitchesCase{1, 1}, MenuSwitchesCase{0, 1},
                                           MenuSwitchesCase{1, 0}, MenuSwitchesCase{0, 0},
                                           MenuSwitchesCase{2, 7}));

TEST_F(SoundTest, MenuSoundPlaysOneOfItsTracksAndLoopsIt) {
    std::vector<Clip> tracks = {TestClip("a", 1), TestClip("b", 1), TestClip("c", 1)};
    MenuSound& menu = BuildMenuSound(world, tracks);
    EXPECT_EQ(MenuSound::instance.Get(), &menu);
    ASSERT_TRUE(menu.sourceMusic->isPlaying());
    const Clip playing = menu.sourceMusic->clip;
    // The test accepts whichever track was picked, then holds the player to that one below.
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), playing), tracks.end());
    // The clips last one second, so after 3.5 seconds only a looping source can still be playing,
    // and it must not have moved on to another track.
    StepSeconds(3.5);
    EXPECT_TRUE(menu.sourceMusic->isPlaying());
    EXPECT_EQ(menu.sourceMusic->clip, playing);
}

TEST_F(SoundTest, MenuSoundSwitchesToggleAndStore) {
    MenuSound& menu = BuildMenuSound(world, {TestClip("menuTrack", 30)});
    // Nothing was stored, so the switch starts as on and the first call turns it off. Each call
    // returns the new state.
    EXPECT_FALSE(menu.ControlSoundNormal());
    // The fallback of -1 tells a stored 0 from a switch that was never saved.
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

TEST_F(SoundTest, MenuSoundTakesTheMusicOverFromThePlaySceneManager) {
    store().SetInt("CheckBugSound111", 2);
    SoundManager& play = BuildSoundManager(world, {TestClip("playTrack", 1)}, 4);
    // Starts a looping sound on the play side, so the takeover has more than music to silence.
    play.PlayLightLoop(TestClip("bolt"), 3);
    MenuSound& menu = BuildMenuSound(world, {TestClip("menuTrack", 60)});

    EXPECT_FALSE(play.musicSource->isPlaying());
    EXPECT_FALSE(play.sourceLoopLight->isPlaying()) << "the old scene's beam is gone";
    // Fifty seconds is many times the one-second play track, so a manager that restarted its music
    // would be caught, yet it is short of the Menu track's 60.
    StepSeconds(50);
    EXPECT_FALSE(play.musicSource->isPlaying()) << "no Play music over the Menu's";
    EXPECT_TRUE(menu.sourceMusic->isPlaying());

    BuildSoundManager(world, {TestClip("unused", 1)}, 4);  // the next Play scene
    // The check reads the first manager, not the one just built: the earlier one lives on through
    // the Menu and resumes its music when a play scene begins.
    EXPECT_TRUE(play.musicSource->isPlaying()) << "its music starts with the scene";
}

TEST_F(SoundTest, MenuSoundWithoutTracksReportsIt) {
    // An empty list must still give a working player, with a logged message and no music.
    MenuSound& menu = BuildMenuSound(world, {});
    EXPECT_NE(logText().find("SoundSceneBegin: clipMusic is empty"), std::string::npos) << logText();
    EXPECT_FALSE(menu.sourceMusic->isPlaying());
}

// --- Welcome panel: its animation calls the two named methods.

TEST_F(SoundTest, MenuWelcomeSoundsPlaysThroughTheMenuPlayer) {
    MenuSound& menu = BuildMenuSound(world, {TestClip("menuTrack", 30)});
    auto* panel = world.CreateObject("WellCome")->AddComponent<MenuWelcomeSounds>();
    panel->clipOpenWelcome = TestClip("open");
    panel->clipCloseWelcome = TestClip("close");

    // The message name is spelled differently from the C++ method SoundOpenWelcome. The panel's
    // animation calls it by this text, so renaming the method must not change the text.
    EXPECT_TRUE(panel->gameObject()->SendMessage("SoundOpenWellCome"));
    EXPECT_EQ(menu.sourceSingle->clip, panel->clipOpenWelcome);
    EXPECT_TRUE(panel->gameObject()->SendMessage("SoundCloseWellCome"));
    // Both sounds use the one single source, so the closing clip replaces the opening one.
    EXPECT_EQ(menu.sourceSingle->clip, panel->clipCloseWelcome);
    EXPECT_TRUE(menu.sourceSingle->isPlaying());
}

TEST_F(SoundTest, PlayWelcomeSoundsPlaysThroughTheManagerPool) {
    store().SetInt("CheckBugSound111", 2);
    SoundManager& play = BuildSoundManager(world, {TestClip("playTrack", 30)}, 4);
    auto* panel = world.CreateObject("WellCome")->AddComponent<PlayWelcomeSounds>();
    panel->clipOpenWelcome = TestClip("open");

    EXPECT_TRUE(panel->gameObject()->SendMessage("SoundOpenWellCome"));
    // Nothing else has been played, so the first source of the pool takes the clip.
    EXPECT_EQ(play.arrSourceSinger[0]->clip, panel->clipOpenWelcome);
    EXPECT_TRUE(play.arrSourceSinger[0]->isPlaying());
}

TEST_F(SoundTest, MenuWelcomeSoundsWithoutAPlayerIsSilent) {
    auto* menuPanel = world.CreateObject("WellCome")->AddComponent<MenuWelcomeSounds>();
    auto* playPanel = world.CreateObject("WellCome")->AddComponent<PlayWelcomeSounds>();
    // Called directly, with neither player built. Both panels must return quietly, and the count
    // of zero shows that they create no source of their own.
    menuPanel->SoundOpenWelcome();
    playPanel->SoundCloseWelcome();
    EXPECT_EQ(audio.trackedSources(), 0u);
}

TEST_F(SoundTest, MenuWelcomeSoundsGetsTheGameClipsForItsScene) {
    GameObject* panel = world.CreateObject("WellCome");
    MenuWelcomeSounds& menu = AddMenuWelcomeSounds(*panel);
    PlayWelcomeSounds& play = AddPlayWelcomeSounds(*panel);
    ASSERT_NE(menu.clipOpenWelcome, nullptr);
    // Names are compared because both scenes have an opening and a closing clip, and a mix-up
    // would still leave valid pointers.
    EXPECT_EQ(menu.clipOpenWelcome->name, "SoundWellCome.clipOpenWellCome");
    EXPECT_EQ(menu.clipCloseWelcome->name, "SoundWellCome.clipCloseWellCome");
    EXPECT_EQ(play.clipOpenWelcome->name, "SoundWellComeScenePlay.clipOpenWellCome");
    EXPECT_EQ(play.clipCloseWelcome->name, "SoundWellComeScenePlay.clipCloseWellCome");
}

}  // namespace
}  // namespace tf
