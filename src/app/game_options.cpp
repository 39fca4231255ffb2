/*
 * Declares the game's command-line options and turns the parsed result into game state.
 * AddGameOptions gives CommandLine callbacks that fill one GameOptions; CheckCombination then
 * refuses modes that clash, ApplyChoice puts the difficulty and map into effect, and
 * ChosenFrameRate settles the frame rate. Errors travel as text with "" for success, so a caller
 * has to look at each result before going on. ApplyChoice works on the player's progress and
 * settings, so main calls it once the engine exists.
 */
#include "app/game_options.h"

#include <algorithm>

#include "level/game_data.h"
#include "progress/current_play.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"

namespace tf::app {

namespace {
constexpr int kMaps = 50;
}

// The callbacks hold a reference to `o`, so it must outlive the parsing done through `cl`. A
// callback reports a bad value by returning its reason, and "" when the value is fine.
void AddGameOptions(CommandLine& cl, GameOptions& o) {
    cl.AddValue("--map", "N", "play map N (1.." + std::to_string(kMaps) + ") directly",
                [&o](const std::string& v) {
                    long long n = 0;
                    std::string err = CommandLine::ParseInt("--map", v, 1, kMaps, n);
                    // Stored even when `err` holds a reason, so `o.map` means something only after
                    // a parse without errors.
                    o.map = static_cast<int>(n);
                    return err;
                });
    cl.AddValue("--difficulty", "D", "normal, hard or veryHard", [&o](const std::string& v) {
        // The accepted spellings come from LevelMapName, but the help and error texts list them by
        // hand; a renamed difficulty needs both changed.
        for (EnumLevelMap l : {EnumLevelMap::normal, EnumLevelMap::hard, EnumLevelMap::veryHard})
            if (LevelMapName(l) == v) {
                o.difficulty = static_cast<int>(l);
                return std::string();
            }
        return "bad value '" + v + "' for --difficulty (normal, hard or veryHard)";
    });
    cl.AddOptionalValue("--autoplay", "idle", "let a bot play the map; 'idle' only calls the waves",
                        [&o](const std::string& v) {
                            if (!v.empty() && v != "idle")
                                return "bad value '" + v + "' for --autoplay (nothing, or idle)";
                            // A bare --autoplay stores a present but empty string. Code must
                            // therefore test whether the option is set, not whether its text is
                            // empty.
                            o.autoplay = v;
                            return std::string();
                        });
    cl.AddPath("--session", "DIR",
               "play a scripted session from the Menu through map 1 and back, with screenshots in DIR",
               [&o](const std::string& v) { o.session = v; });
    cl.AddPath("--script", "FILE",
               "play the player script FILE (a JSON list of steps) and exit with its verdict",
               [&o](const std::string& v) { o.script = v; });
    cl.AddPath("--content", "DIR",
               "play with the data files in DIR (maps, enemies...) instead of the shipped ones",
               [&o](const std::string& v) { o.content = v; });
    cl.AddPath("--cache-dir", "DIR",
               "keep the pictures a window paints in DIR (default $XDG_CACHE_HOME/tallowfort2, else "
               "~/.cache/tallowfort2)",
               [&o](const std::string& v) { o.cacheDir = v; });
    cl.AddFlag("--no-rewards", "no reward breaks: every rewarded video reads as not ready",
               [&o] { o.noRewards = true; });
    cl.AddValue("--fps", "N",
                "windowed frames a second for this run (0: as many as the machine can, without vsync); "
                "by default the setting \"" +
                    std::string(kFramesPerSecondKey) + "\", else the display's refresh",
                [&o](const std::string& v) {
                    long long n = 0;
                    std::string err = CommandLine::ParseInt("--fps", v, 0, kMostFramesPerSecond, n);
                    o.fps = static_cast<int>(n);
                    return err;
                });
    cl.AddFlag("--stats",
               "print at exit one JSON line: frames, mean and 99th-percentile frame time, renderer",
               [&o] { o.stats = true; });
    cl.AddOptionalValue("--check-content", "DIR",
                        "check the game's data files (default: those it plays with) and exit",
                        [&o](const std::string& v) {
                            o.checkContent = v;
                            return std::string();
                        });
}

int ChosenFrameRate(const GameOptions& o, int stored) {
    // Tests that the option is present, not its value, so --fps 0 (uncapped) still wins over the
    // stored setting.
    if (o.fps) return *o.fps;
    if (stored < 0) return EngineConfig::kDisplayRate;
    // A stored 0 passes through as uncapped, 144 stays 144 and 5000 becomes 1000; -1 has already
    // gone to the display's rate above.
    return std::min(stored, kMostFramesPerSecond);
}

std::string CheckCombination(const GameOptions& o) {
    // Each of these plays the game on its own; two would fight over the same input.
    const int players = (o.autoplay ? 1 : 0) + (o.session ? 1 : 0) + (o.script ? 1 : 0);
    if (players > 1) return "--autoplay, --session and --script each play the game; choose one";
    return "";
}

std::string ApplyChoice(const GameOptions& o) {
    // Comes before the map checks, since the refusals below name the difficulty now in force. It
    // stays set even when the map is then refused.
    if (o.difficulty) GameData::SetLevelMap(static_cast<EnumLevelMap>(*o.difficulty));
    if (!o.map) return {};
    // The Menu offers only maps that are open, and the bonus map through its marker once map 2 is
    // open, as a bonus play; the command line does the same.
    const int open = GameState::GetMapMax();
    const std::string difficulty = LevelMapName(GameData::GetLevelMap());
    // The bonus map is tested before the lock check, as its number would otherwise count as locked
    // for a player with, say, 5 maps open; it needs only map 2.
    if (*o.map == GameData::GetMapBonusIndex()) {
        if (open < 2)
            return "the bonus map (map " + std::to_string(*o.map) + ") opens once map 2 is open in " +
                   difficulty;
        GameData::isBonus = false;
        CurrentPlay::xGcoin = 2;
    } else if (*o.map > open) {
        return "map " + std::to_string(*o.map) + " is locked in " + difficulty + " (maps 1 to " +
               std::to_string(open) + " are open)";
    }
    // Reached only when no check refused the map, which keeps the old "Map" entry after a refusal.
    WriteSetting(keys::Map(), *o.map);
    return {};
}

}  // namespace tf::app
