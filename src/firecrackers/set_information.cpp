/*
 * Builds the balance figures in code and returns them by value. A kind number selects a
 * firecracker's record, and the price lookup joins the price table with the permanent level read
 * from GameData. The tables keep no state between calls; the wake-up step is separate and has the
 * enemy figures stored.
 */
#include "firecrackers/set_information.h"

#include "level/game_data.h"
#include "level/information_enemy.h"
#include "level/name_enemy_firecracker.h"

namespace tf {

void SetInformation::Awake() {
    InformationEnemy::StoreAllKinds();
}

InformationFirecracker SetInformation::InformationFC1() {
    // The rows are range, damage and gun speed, with one column per upgrade level: the third
    // column here means range 220, damage 3600 and gun speed 80.
    return {NameEnemyFirecracker::name_Firecracker1,
            {186, 200, 220, 230, 240},
            {1200, 2400, 3600, 5000, 7000},
            {100, 90, 80, 65, 50}};
}

InformationFirecracker SetInformation::InformationFC2() {
    // For this kind the damage row is the speed an enemy loses in the beam, not health, which is
    // why it is so small beside the other kinds.
    return {NameEnemyFirecracker::name_Firecracker2,
            {140, 145, 150, 155, 160},
            {80, 90, 120, 150, 180},
            {5, 5, 5, 5, 5}};
}

InformationFirecracker SetInformation::InformationFC3() {
    return {NameEnemyFirecracker::name_Firecracker3,
            {240, 250, 260, 270, 280},
            {1000, 1800, 3000, 5000, 8000},
            {5, 5, 5, 5, 5}};
}

InformationFirecracker SetInformation::InformationFC4() {
    return {NameEnemyFirecracker::name_Firecracker4,
            {260, 280, 330, 360, 380},
            {10000, 18000, 36000, 68000, 128000},
            {168, 186, 199, 210, 220}};
}

InformationFirecracker SetInformation::InformationFC5() {
    return {NameEnemyFirecracker::name_Firecracker5,
            {140, 145, 145, 150, 150},
            {3000, 6000, 12000, 24000, 30000},
            {5, 5, 5, 5, 5}};
}

InformationFirecracker SetInformation::InformationFC6() {
    return {NameEnemyFirecracker::name_Firecracker6,
            {220, 240, 260, 280, 286},
            {1800, 3600, 7200, 14400, 28800},
            {5, 5, 5, 5, 5}};
}

InformationFirecracker SetInformation::getInformationFC(int index) {
    switch (index) {
        case 2:
            return InformationFC2();
        case 3:
            return InformationFC3();
        case 4:
            return InformationFC4();
        case 5:
            return InformationFC5();
        case 6:
            return InformationFC6();
        default:
            // Kind 1 lands here together with numbers out of range, so a caller gets a usable
            // record for whatever it passes.
            return InformationFC1();
    }
}

SetPriceUpLevelFC SetInformation::SetUpFC() {
    // One row per kind, 1 to 6 in order, each with six prices for the permanent level indexes 0 to
    // 5.
    return {NameEnemyFirecracker::priceUpFC,
            {1000, 2000, 3000, 5000, 8000, 12000},
            {3000, 5000, 8000, 8000, 8000, 8000},
            {4000, 6000, 9000, 12000, 20000, 30000},
            {6000, 12000, 20000, 30000, 50000, 80000},
            {8000, 10000, 15000, 25000, 50000, 80000},
            {10000, 20000, 35000, 60000, 120000, 200000}};
}

int SetInformation::GetPriceUpLevelFC(int indexFC) {
    const SetPriceUpLevelFC prices = SetUpFC();
    const SetPriceUpLevelFC::Prices* kind = prices.ForKind(indexFC);
    if (!kind) return kPriceUnknownKind;
    // Kind 4 at level index 2 costs 20000. The index must lie within 0 to 5, the length of a price
    // row.
    return (*kind)[static_cast<size_t>(GameData::GetLevelIndex(indexFC))];
}

}  // namespace tf
