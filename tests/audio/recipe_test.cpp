// Reading recipe files: what loads, and how each kind of mistake is reported.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/audio/clip_library.h"
#include "platform/audio/pitch.h"
#include "platform/core/json_fields.h"
#include "platform/core/log.h"
#include "support/captured_log.h"

namespace tf {
namespace {

// Builds the path from this source file's own location, so the fixtures are found next to it. If
// the compiler was given a relative path, the result is still relative to the working directory.
std::string Fixture(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

class QuietLog : public ::testing::Test {
  protected:
    // As a member it lives from before the test body until after it, so each test gets its own
    // capture and none has to switch the log back.
    test::CapturedLog capturedLog;
};

using RecipeFileTest = QuietLog;

TEST_F(RecipeFileTest, GoodFileLoadsEveryClip) {
    ClipLibrary lib;
    RecipeLoadResult r = lib.LoadRecipes(Fixture("clips_good.json"));
    // The streamed message is evaluated only when the check fails, and then the list is not empty,
    // so front() is valid there.
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_EQ(r.loaded, 3);
    // The names are compared as an ordered list, so their order counts as well as their presence.
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"blip", "boom", "march"}));
}

TEST_F(RecipeFileTest, BadEntriesAreSkippedAndNamedWithFileClipAndReason) {
    ClipLibrary lib;
    const std::string path = Fixture("clips_mixed.json");
    // One bad clip doesn't stop the load: the two good ones are kept and each bad one adds an
    // error. The message is built as file, clip, field and reason, and the tests compare the whole
    // text.
    RecipeLoadResult r = lib.LoadRecipes(path);
    EXPECT_EQ(r.loaded, 2);
    EXPECT_TRUE(lib.Has("good"));
    EXPECT_TRUE(lib.Has("alsoGood"));
    EXPECT_FALSE(lib.Has("typo"));
    // ASSERT rather than EXPECT, because the lines below index into the list and would read past
    // its end if it were shorter.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0], path + ": clip 'loud': volume: must be a number from 0 to 1 (got 3)");
    EXPECT_EQ(r.errors[1], path + ": clip 'typo': voices[0].atack: unknown key");
    // Errors are returned to the caller and also written to the log, so a caller that ignores the
    // result still leaves a trace.
    EXPECT_NE(log::Captured().find(r.errors[1]), std::string::npos);
}

TEST_F(RecipeFileTest, UnreadableFilesAreReportedNotFatal) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The first row is cut off in the middle of a list, the second is valid JSON of the wrong
    // kind, and the third is an empty text, which counts as invalid JSON and not as a file with no
    // clips.
    const Case cases[] = {
        {"{ \"a\": [1, 2", "mem.json: not valid JSON"},
        {"[1, 2]", "mem.json: must be a JSON object of named clips"},
        {"", "mem.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        ClipLibrary lib;
        // The second argument serves only as the name put in front of the errors, since the text
        // comes from memory.
        RecipeLoadResult r = lib.LoadRecipesFromText(c.text, "mem.json");
        EXPECT_EQ(r.loaded, 0);
        ASSERT_EQ(r.errors.size(), 1u) << c.text;
        EXPECT_EQ(r.errors[0], c.error);
    }
    ClipLibrary lib;
    RecipeLoadResult missing = lib.LoadRecipes("/nonexistent/clips.json");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors[0], "/nonexistent/clips.json: cannot open the sound recipe file");
}

// One bad recipe per row, with the field and reason its error must give.
struct BadRecipe {
    const char* json;
    const char* error;
    // GoogleTest finds this through argument lookup and prints the JSON of a failing row. Without
    // it, it would fall back to dumping the bytes of the struct.
    friend void PrintTo(const BadRecipe& r, std::ostream* os) { *os << r.json; }
};

// QuietLog already derives from Test, so only the parameter interface is added here. Deriving from
// TestWithParam as well would bring in Test a second time.
class BadRecipeTest : public QuietLog, public ::testing::WithParamInterface<BadRecipe> {};

TEST_P(BadRecipeTest, ReportsFieldAndReason) {
    ClipLibrary lib;
    // The row becomes the value of a single clip named x: the row {} is loaded as {"x": {}}. That
    // is why each expected error below can leave out the shared prefix with file and clip name.
    RecipeLoadResult r = lib.LoadRecipesFromText(std::string("{\"x\": ") + GetParam().json + "}", "t.json");
    EXPECT_EQ(r.loaded, 0);
    // A faulty clip gives one error, not a list of follow-on complaints about the same entry.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], std::string("t.json: clip 'x': ") + GetParam().error);
    EXPECT_FALSE(lib.Has("x"));
}

