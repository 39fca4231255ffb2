// Whole-program checks: the tallowfort executable run as a player or a script would run it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app_run.h"
#include "settings/settings_test_support.h"

namespace {

using namespace tf::app_test;

// Distinct colours in a PNG (0 if it cannot be read).
size_t DistinctColours(const fs::path& png) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return 0;
    // One fixed 32-bit format lets a whole pixel be read as a single uint32_t, whatever format the
    // PNG was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    std::set<uint32_t> seen;
    // pitch is the row length in bytes and may include padding, so pitch / 4, not the width, is
    // the step between rows. An unpadded 1280-pixel row has a pitch of 5120, which gives 1280.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) seen.insert(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
    SDL_FreeSurface(s);
    return seen.size();
}

// Also what --stats says at exit, headless as in a window: one JSON line of the frames run.
TEST_F(AppTest, HeadlessRunWritesAPictureAndASettingsFile) {
    Outcome r = Tallowfort("--headless --frames 120 --mute --stats --screenshot " + Dir() +
                               "/out.png --data-dir " + Dir() + "/data",
                           "", dir / "err");
    ASSERT_EQ(r.status, 0) << r.output << r.errors;
    EXPECT_GT(DistinctColours(dir / "out.png"), 8u) << "the frame must not be blank";
    EXPECT_TRUE(fs::exists(dir / "data" / "settings.db"));
    const std::string last = r.output.substr(r.output.rfind('{'));
    const nlohmann::json stats = nlohmann::json::parse(last, nullptr, false);
    ASSERT_TRUE(stats.is_object()) << r.output;
    EXPECT_EQ(stats.value("frames", 0), 120) << last;
    EXPECT_GT(stats.value("meanMs", 0.0), 0) << last;
    EXPECT_TRUE(stats.contains("p99Ms")) << last;
    EXPECT_EQ(stats.value("renderer", ""), "software (off screen)") << last;
}

TEST_F(AppTest, SeededHeadlessRunsRepeatExactly) {
    // Each run gets its own data directory; otherwise the second would start from the settings the
    // first had saved, and the seed would not be the sole input they share.
    for (const char* name : {"a", "b"}) {
        Outcome r = Tallowfort("--headless --frames 90 --mute --seed 7 --screenshot " + Dir() + "/" + name +
                               ".png --data-dir " + Dir() + "/" + name);
        ASSERT_EQ(r.status, 0) << r.output;
    }
    EXPECT_EQ(Slurp(dir / "a.png"), Slurp(dir / "b.png"));
}

// A player without a display must not be left with a game running where nobody can see it.
TEST_F(AppTest, WithoutADisplayAWindowedStartSaysSoInOneLineAndFails) {
    Outcome r =
        Tallowfort("--frames 30 --data-dir " + Dir(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_EQ(Lines(r.output), 1u) << r.output;
    for (const char* part : {"no display could be opened", "x11", "--headless"})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << " in " << r.output;
}

// Nobody hears a headless run: it opens no sound device (which on a machine without one fills
// stderr with the sound library's complaints) and says nothing about sound; the log names the
// drivers of every run.
TEST_F(AppTest, AHeadlessRunOpensNoSoundDeviceAndTheLogNamesItsDrivers) {
    Outcome r = Tallowfort("--headless --frames 30 --data-dir " + Dir(), "env -u SDL_AUDIODRIVER");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* unwanted : {"ALSA", "audio", "sound"})
        EXPECT_EQ(r.output.find(unwanted), std::string::npos) << unwanted << " in " << r.output;
    const std::string log = Slurp(dir / "tallowfort.log");
    EXPECT_NE(log.find("video: none (off screen), drawing with software; audio: silent (headless)"),
              std::string::npos)
        << log;
}

TEST_F(AppTest, ATraceFileThatCannotBeWrittenIsABadCommandLine) {
    Outcome r = Tallowfort("--headless --frames 1 --trace " + Dir() + "/no/such/folder/t.jsonl");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(Lines(r.output), 1u) << r.output;
    EXPECT_NE(r.output.find("no/such/folder/t.jsonl"), std::string::npos) << r.output;
}

TEST_F(AppTest, BadCommandLinesExitWithTwoNamingTheProblem) {
    struct Case {
        const char* args;
        const char* named;
    };
    for (Case c :
         {Case{"--bogus", "--bogus"}, Case{"--frames", "--frames"}, Case{"--frames abc", "abc"},
          Case{"--frames -5", "--frames"}, Case{"--window 10x", "--window"}, Case{"--window 800", "800"},
          Case{"--seed x1", "--seed"}, Case{"--headless=yes", "--headless"}, Case{"stray", "stray"},
          Case{"--trace", "--trace"}, Case{"--script", "--script"}, Case{"--content=", "--content"},
          Case{"--autoplay --script s.json", "choose one"}, Case{"--fps -1", "--fps"},
          Case{"--fps 5000", "--fps"}}) {
        Outcome r = Tallowfort(std::string("--headless ") + c.args);
        EXPECT_EQ(r.status, 2) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.named), std::string::npos) << c.args << ": " << r.output;
        EXPECT_EQ(Lines(r.output), 1u) << "one line: " << r.output;
    }
}

