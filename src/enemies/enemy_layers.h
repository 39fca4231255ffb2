// The layers and tags enemies move between.
#pragma once

namespace tf {

inline constexpr int kEnemyLayer = 8;        // living enemies: what firecrackers scan
inline constexpr int kUndergroundLayer = 0;  // inside a "Subway"
inline constexpr int kDeadEnemyLayer = 12;   // scanned by nothing
inline constexpr const char* kEnemyLayerName = "Enemy";
inline constexpr const char* kSlowLayerName = "Slow";  // slowing shots, looked up by name
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kUndergroundTag = "Untagged";

}  // namespace tf