// Some rows pass each single range check and fail only in combination. A voice starting at 2 s and
// lasting 299 s ends at 301 s, over the limit of 300. A loop of 4000 beats at tempo 60 lasts 4000
// s. In a loop of 4 beats the valid beats run from 0 up to but not including 4, so a note on beat
// 4 is refused.
INSTANTIATE_TEST_SUITE_P(
    Recipes, BadRecipeTest,
    ::testing::Values(
        BadRecipe{R"(3)", "must be an object (got 3)"},
        BadRecipe{R"({})", "needs exactly one of \"voices\" (an effect) or \"sequence\" (music)"},
        BadRecipe{R"({"voices": []})", "voices: must be a non-empty list"},
        BadRecipe{R"({"voices": [{"freq": 440}]})", "voices[0].duration: missing"},
        BadRecipe{R"({"voices": [{"duration": "long", "freq": 440}]})",
                  "voices[0].duration: must be a number from 0.001 to 300 (got \"long\")"},
        BadRecipe{R"({"voices": [{"duration": 1}]})", "voices[0]: needs a freq (Hz) or a pitch"},
        BadRecipe{R"({"voices": [{"duration": 1, "freq": 440, "pitch": "A4"}]})",
                  "voices[0]: give either freq or pitch, not both"},
        BadRecipe{R"({"voices": [{"duration": 1, "pitch": "H2"}]})",
                  "voices[0].pitch: is not a note name like C4, F#3 or Bb2 (got \"H2\")"},
        BadRecipe{R"({"voices": [{"duration": 1, "freq": 440, "wave": "sawtooth"}]})",
                  "voices[0].wave: must be one of sine, square, triangle, saw, noise (got \"sawtooth\")"},
        BadRecipe{R"({"voices": [{"duration": 1, "freq": 440, "envelope": {"sustain": 2}}]})",
                  "voices[0].envelope.sustain: must be a number from 0 to 1 (got 2)"},
        BadRecipe{R"({"voices": [{"duration": 1, "freq": 440, "vibrato": {"rate": 5}}]})",
                  "voices[0].vibrato.depth: missing"},
        BadRecipe{R"({"voices": [{"duration": 299, "start": 2, "freq": 440}]})",
                  "voices[0]: ends after 300 seconds"},
        BadRecipe{R"({"length": 1e9, "voices": [{"duration": 1, "freq": 440}]})",
                  "length: must be a number from 0.001 to 300 (got 1000000000.0)"},
        BadRecipe{R"({"sequence": {"tempo": 120, "loopBeats": 4}})", "sequence.tracks: missing"},
        BadRecipe{R"({"sequence": {"tempo": 0, "loopBeats": 4, "tracks": []}})",
                  "sequence.tempo: must be a number from 20 to 400 (got 0)"},
        BadRecipe{R"({"sequence": {"tempo": 60, "loopBeats": 4000, "tracks": [{"notes": []}]}})",
                  "sequence.loopBeats: the loop would last longer than 300 seconds"},
        BadRecipe{R"({"sequence": {"tempo": 120, "loopBeats": 4, "tracks": [{"notes": [["C4", 4, 1]]}]}})",
                  "sequence.tracks[0].notes[0]: starts on or after the loop end (beat 4)"},
        BadRecipe{
            R"({"sequence": {"tempo": 120, "loopBeats": 4, "tracks": [{"notes": [["C4", 1]]}]}})",
            "sequence.tracks[0].notes[0]: must be [pitch, beat, length] or [pitch, beat, length, velocity]"},
        BadRecipe{
            R"({"sequence": {"tempo": 120, "loopBeats": 4, "tracks": [{"notes": [{"pitch": 200, "beat": 0, "length": 1}]}]}})",
            "sequence.tracks[0].notes[0].pitch: must be a number from 0 to 127 (got 200)"},
        BadRecipe{
            R"({"sequence": {"tempo": 120, "loopBeats": 4, "tracks": [{"instrument": {"duration": 1}, "notes": []}]}})",
            "sequence.tracks[0].instrument.duration: unknown key"},
        BadRecipe{R"({"length": 2, "sequence": {"tempo": 120, "loopBeats": 4, "tracks": [{"notes": []}]}})",
                  "length: not allowed with a sequence: the loop sets the length"}));

