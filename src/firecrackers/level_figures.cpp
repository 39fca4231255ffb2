/*
 * Scales a kind's table into damage and range per level. LevelFiguresFC gathers the table and the
 * stored multipliers, and ComputeLevelFigures does the arithmetic on its arguments alone.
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

FireCrackerLevelFigures ComputeLevelFigures(const InformationFireCracker& table, float multiplier,
                                            float damageBonus) {
    FireCrackerLevelFigures figures;
    for (size_t i = 0; i < figures.damagePerLevel.size(); ++i) {
        // Multiplied left to right in float; regrouping the factors could tip a product across a
        // rounding boundary.
        const float damage = multiplier * static_cast<float>(table.lis_Damage[i]) * damageBonus;
        const float range = multiplier * static_cast<float>(table.lis_Ranger[i]);
        figures.damagePerLevel[i] = Hundredths(damage);
        figures.sphereGunPerLevel[i] = Hundredths(range);
    }
    return figures;
}

FireCrackerLevelFigures LevelFiguresFC(int indexFC) {
    return ComputeLevelFigures(SetInformation::getInforFC(indexFC), GameData::GetLevelMultileFC(indexFC),
                               GameData::GetMultileDamage(indexFC));
}

}  // namespace tf
