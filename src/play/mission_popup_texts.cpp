/*
 * Supplies the wording the mission pop-up draws, as plain strings with no state beyond one cached
 * list. Praise and hints come as lists of alternatives, while the mission lines are single
 * sentences built around a map number. The functions check nothing about that number, so the
 * caller must already know which situation applies and pass a map that fits it.
 */
#include "play/mission_popup_texts.h"

namespace tf::mission_popup_texts {
namespace {

// The lines of Praise() that stay true when no new map opened.
constexpr const char* kCompletedTask = "You have completed the task very well.";
constexpr const char* kGoodStrategy = "You've got a very good strategy.";
constexpr const char* kFantastic = "Fantastic! You have completed the task.";

}  // namespace

// `mapMax` is the map just opened, so the map just won is one lower: Praise(5) speaks of passing
// map 4 and welcomes the player to map 5. It needs at least 2, since 1 would name a map 0.
std::vector<std::string> Praise(int mapMax) {
    const std::string now = std::to_string(mapMax);
    const std::string passed = std::to_string(mapMax - 1);
    return {
        "Perfect! Welcome to the next map.",
        "Great! You have passed this map " + passed,
        kCompletedTask,
        "Congratulations! you have complete the task at map " + passed,
        "Excellent! Welcome to the map " + now,
        "To achieve 5 stars at next map to be a big challenge.",
        "The real difficulties is waiting for you ahead.",
        kGoodStrategy,
        "Congratulations! you have unlocked map " + now,
        "Wonderful! You have passed map " + passed,
        kFantastic,
    };
}

std::vector<std::string> PraiseAllMapsOpen() {
    return {kCompletedTask, kGoodStrategy, kFantastic};
}

// No hint depends on a map, so the list is built once, on the first call, and the returned
// reference stays valid for later calls.
const std::vector<std::string>& DefeatHints() {
    static const std::vector<std::string> hints = {
        "Upgrate the field guns as soon as possible.",
        "Please use all the field guns.",
        "Use \u201chellfire\u201d reasonably.",
        "Have a better strategy!",
        "Please observe the terrain carefully before playing.",
        "Note: Upgrate the field guns.",
        "Put the field guns into the most favorable position.",
        "Do not give up!",
        "\u201cGet money\u201d to get more the field guns.",
        "\u201cGet coin\u201d to get more items.",
        "Select \u201cTarget type\u201d to elevate tatics.",
        "Focus on the feature of the field guns.",
        "Please use items.",
        "Try to change strategy.",
        "Do not forget time bombs in emergency situation.",
        "Do not forget helicopter in emergency situation.",
        "To win is not easy.",
        "Requires a better strategy to win.",
    };
    return hints;
}

// WinMapMax(4) names map 4 to win and map 5 to unlock; whether a next map exists is for the caller
// to check.
std::string WinMapMax(int mapMax) {
    return "You need to win map " + std::to_string(mapMax) + " to unlock map " + std::to_string(mapMax + 1);
}

std::string FiveStars(int map) {
    return "You need to win 5 stars map " + std::to_string(map);
}

std::string StartGameUnlocked(int mapMax) {
    return "Congratulations you have unlocked map " + std::to_string(mapMax);
}

}  // namespace tf::mission_popup_texts