TEST_F(AppTest, HelpAndVersion) {
    Outcome help = Tallowfort("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* opt : {"--headless", "--frames", "--seed", "--data-dir", "--screenshot", "--window",
                            "--fullscreen", "--mute", "--version", "--trace", "--script", "--fps", "--stats"})
        EXPECT_NE(help.output.find(opt), std::string::npos) << opt;
    Outcome version = Tallowfort("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.output.find("Tallowfort 2"), std::string::npos);
}

// A full disk used to lose the session's progress with exit status 0: the last save at exit
// must fail the run, in one line naming the file and why.
TEST_F(AppTest, ALastSaveThatCannotBeWrittenFailsTheRunNamingTheFileAndWhy) {
    tf::testing::SmallDisk disk(Dir() + "/disk", "1m");
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    disk.Fill();
    Outcome r = Tallowfort("--headless --frames 2 --mute --data-dir " + Dir() + "/disk", "", dir / "err");
    disk.Unfill();
    EXPECT_EQ(r.status, 1) << r.errors;
    const std::string last = r.errors.substr(r.errors.rfind('\n', r.errors.size() - 2) + 1);
    for (const char* part : {"tallowfort: ", "/disk/settings.db", "disk is full"})
        EXPECT_NE(last.find(part), std::string::npos) << part << " in the last line of: " << r.errors;
}

TEST_F(AppTest, CorruptSettingsFileIsSetAsideAndTheGameRuns) {
    fs::create_directories(dir / "data");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(dir / "data" / "settings.db") << "this is not a database at all";
    Outcome r = Tallowfort("--headless --frames 10 --mute --data-dir " + Dir() + "/data");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("settings.db"), std::string::npos) << "a clear line names the file";
    // The damaged file must survive under a new name instead of being overwritten.
    EXPECT_TRUE(fs::exists(dir / "data" / "settings.db.corrupt-1"));
}

TEST_F(AppTest, ContentCheckPassesOnTheShippedDataAndNamesEachFaultOfBrokenData) {
    // The path macros must expand to string literals, because they are joined to the neighbouring
    // text at compile time.
    Outcome good = Tallowfort("--check-content " TF_DATA_ROOT);
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_NE(good.output.find("0 problem(s)"), std::string::npos) << good.output;
    Outcome bad = Tallowfort("--check-content " TF_SOURCE_ROOT "/tests/game/fixtures/content/data_bad");
    // Faulty content exits with 1, which keeps it apart from the 2 used for a bad command line.
    EXPECT_EQ(bad.status, 1) << bad.output;
    EXPECT_NE(bad.output.find("map"), std::string::npos) << "problems name their file: " << bad.output;
}

// On map 1 the lessons hold the game until the player acts: the idle bot never does, so its run
// ends once ten minutes of frames have passed with the game standing still, naming the pause.
TEST_F(AppTest, IdleBotHeldByALessonOnMapOneEndsStalled) {
    Outcome r = Tallowfort("--headless --mute --autoplay idle --map 1 --data-dir " + Dir());
    EXPECT_EQ(r.status, 1) << r.output;
    const nlohmann::json line = nlohmann::json::parse(r.output.substr(r.output.rfind("{\"difficulty\"")));
    EXPECT_EQ(line["result"], "stalled") << line;
    EXPECT_EQ(line["pausedBy"], "Tutorial") << line;
    EXPECT_EQ(line["map"], 1) << line;
    EXPECT_GE(line["frames"].get<long long>(), 10 * 60 * 60) << line;
}

