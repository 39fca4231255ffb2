// Every key the game keeps in the settings store, with the value it reads when absent.
//
// The spellings ("SetMapTargetttt", "FireCrackerrrr", "CheckBugSound111"...) are fixed for good:
// correcting one would silently reset that piece of every player's progress.
// Per-difficulty keys take the difficulty factor L (CurrentPlay::levelGcoin: 1 normal, 2 hard,
// 3 very hard); normal uses the bare key.
#pragma once

#include <climits>
#include <limits>
#include <string>
#include <string_view>

#include "progress/name_item.h"

namespace tf::keys {

// The factor whose key set is used: 1..3 as given, anything else clamped into 1..3 with a warning.
int DifficultyFactor(int L);

struct IntKey {
    std::string name;
    int def = 0;
    // A stored value outside [min, max] is one the game never writes; it reads clamped.
    int min = INT_MIN;
    int max = INT_MAX;
};

struct FloatKey {
    std::string name;
    float def = 0;
    // Reads are clamped likewise; a stored NaN or infinity reads as the default.
    float min = -std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::max();
};

struct StringKey {
    std::string name;
    std::string def;
};

// --- Map choice and the progress of each difficulty.
IntKey Map();                       // "Map": the map the Play scene builds
IntKey MapMax(int L);               // "MapMax" / "MapMax_"+L: highest unlocked map
IntKey NumberStar(int map, int L);  // "NumberStar"+m / "NumberStar"+m+"_"+L: best stars
IntKey MissionTarget(int L);        // "SetMapTargetttt" / "SetMapTargetttt"+L: mission target
IntKey Won(int L);                  // "Wined" / "Wined_"+L
IntKey StarMission(int L);          // "starMission" / "starMission_"+L: last play's result code
StringKey LevelMap();               // "LevelMap": "normal", "hard" or "veryHard"

// --- Shared by all difficulties.
IntKey Coin();                             // "Coin": the Gcoin balance
IntKey ItemCount(NameItem item);           // "item1".."item8"; an empty name for kinds without a count
IntKey GiftItem(int n);                    // "GiftItem"+n: 0 never given, 1 given, 2 used
FloatKey FirecrackerMultiplier(int kind);  // permanent level multiplier of a firecracker kind

// --- Information-board figures of an enemy kind, keyed by its display name.
FloatKey EnemyHeart(std::string_view enemyName);      // "heart"+name
FloatKey EnemySpeedMove(std::string_view enemyName);  // "speedMove"+name
FloatKey EnemyTimeBurn(std::string_view enemyName);   // "timeBurn"+name
IntKey EnemyIndex(std::string_view enemyName);        // "enemyIndex"+name

// --- One-off hints and first-run markers.
IntKey FirstItem6();
IntKey Item7First();
IntKey Item8First();
IntKey CheckBugSound111();
IntKey NumberDisplayRate();

// --- Sound switches: 1 on, 0 off.
IntKey SoundNormal();
IntKey SoundTrack();

// --- Calibration.
FloatKey DeltaTimeStable();  // -1 until the frame time has been measured
FloatKey DisWithP1();

// --- Date-time records of the timed gift: field name followed by the record name,
// e.g. "hourtimeTarget123432".
enum class TimeField { year, month, date, hour, minute, second };
inline constexpr const char* kRecordTimeTarget = "timeTarget123432";
inline constexpr const char* kRecordTimeSetEvent = "str_idTimeSetEvent";
inline constexpr const char* kRecordTimeRemain = "timeRemain123332";
IntKey TimeRecord(TimeField field, std::string_view record);

// --- The social-network user.
StringKey UserName();
StringKey UserID();
IntKey UserScore();

// --- Addresses are settings too, so a build can point elsewhere without a code change.
StringKey LinkShareAndroid();  // the game's store page

}  // namespace tf::keys
