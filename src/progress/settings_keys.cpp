/*
 * Builds the key records used to read and write settings: a name, a default and, for numbers, an
 * optional range. Per-difficulty names go through PerDifficulty, which brings the factor into 1..3
 * before appending it, and numbered or named families go through Join. The braces fill name,
 * default, minimum and maximum in that order, and an omitted limit leaves that side open.
 */
#include "progress/settings_keys.h"

#include <array>

#include "platform/core/log.h"

namespace tf::keys {

int DifficultyFactor(int L) {
    if (L >= 1 && L <= 3) return L;
    int used = L < 1 ? 1 : 3;
    log::Warning("settings keys: difficulty factor " + std::to_string(L) + " is outside 1..3; using " +
                 std::to_string(used));
    return used;
}

namespace {

// Normal uses the bare key; hard and very hard append `separator` and the factor.
std::string PerDifficulty(std::string key, std::string_view separator, int L) {
    // Factor 1 leaves the key bare; 7 becomes 3, so MapMax turns into MapMax_3.
    int d = DifficultyFactor(L);
    if (d != 1) {
        key += separator;
        key += std::to_string(d);
    }
    return key;
}

std::string Join(std::string_view stem, std::string_view suffix) {
    std::string key(stem);
    key += suffix;
    return key;
}

std::string Join(std::string_view stem, int number) {
    return Join(stem, std::to_string(number));
}

}  // namespace

IntKey Map() {
    return {"Map", 1, 1};
}

IntKey MapMax(int L) {
    // A new player has map 1 open in normal, maps 1 and 2 in the harder modes.
    int d = DifficultyFactor(L);
    // PerDifficulty gets d rather than L, so an out-of-range factor is warned about once, not
    // twice.
    return {PerDifficulty("MapMax", "_", d), d == 1 ? 1 : 2, 1};
}

IntKey NumberStar(int map, int L) {
    // The separator keeps maps and factors apart: map 1 at factor 2 is NumberStar1_2, while map 12
    // at factor 1 is NumberStar12.
    return {PerDifficulty(Join("NumberStar", map), "_", L), 0, 0, 5};
}

IntKey MissionTarget(int L) {
    // No lower limit is set, so the default and a stored -1 both read as -1 instead of being
    // clamped.
    return {PerDifficulty("SetMapTargetttt", "", L), -1};
}

IntKey Won(int L) {
    return {PerDifficulty("Wined", "_", L), 0};
}

IntKey StarMission(int L) {
    return {PerDifficulty("starMission", "_", L), -10};
}

StringKey LevelMap() {
    return {"LevelMap", ""};
}

IntKey Coin() {
    return {NameItemCoin::coin, 0, 0};
}

IntKey ItemCount(NameItem item) {
    // The order must follow NameItem, whose value is the index.
    static constexpr std::array<const char*, 8> kNames = {
        NameItemCoin::item1, NameItemCoin::item2, NameItemCoin::item3, NameItemCoin::item4,
        NameItemCoin::item5, NameItemCoin::item6, NameItemCoin::item7, NameItemCoin::item8};
    // Kinds 8 and 9 would index past the eight names.
    if (!IsCountedItem(item)) return {"", 0};
    return {kNames[static_cast<size_t>(item)], 0, 0};
}

IntKey GiftItem(int n) {
    return {Join("GiftItem", n), 0, 0, 2};
}

FloatKey FirecrackerMultiplier(int kind) {
    // Defaults to 1, a multiplier that changes nothing.
    return {Join("FireCrackerrrr", kind), 1};
}

FloatKey EnemyHeart(std::string_view enemyName) {
    return {Join("heart", enemyName), 0};
}
FloatKey EnemySpeedMove(std::string_view enemyName) {
    return {Join("speedMove", enemyName), 0};
}
FloatKey EnemyTimeBurn(std::string_view enemyName) {
    return {Join("timeBurn", enemyName), 0};
}
IntKey EnemyIndex(std::string_view enemyName) {
    return {Join("enemyIndex", enemyName), 0};
}

IntKey FirstItem6() {
    return {"FirstItem6", 0};
}
IntKey Item7First() {
    return {"Item7First", 1};
}
IntKey Item8First() {
    return {"Item8First", 1};
}
IntKey CheckBugSound111() {
    return {"CheckBugSound111", 1};
}
IntKey NumberDisplayRate() {
    return {"NumberDisplayRate", 0};
}

IntKey SoundNormal() {
    return {"SoundNormal", 1};
}
IntKey SoundTrack() {
    return {"SoundTrack", 1};
}

FloatKey DeltaTimeStable() {
    return {"DentaTimeStable", -1};
}
FloatKey DisWithP1() {
    return {"DisWithP1", 1};
}

IntKey TimeRecord(TimeField field, std::string_view record) {
    // The order must match TimeField: month is 1, so record timeRemain123332 gives
    // monthtimeRemain123332.
    static constexpr std::array<const char*, 6> kFields = {"year", "month",  "date",
                                                           "hour", "minute", "second"};
    return {Join(kFields[static_cast<size_t>(field)], record), 0};
}

StringKey UserName() {
    return {"userName", ""};
}
StringKey UserID() {
    return {"userID", ""};
}
IntKey UserScore() {
    return {"userScore", 0};
}

StringKey LinkShareAndroid() {
    return {"linkShareAndroid", "https://play.google.com/store/apps/details?id=com.tallowfort.tallowfort2"};
}

}  // namespace tf::keys