TEST_F(AppTest, BotBuysFirecrackersAndWinsMapOneWithAllItsStarsWhichOpensMapTwo) {
    Outcome locked = Tallowfort("--headless --mute --autoplay --map 2 --data-dir " + Dir());
    EXPECT_EQ(locked.status, 1) << locked.output;
    EXPECT_NE(locked.output.find("map 2 is locked in normal"), std::string::npos) << locked.output;
    // The Menu shows the bonus marker only once map 2 is open; the command line follows it.
    Outcome bonusLocked = Tallowfort("--headless --mute --autoplay idle --map 50 --data-dir " + Dir());
    EXPECT_EQ(bonusLocked.status, 1) << bonusLocked.output;
    EXPECT_NE(bonusLocked.output.find("opens once map 2 is open in normal"), std::string::npos)
        << bonusLocked.output;
    Outcome r = Tallowfort("--headless --mute --autoplay --map 1 --data-dir " + Dir());
    ASSERT_EQ(r.status, 0) << r.output;
    std::string line = r.output.substr(r.output.rfind("{\"difficulty\""));
    // Five stars on normal in an ordinary play pay 40 + 50 + 60 + 100 + 150 Gcoin.
    for (const char* field :
         {"\"result\":\"win\"", "\"stars\":5", "\"gcoinAwarded\":400", "\"gcoinBalance\":400"})
        EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;
    EXPECT_EQ(line.find("\"firecrackersPlaced\":0"), std::string::npos) << line;
    EXPECT_NE(line.find("\"itemsUsed\":{"), std::string::npos) << "item kind -> uses: " << line;
    EXPECT_NE(line.find("\"mapMax\":2"), std::string::npos) << line;
    Outcome next = Tallowfort("--headless --mute --autoplay --map 2 --data-dir " + Dir() + " --trace " +
                              Dir() + "/t.jsonl");
    ASSERT_EQ(next.status, 0) << next.output;
    EXPECT_NE(next.output.find("\"map\":2"), std::string::npos) << next.output;
    // The 400 Gcoin of map 1 go to the shop before map 2: the line counts what the purchases cost.
    const nlohmann::json second =
        nlohmann::json::parse(next.output.substr(next.output.rfind("{\"difficulty\"")));
    int paid = 0;
    std::ifstream trace(dir / "t.jsonl");
    for (std::string event; std::getline(trace, event);) {
        const nlohmann::json e = nlohmann::json::parse(event);
        if (e["event"] == "itemBought" || e["event"] == "permanentUpgrade") paid += e["price"].get<int>();
    }
    EXPECT_GT(paid, 0) << "400 Gcoin buy at least a mine";
    EXPECT_EQ(second["gcoinSpent"].get<int>(), paid) << next.output;
    EXPECT_TRUE(second["permanentUpgrades"].is_object()) << next.output;
    // Now the bonus map plays as itself, a bonus play that stores nothing.
    Outcome bonus = Tallowfort("--headless --mute --autoplay idle --map 50 --data-dir " + Dir());
    ASSERT_EQ(bonus.status, 0) << bonus.output;
    const std::string bonusLine = bonus.output.substr(bonus.output.rfind("{\"difficulty\""));
    for (const char* field : {"\"map\":50", "\"play\":\"gift\"", "\"result\":\"loss\""})
        EXPECT_NE(bonusLine.find(field), std::string::npos) << field << " in " << bonusLine;
    // Away from map 1 nothing holds the idle bot: the waves get through and it loses.
    Outcome idle = Tallowfort("--headless --mute --autoplay idle --map 2 --data-dir " + Dir());
    ASSERT_EQ(idle.status, 0) << idle.output;
    const std::string idleLine = idle.output.substr(idle.output.rfind("{\"difficulty\""));
    for (const char* field : {"\"result\":\"loss\"", "\"hearts\":0", "\"map\":2", "\"stars\":0"})
        EXPECT_NE(idleLine.find(field), std::string::npos) << field << " in " << idleLine;
}

