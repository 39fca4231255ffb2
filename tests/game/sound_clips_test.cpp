// The game's clip recipes: every clip the game asks for is there, renders, is heard and does not
// clip; the music is long enough to loop unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/sound_test_fixture.h"
#include "platform/audio/clip_library.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

using sound_testing::SoundTest;

// Loads the game's clip recipes into a clip library, renders them and measures the samples.
// GameClips looks clips and lists up by name in whichever library it was given, so the tests about
// loading use the fixture's fresh library while those about sound share one that is rendered once.
// The peak is a fraction of 16-bit full scale, so 1.0 means a sample at the limit. Later tests
// cover incomplete and unreadable files, the sound service's own library and the lack of any
// library.
double Peak(const AudioClip& clip) {
    int peak = 0;
    // Widened to int before abs, since the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
}

class SoundClips : public SoundTest {
  protected:
    SoundClips() : clips(&library) {}
    // The game's file read and rendered once for the cases that only look at its clips.
    static GameClips Rendered() {
        static ClipLibrary game;
        // A function-local static is initialised once, so the load runs on the first call and
        // later calls reuse the filled library.
        [[maybe_unused]] static const RecipeLoadResult loaded = GameClips::Load(game);
        return GameClips(&game);
    }
    // Declared before clips, which keeps its address, so it is built first and destroyed last.
    ClipLibrary library;
    GameClips clips;
};

TEST_F(SoundClips, GameRecipeFileLoadsWithoutErrors) {
    RecipeLoadResult result = GameClips::Load(library);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_GT(result.loaded, 0);
}

TEST_F(SoundClips, EveryClipTheGameUsesIsHeardWithoutClipping) {
    const GameClips game = Rendered();
    std::vector<GameClips::Clip> all;
    for (const std::string& name : GameClips::ClipNames()) all.push_back(game.Get(name));
    for (const std::string& list : GameClips::ListNames())
        for (const GameClips::Clip& clip : game.List(list)) all.push_back(clip);
    // More clips than single names means that the lists contributed at least one.
    ASSERT_GT(all.size(), GameClips::ClipNames().size());
    for (const GameClips::Clip& clip : all) {
        // Stops the test here, as the following lines dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->frameCount(), 0u) << clip->name;
        const double peak = Peak(*clip);
        EXPECT_GT(peak, 0.1) << clip->name << " is too quiet to hear";
        EXPECT_LT(peak, 0.9) << clip->name << " reaches full scale";
    }
    EXPECT_TRUE(logText().empty()) << logText();
}

TEST_F(SoundClips, MusicListsHoldLongTracks) {
    const GameClips game = Rendered();
    struct Case {
        const char* list;
        size_t minTracks;
    };
    for (const Case& c : {Case{"SoundManager.clipMusic", 2}, Case{"SoundSceneBegin.clipMusic", 1}}) {
        std::vector<GameClips::Clip> tracks = game.List(c.list);
        EXPECT_GE(tracks.size(), c.minTracks) << c.list;
        for (const GameClips::Clip& track : tracks) EXPECT_GE(track->length(), 30.0) << track->name;
    }
}

TEST_F(SoundClips, AFileLackingAGameClipNamesTheFileAndTheClip) {
    const std::string path = ::testing::TempDir() + "sound_clips_partial.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(path) << R"({"GameController.clipWin": {"voices": [{"duration": 0.1, "pitch": "C5"}]}})";
    RecipeLoadResult result = GameClips::Load(library, path);
    std::remove(path.c_str());

    EXPECT_EQ(result.loaded, 1);
    // An error counts only if it begins with the file's path and also contains the wanted text.
    auto mentions = [&](const std::string& text) {
        return std::any_of(result.errors.begin(), result.errors.end(), [&](const std::string& e) {
            return e.find(path) == 0 && e.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(mentions("'GameController.clipNewWave' is missing"));
    // A list is asked for by its first numbered entry, so one clip named with ".0" is the least it
    // needs.
    EXPECT_TRUE(mentions("'Enemy.clipEnemyDie' needs at least 'Enemy.clipEnemyDie.0'"));
    EXPECT_FALSE(mentions("'GameController.clipWin'"));
}

TEST_F(SoundClips, AnUnreadableFileIsOneError) {
    RecipeLoadResult result = GameClips::Load(library, ::testing::TempDir() + "no_such_sounds.json");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("no_such_sounds.json"), std::string::npos);
}

TEST_F(SoundClips, CurrentReadsTheGameFileIntoTheSoundServiceOnce) {
    GameClips current = GameClips::Current();
    EXPECT_NE(current.Get("GameController.clipNewWave"), nullptr);
    // Counted after the first lookup, so a second reading that added clips would show up as a
    // larger number.
    const size_t loaded = audio.clips().names().size();
    EXPECT_EQ(GameClips::Current().Get("GameController.clipNewWave"),
              current.Get("GameController.clipNewWave"));
    EXPECT_EQ(audio.clips().names().size(), loaded);
}

TEST_F(SoundClips, WithoutASoundServiceEveryClipIsNull) {
    GameClips none(nullptr);
    EXPECT_EQ(none.Get("GameController.clipNewWave"), nullptr);
    EXPECT_TRUE(none.List("Enemy.clipEnemyDie").empty());
}

}  // namespace
}  // namespace tf
