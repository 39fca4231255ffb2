/*
 * Checks each lesson wave of a teaching map against the needs of the lessons and reports what is
 * lacking. A wave is flattened into a list of enemy healths, then each entry of Needs tests that
 * list and supplies the words for the message. The numbers in the words and in the tests come from
 * the same constants, so they change together.
 */
#include "tutorial/lesson_waves.h"

#include <algorithm>

#include "level/tutorial_state.h"

namespace tf {

namespace {

namespace need = lesson_needs;

// The health of every enemy the wave releases, in release order.
std::vector<float> HealthOfWave(const LisParaInWave& wave, const std::vector<EnemySpec>& kinds) {
    std::vector<float> health;
    for (const ParameterSortEnemy& entry : wave.lisEnemySortInWave) {
        const int k = entry.enemySort - 1;
        // enemySort counts from 1, so 1 means kinds[0]. Unknown kinds and boats are left out and
        // can't satisfy a lesson.
        if (k < 0 || k >= static_cast<int>(kinds.size()) || kinds[static_cast<size_t>(k)].isBoat) continue;
        for (int n = 0; n < entry.numberEnemy; ++n) health.push_back(kinds[static_cast<size_t>(k)].heart);
    }
    return health;
}

// Strictly above: with a threshold of 50, healths 50, 51 and 80 count as 2.
int Above(const std::vector<float>& health, float threshold) {
    return static_cast<int>(
        std::count_if(health.begin(), health.end(), [&](float h) { return h > threshold; }));
}

struct LessonNeed {
    const char* lesson;
    std::string what;
    // A plain function pointer, so the lambdas in Needs must not capture anything.
    bool (*met)(const std::vector<float>& health);
};

std::string Count(int n, const std::string& what) {
    return std::to_string(n) + " " + what;
}

const std::vector<LessonNeed>& Needs() {
    static const std::vector<LessonNeed> needs = {
        {"hellfire",
         Count(need::kHellfireEnemies, "enemies with health above ") +
             std::to_string(static_cast<int>(need::kHellfireHealth)),
         [](const std::vector<float>& h) {
             return Above(h, need::kHellfireHealth) >= need::kHellfireEnemies;
         }},
        {"targetWeakest",
         "two enemies whose health differs by more than " + std::to_string(static_cast<int>(need::kWeakerBy)),
         [](const std::vector<float>& h) {
             // An empty wave gives end for both, and the test of low keeps it from being read.
             // Healths 20, 90 and 50 give a difference of 70; a lone enemy gives 0.
             const auto [low, high] = std::minmax_element(h.begin(), h.end());
             return low != h.end() && *high - *low > need::kWeakerBy;
         }},
        {"dropMine", Count(need::kItemEnemies, "enemies"),
         [](const std::vector<float>& h) { return static_cast<int>(h.size()) >= need::kItemEnemies; }},
        {"dropBomb",
         Count(need::kItemEnemies, "enemies with health above ") +
             std::to_string(static_cast<int>(need::kBombHealth)),
         [](const std::vector<float>& h) { return Above(h, need::kBombHealth) >= need::kItemEnemies; }},
        {"airStrike",
         "an enemy with health above " + std::to_string(static_cast<int>(need::kAirStrikeHealth)),
         [](const std::vector<float>& h) { return Above(h, need::kAirStrikeHealth) >= 1; }},
    };
    return needs;
}

}  // namespace

std::vector<std::string> LessonWaveProblems(const WaveTable& waves, const std::vector<EnemySpec>& kinds) {
    std::vector<std::string> problems;
    for (int w = kFirstLessonWave; w <= kLastLessonWave; ++w) {
        const std::string where =
            "parameterMap[" + std::to_string(w - 1) + "] (wave " + std::to_string(w) + "): ";
        // A table with 3 waves fails here for wave 4, which gets one line instead of one for each
        // lesson.
        if (w > static_cast<int>(waves.parameterMap.size())) {
            problems.push_back(where + "missing; the lessons need waves " + std::to_string(kFirstLessonWave) +
                               " to " + std::to_string(kLastLessonWave));
            continue;
        }
        const std::vector<float> health = HealthOfWave(waves.parameterMap[static_cast<size_t>(w - 1)], kinds);
        for (const LessonNeed& n : Needs())
            if (!n.met(health)) problems.push_back(where + "the " + n.lesson + " lesson needs " + n.what);
    }
    return problems;
}

}  // namespace tf
