#include "level/game_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "level/name_enemy_firecracker.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"

namespace tf {
namespace {

constexpr std::array<EnumLevelMap, 3> kLevelMaps = {EnumLevelMap::normal, EnumLevelMap::hard,
                                                    EnumLevelMap::veryHard};

// One permanent level more than `multiplier`. Single-precision sums of the step drift (three
// steps of 0.15 make 1.4499999), so the sum is rounded to the decimals the step is written with
// and the stored value reads as a designer wrote it.
float NextLevelMultiplierFC(float multiplier, float step) {
    double scale = 1;
    while (scale < 1e6 && std::fabs(step * scale - std::round(step * scale)) > 1e-4 * scale) scale *= 10;
    return static_cast<float>(std::round((static_cast<double>(multiplier) + step) * scale) / scale);
}

// The multiplier a kind reaches after all its upgrades, added up step by step exactly as
// AddLevelFC does so that the two agree to the last bit.
float MaxLevelMultiplierFC(int index) {
    float multiplier = 1;
    for (int level = 0; level < GameData::kMaxLevelFC; ++level)
        multiplier = NextLevelMultiplierFC(multiplier, GameData::GetMultiplierFC(index));
    return multiplier;
}

}  // namespace

std::string LevelMapName(EnumLevelMap levelMap) {
    switch (levelMap) {
        case EnumLevelMap::normal:
            return "normal";
        case EnumLevelMap::hard:
            return "hard";
        case EnumLevelMap::veryHard:
            return "veryHard";
    }
    return "";
}

std::string GameData::linkShareAndroid() {
    return ReadSetting(keys::LinkShareAndroid());
}

void GameData::SetLevelMap(EnumLevelMap levelMap) {
    std::string name = LevelMapName(levelMap);
    if (name.empty()) {
        log::Warning("GameData::SetLevelMap: difficulty " + std::to_string(static_cast<int>(levelMap)) +
                     " does not exist; the choice is left as it was");
        return;
    }
    CurrentPlay::levelGcoin = static_cast<int>(levelMap) + 1;
    WriteSetting(keys::LevelMap(), name);
}

EnumLevelMap GameData::GetLevelMap() {
    std::string stored = ReadSetting(keys::LevelMap());
    for (EnumLevelMap levelMap : kLevelMaps) {
        if (stored == LevelMapName(levelMap)) {
            CurrentPlay::levelGcoin = static_cast<int>(levelMap) + 1;
            return levelMap;
        }
    }
    if (!stored.empty()) log::Warning("settings: \"LevelMap\" holds \"" + stored + "\"; read as normal");
    return EnumLevelMap::normal;
}

float GameData::GetLevelMultiplierFC(int index) {
    // Values below 1 or above the top level's cannot come from upgrades; clamping them keeps the
    // level in 0..4 and a corrupt entry from multiplying damage without bound.
    keys::FloatKey key = keys::FirecrackerMultiplier(index);
    key.min = 1;
    key.max = MaxLevelMultiplierFC(index);
    return ReadSetting(key);
}

float GameData::GetMultiplierFC(int index) {
    static constexpr std::array<float, 6> kSteps = {0.15f, 0.1f, 0.15f, 0.08f, 0.15f, 0.15f};
    if (index < 1 || index > static_cast<int>(kSteps.size())) return 0.1f;
    return kSteps[static_cast<size_t>(index - 1)];
}

void GameData::AddLevelFC(int index) {
    if (GetLevelIndex(index) >= kMaxLevelFC) {
        log::Warning("GameData::AddLevelFC: firecracker kind " + std::to_string(index) +
                     " is already at the top level");
        return;
    }
    WriteSetting(keys::FirecrackerMultiplier(index),
                 NextLevelMultiplierFC(GetLevelMultiplierFC(index), GetMultiplierFC(index)));
}

int GameData::GetLevelIndex(int index) {
    // The 0.1 absorbs the float error of the repeated additions.
    float level = (GetLevelMultiplierFC(index) - 1) / GetMultiplierFC(index) + 0.1f;
    return std::min(static_cast<int>(RoundHalfEven(level)), kMaxLevelFC);
}

float GameData::GetMultiplierDamage(int index) {
    return GetLevelIndex(index) != 0 ? 1.4f : 1.0f;
}

std::string GameData::GetNameFC(int index) {
    const auto& names = NameEnemyFirecracker::firecrackerNames;
    if (index < 1 || index > static_cast<int>(names.size())) return NameEnemyFirecracker::name_Firecracker6;
    return names[static_cast<size_t>(index - 1)];
}

InformationEnemy GameData::GetInformationEnemy(int index) {
    const auto& names = NameEnemyFirecracker::enemyNames;
    if (index < 1 || index > static_cast<int>(names.size()))
        return InformationEnemy(NameEnemyFirecracker::name_Enemy16);
    return InformationEnemy(names[static_cast<size_t>(index - 1)]);
}

int GameData::GetMapGift() {
    Random& random = CurrentWorld().random();
    // The upper bounds are exclusive, and neither range reaches 50, the bonus map.
    return GameState::GetMapMax() > 10 ? random.Range(10, 49) : random.Range(2, 19);
}

}  // namespace tf