// An octave is 12 semitones and C4 is 60, so C-1 is 60 - 5 * 12 = 0 and G9 is 60 + 5 * 12 + 7 =
// 127, the two ends of the range. The octave number belongs to the letter, before the accidental
// is applied: Cb4 is one below C4, the same 59 as B3.
TEST(NoteNames, MapToSemitones) {
    const std::pair<const char*, int> good[] = {{"C4", 60},  {"A4", 69}, {"C#4", 61}, {"Db4", 61}, {"B3", 59},
                                                {"Cb4", 59}, {"C-1", 0}, {"G9", 127}, {"A0", 21}};
    for (auto [name, semitone] : good) EXPECT_EQ(ParseNoteName(name), semitone) << name;
    // Some of these are well formed but out of range: C10 would be 132, G#9 would be 128 and Cb-1
    // would be -1. The others break the form, such as a small letter, a missing octave, a plus
    // sign or a second accidental.
    for (const char* bad : {"", "C", "H4", "c4", "C#", "C10", "G#9", "Cb-1", "C4x", "C+4", "C##4"})
        EXPECT_EQ(ParseNoteName(bad), std::nullopt) << bad;
    EXPECT_DOUBLE_EQ(SemitoneToHz(69), 440.0);
    // C4 lies 9 semitones below A4, so it is 440 * 2^(-9/12), about 261.6256 Hz.
    EXPECT_NEAR(SemitoneToHz(60), 261.6256, 1e-3);
}

TEST(ClipLibraryGet, UnknownNameGivesNullAndIsReportedOnce) {
    // There is no fixture here, so the test sets up the log by hand. Clearing it first matters,
    // because text left by an earlier test could upset the search for a single report.
    log::SetQuiet(true);
    log::CaptureForTests(true);
    log::ClearCaptured();
    ClipLibrary lib;
    EXPECT_EQ(lib.Get("nope"), nullptr);
    EXPECT_EQ(lib.Get("nope"), nullptr);
    const std::string& said = log::Captured();
    EXPECT_NE(said.find("unknown sound clip 'nope'"), std::string::npos);
    // The first and the last match being the same place means the name was logged once, although
    // it was asked for twice.
    EXPECT_EQ(said.find("nope"), said.rfind("nope"));
    // These switches are global and outlast the test, so they are put back for the tests that
    // follow.
    log::CaptureForTests(false);
    log::SetQuiet(false);
}

TEST(ClipLibraryGet, RendersOnceThenShares) {
    ClipLibrary lib;
    lib.LoadRecipesFromText(R"({"a": {"voices": [{"duration": 0.1, "freq": 440}]}})", "mem.json");
    auto first = lib.Get("a");
    ASSERT_NE(first, nullptr);
    // This compares pointers, not contents: the second Get must hand out the same clip instead of
    // rendering an equal one.
    EXPECT_EQ(first, lib.Get("a"));
    EXPECT_EQ(first->name, "a");
    // Reloading replaces the recipe: the next Get renders the new one, old holders keep theirs.
    lib.LoadRecipesFromText(R"({"a": {"voices": [{"duration": 0.2, "freq": 440}]}})", "mem.json");
    // The old clip is still held by first, so its memory can't be reused and the differing
    // pointers do prove a new clip.
    auto second = lib.Get("a");
    EXPECT_NE(first, second);
    EXPECT_GT(second->length(), first->length());
}

// Where nothing can hear them, clips keep their length but no samples: sources play them for
// exactly as long, so a muted run behaves as an audible one.
TEST(ClipLibraryGet, WithoutSamplesAClipKeepsItsRenderedLength) {
    ClipLibrary heard, silent;
    heard.LoadRecipes(Fixture("clips_good.json"));
    silent.LoadRecipes(Fixture("clips_good.json"));
    // The switch is set after loading but before the first Get. That is early enough, because
    // clips are rendered when they are asked for, not when their recipes are loaded.
    silent.SetRenderSamples(false);
    for (const char* name : {"blip", "boom", "march"}) {
        auto h = heard.Get(name), s = silent.Get(name);
        ASSERT_TRUE(h && s) << name;
        EXPECT_FALSE(h->samples.empty()) << name;
        EXPECT_TRUE(s->samples.empty()) << name;
        // The frame count has to agree even though one clip holds no samples, so it can't simply
        // be derived from the size of the sample list.
        EXPECT_EQ(s->frameCount(), h->frameCount()) << name;
        EXPECT_EQ(s->name, name);
    }
}

}  // namespace
}  // namespace tf
