/*
 * Turns a kind's table, kept in hundredths, into damage and range per level.
 */
#include "firecrackers/level_figures.h"

#include "firecrackers/set_information.h"
#include "level/game_data.h"
#include "platform/core/math.h"

namespace tf {
namespace {

// The single-precision product rounded to hundredths the way the tables are.
float Hundredths(float product) {
    return static_cast<float>(RoundHalfEven(product) / 100.0);
}

}  // namespace

FirecrackerLevelFigures ComputeLevelFigures(const InformationFirecracker& table, float multiplier,
                                            float damageBonus) {
    FirecrackerLevelFigures figures;
    for (size_t i = 0; i < figures.damagePerLevel.size(); ++i) {
        // With a table entry of 150, a multiplier of 1.2 and a bonus of 1.5 the product is 270 and
        // the figure 2.7. Keep the order of the factors: single-precision products can differ in
        // the last bit when regrouped, which can tip a half to the other hundredth.
        const float damage = multiplier * static_cast<float>(table.lis_Damage[i]) * damageBonus;
        const float range = multiplier * static_cast<float>(table.lis_Ranger[i]);
        figures.damagePerLevel[i] = Hundredths(damage);
        figures.sphereGunPerLevel[i] = Hundredths(range);
    }
    return figures;
}

FirecrackerLevelFigures LevelFiguresFC(int indexFC) {
    return ComputeLevelFigures(SetInformation::getInformationFC(indexFC),
                               GameData::GetLevelMultiplierFC(indexFC),
                               GameData::GetMultiplierDamage(indexFC));
}

}  // namespace tf
