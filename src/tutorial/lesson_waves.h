// Whether a teaching map's waves bring what every lesson waits for. The lessons start only when
// the field shows them something to do (strong enemies bunched in the minigun's range, a weak one
// beside a strong one, a pair at a check point, one tough enemy near the base), so a wave table
// without such enemies would leave a new player held by a lesson that never comes.
#pragma once

#include <string>
#include <vector>

#include "content/maps/map_data.h"
#include "enemies/enemy_template.h"

namespace tf {

// The waves a lesson may fall in: a player who follows the hand meets every lesson from the
// second wave to the fourth, so each of these must bring what every lesson needs.
inline constexpr int kFirstLessonWave = 2, kLastLessonWave = 4;

// One line per wave and lesson that cannot be met, "parameterMap[1] (wave 2): the hellfire
// lesson needs ...", with the enemies' health as the kinds give it (map 1's health is never
// scaled). Empty when every lesson can come in every lesson wave.
std::vector<std::string> LessonWaveProblems(const WaveTable& waves, const std::vector<EnemySpec>& kinds);

}  // namespace tf
