/*
 * Adds up how many enemies a wave table releases and checks the table against a controller's
 * template count. PoolSizes and WaveTableProblems both build a sum for each kind, but the first
 * caps it to size the pool and the second keeps it whole to report the excess. No function changes
 * the table or keeps state, so call order does not matter.
 */
#include "content/maps/wave_table.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

namespace tf {
namespace {

// Turns the 0-based indices into the 1-based numbers shown in messages: (0, 2) gives "wave 1,
// entry 3: ".
std::string Where(size_t wave, size_t entry) {
    return "wave " + std::to_string(wave + 1) + ", entry " + std::to_string(entry + 1) + ": ";
}

}  // namespace

int EnemiesInWave(const LisParaInWave& wave) {
    long long sum = 0;
    // A negative count adds 0, so it cannot cancel other entries: 5 and -3 give 5.
    for (const ParameterSortEnemy& e : wave.lisEnemySortInWave) sum += std::max(e.numberEnemy, 0);
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

std::vector<int> PoolSizes(const WaveTable& table, int kinds) {
    // A negative `kinds` would become a huge size after the cast, hence the floor of 0.
    std::vector<long long> sums(static_cast<size_t>(std::max(kinds, 0)), 0);
    for (const LisParaInWave& wave : table.parameterMap)
        for (const ParameterSortEnemy& e : wave.lisEnemySortInWave)
            if (e.enemySort >= 1 && e.enemySort <= kinds)
                sums[static_cast<size_t>(e.enemySort - 1)] += std::max(e.numberEnemy, 0);
    std::vector<int> sizes;
    sizes.reserve(sums.size());
    // With two kinds, entries of 300 and 300 for kind 1 and -5 for kind 2 give {500, 0}.
    for (long long s : sums) sizes.push_back(static_cast<int>(std::min<long long>(s, kMaxPooledPerKind)));
    return sizes;
}

std::vector<std::string> WaveTableProblems(const WaveTable& table, int kinds) {
    std::vector<std::string> problems;
    if (table.parameterMap.empty()) problems.push_back("the wave table has no waves");
    if (kinds > kMaxEnemyKinds)
        problems.push_back(std::to_string(kinds) + " enemy templates; at most " +
                           std::to_string(kMaxEnemyKinds) + " kinds are pooled");
    // Uncapped totals; the capped ones from PoolSizes could never show that a kind exceeds the
    // pool.
    std::vector<long long> perKind(static_cast<size_t>(std::max(kinds, 0)), 0);
    for (size_t w = 0; w < table.parameterMap.size(); ++w) {
        const auto& entries = table.parameterMap[w].lisEnemySortInWave;
        if (entries.empty()) problems.push_back("wave " + std::to_string(w + 1) + " has no entries");
        for (size_t i = 0; i < entries.size(); ++i) {
            const ParameterSortEnemy& e = entries[i];
            // An unknown kind is reported and left out of the sums, since it would index outside
            // perKind.
            if (e.enemySort < 1 || e.enemySort > kinds)
                problems.push_back(Where(w, i) + "enemySort " + std::to_string(e.enemySort) +
                                   " is not one of the " + std::to_string(kinds) + " enemy templates (1.." +
                                   std::to_string(kinds) + ")");
            else
                perKind[static_cast<size_t>(e.enemySort - 1)] += std::max(e.numberEnemy, 0);
            if (e.numberEnemy < 0)
                problems.push_back(Where(w, i) + "numberEnemy " + std::to_string(e.numberEnemy) +
                                   " is negative");
            // NaN compares false with 0, so the finite test is needed to catch it.
            if (!std::isfinite(e.timeAppearEnemy) || e.timeAppearEnemy < 0) {
                std::ostringstream s;
                s << Where(w, i) << "timeAppearEnemy " << e.timeAppearEnemy
                  << " is not a time of 0 s or more";
                problems.push_back(s.str());
            }
        }
    }
    for (size_t k = 0; k < perKind.size(); ++k)
        if (perKind[k] > kMaxPooledPerKind)
            problems.push_back("kind " + std::to_string(k + 1) + ": the waves release " +
                               std::to_string(perKind[k]) + " enemies; the pool holds at most " +
                               std::to_string(kMaxPooledPerKind));
    return problems;
}

}  // namespace tf