// The bot's trace tells the same story as its result line: every kill is an event, and the
// progress it stores is written as settings. From a fresh data folder it is taught all eight
// lessons of map 1, through the real input, and no enemy moves while a lesson holds the game.
TEST_F(AppTest, TheBotsTraceCountsWhatItsResultLineCounts) {
    Outcome r =
        Tallowfort("--headless --autoplay --map 1 --data-dir " + Dir() + " --trace " + Dir() + "/t.jsonl", "",
                   dir / "stderr.txt");
    ASSERT_EQ(r.status, 0) << r.output << r.errors;
    const nlohmann::json result = nlohmann::json::parse(r.output.substr(r.output.rfind("{\"difficulty\"")));
    std::map<std::string, int> events;
    std::set<std::string> settings;
    std::vector<std::string> lessons;
    std::optional<double> heldAt;  // the game time at which a lesson's pause began
    long long lastFrame = -1;
    std::ifstream trace(dir / "t.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json e = nlohmann::json::parse(line);
        ASSERT_TRUE(e.contains("frame") && e.contains("t") && e.contains("event")) << line;
        EXPECT_GE(e["frame"].get<long long>(), lastFrame) << "in order: " << line;
        lastFrame = e["frame"];
        ++events[e["event"]];
        if (e["event"] == "setting") settings.insert(e["key"]);
        if (e["event"] == "lessonStart" || e["event"] == "lessonEnd")
            lessons.push_back(e["event"].get<std::string>() + " " + e["lesson"].get<std::string>());
        if (e["event"] == "pause" && e["type"] == "Tutorial") {
            heldAt = e["paused"].get<bool>() ? std::optional<double>(e["t"].get<double>()) : std::nullopt;
            continue;
        }
        // While a lesson holds the game its clock stands still: nothing walks, dies or leaks.
        if (heldAt) {
            EXPECT_EQ(e["t"].get<double>(), *heldAt) << "under the lesson's pause: " << line;
            EXPECT_NE(e["event"], "enemyReleased") << line;
            EXPECT_NE(e["event"], "enemyLeaked") << line;
        }
    }
    std::vector<std::string> taught;
    for (const char* lesson : {"tapMinigun", "upgrade", "hellfire", "targetWeakest", "openItemBar",
                               "dropMine", "dropBomb", "airStrike"}) {
        taught.push_back(std::string("lessonStart ") + lesson);
        taught.push_back(std::string("lessonEnd ") + lesson);
    }
    EXPECT_EQ(lessons, taught) << "a fresh player's map 1 teaches every lesson, in order";
    EXPECT_EQ(events["enemyKilled"], result["enemiesKilled"]);
    EXPECT_EQ(events["enemyReleased"], result["enemiesReleased"]);
    EXPECT_EQ(events["waveStart"], result["waves"]);
    EXPECT_EQ(events["levelStart"], 1);
    EXPECT_EQ(events["levelEnd"], 1);
    EXPECT_GE(events["built"], result["firecrackersPlaced"].get<int>());
    for (const char* key : {"Coin", "MapMax", "NumberStar1"}) EXPECT_TRUE(settings.count(key)) << key;
    for (const char* unwanted : {"ALSA", "Stop parameter"})
        EXPECT_EQ(r.errors.find(unwanted), std::string::npos) << unwanted << " in " << r.errors;
}

// A map the Play scene will not play ends the bot's run at once: status 1, one error line naming
// the damaged file, and a result line that says "refused".
TEST_F(AppTest, TheBotOnAMapWithDamagedDataEndsAtOnceSayingWhy) {
    struct Case {
        const char* damaged;  // the file replaced, under the data folder
        const char* with;
    };
    for (Case c : {Case{"maps/map01.json", "{\"roads\": ["}, Case{"enemies.json", "{\"kinds\": 3}"}}) {
        const fs::path content = dir / "content";
        fs::remove_all(content);
        fs::copy(TF_DATA_ROOT, content, fs::copy_options::recursive);
        std::ofstream(content / c.damaged) << c.with;
        Outcome r = Tallowfort(
            "--headless --autoplay --map 1 --data-dir " + Dir() + "/data --content " + content.string(), "",
            dir / "stderr.txt");
        EXPECT_EQ(r.status, 1) << c.damaged << ": " << r.output << r.errors;
        EXPECT_EQ(Lines(r.errors), 1u) << r.errors;
        EXPECT_NE(r.errors.find("map 1 cannot be played: " + (content / c.damaged).string()),
                  std::string::npos)
            << r.errors;
        const nlohmann::json line = nlohmann::json::parse(r.output);
        EXPECT_EQ(line["result"], "refused") << r.output;
        EXPECT_EQ(line["map"], 1) << r.output;
    }
}

// A player's whole session from a fresh install, scripted: the Menu, the board, map 1 played and
// won, back to the board with its stars and map 2 open; a picture of every step. (The same
// session runs in a window with tools/session.sh.)
TEST_F(AppTest, AScriptedSessionGoesFromTheMenuThroughMapOneAndBack) {
    // Pictures and saved data go to the same fresh directory, so the session starts with no
    // progress.
    Outcome r = Tallowfort("--headless --mute --session " + Dir() + " --data-dir " + Dir());
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string line = r.output.substr(r.output.rfind("{\"map1Stars\""));
    for (const char* field : {"\"session\":\"done\"", "\"result\":\"win\"", "\"mapMax\":2"})
        EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;
    // Any star count other than 0 will do; this test does not ask for the full five.
    EXPECT_EQ(line.find("\"map1Stars\":0"), std::string::npos) << line;
    // The numbers in the names follow the order of the session, so the first missing or blank
    // picture shows how far it got.
    for (const char* shot : {"01-menu.png", "02-board.png", "03-play.png", "04-paused.png", "05-battle.png",
                             "06-end-panel.png", "07-board-after.png"})
        EXPECT_GT(DistinctColours(dir / shot), 8u) << shot;
}

}  // namespace
