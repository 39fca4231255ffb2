// A map's wave table: the waves in play order, each a list of entries released in order. An
// entry releases `numberEnemy` enemies of kind `enemySort` (1-based: template enemySort - 1 of
// the wave controller), one every `timeAppearEnemy` seconds.
#pragma once

#include <string>
#include <vector>

namespace tf {

// The release interval of an entry that names none.
inline constexpr float kTimeCallOneEnemyDefault = 1.2f;
// The pool holds at most this many enemies of one kind; a table that needs more does not fit.
inline constexpr int kMaxPooledPerKind = 500;
// A wave table names at most this many enemy kinds.
inline constexpr int kMaxEnemyKinds = 20;

struct ParameterSortEnemy {
    int enemySort = 1;
    int numberEnemy = 1;
    float timeAppearEnemy = kTimeCallOneEnemyDefault;
};

struct LisParaInWave {
    std::vector<ParameterSortEnemy> lisEnemySortInWave;
};

struct WaveTable {
    std::vector<LisParaInWave> parameterMap;  // entry w - 1 is wave w
};

// An entry of the running wave, queued for release.
struct CallEnemy {
    int sortEnemy = 1;
    int numberEnemy = 0;
    float timeCallOneEnemy = kTimeCallOneEnemyDefault;
};

// Enemies of the wave, every entry counted (an entry of fewer than 0 counts 0).
int EnemiesInWave(const LisParaInWave& wave);

// How many enemies of each kind the table releases over the map, for a controller with `kinds`
// templates: entry i is kind i + 1, summed over every entry of every wave, at most
// kMaxPooledPerKind. Kinds outside 1..kinds are not counted.
std::vector<int> PoolSizes(const WaveTable& table, int kinds);

// What is wrong with the table for a controller with `kinds` templates, one line for each
// problem, naming the wave, the entry and the value; empty when the table is sound.
std::vector<std::string> WaveTableProblems(const WaveTable& table, int kinds);

}  // namespace tf
