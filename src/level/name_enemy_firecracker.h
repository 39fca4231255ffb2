// Display names of the enemy and firecracker kinds. The enemy names double as the suffix of the
// information-board settings keys, so changing one orphans that kind's stored figures.
#pragma once

#include <array>

namespace tf {

// Plain constant strings (not std::string) so that other files' static tables can use them
// without depending on the order in which static objects are constructed.
struct NameEnemyFirecracker {
    static constexpr const char* name_Enemy1 = "ROBOT SOLDIER";
    static constexpr const char* name_Enemy2 = "MILITARY ROBOT";
    static constexpr const char* name_Enemy3 = "APC-CARRIER";
    static constexpr const char* name_Enemy4 = "BRONETRANSPORTER";
    static constexpr const char* name_Enemy5 = "SCORPION-TANK";
    static constexpr const char* name_Enemy6 = "AIR-MONSTER";
    static constexpr const char* name_Enemy7 = "BIG-TRASPORT";
    static constexpr const char* name_Enemy8 = "MF-BATTLE TANK";
    static constexpr const char* name_Enemy9 = "LASER AVENGER";
    static constexpr const char* name_Enemy10 = "KING TANK";
    static constexpr const char* name_Enemy11 = "MEGATANK";
    static constexpr const char* name_Enemy12 = "BULLDOZER DESTROY";
    static constexpr const char* name_Enemy13 = "BULLDOZER REAPER";
    static constexpr const char* name_Enemy14 = "DEVIL TANK";
    static constexpr const char* name_Enemy15 = "X-HEADQUARTER";
    static constexpr const char* name_Enemy16 = "B-MEGADESTROY";
    static constexpr const char* name_Enemy17 = "SHIP GUARD";
    static constexpr const char* name_Enemy18 = "ULTRA CARRIER";

    static constexpr const char* name_Firecracker1 = "MINIGUN";
    static constexpr const char* name_Firecracker2 = "SLOW";
    static constexpr const char* name_Firecracker3 = "LASER";
    static constexpr const char* name_Firecracker4 = "ROCKET";
    static constexpr const char* name_Firecracker5 = "BURN FIRE";
    static constexpr const char* name_Firecracker6 = "LIGHTNING";

    static constexpr const char* priceUpFC = "PRICE_UPLEVELFC";

    // Indexed by kind number - 1.
    static constexpr std::array<const char*, 18> enemyNames = {
        name_Enemy1,  name_Enemy2,  name_Enemy3,  name_Enemy4,  name_Enemy5,  name_Enemy6,
        name_Enemy7,  name_Enemy8,  name_Enemy9,  name_Enemy10, name_Enemy11, name_Enemy12,
        name_Enemy13, name_Enemy14, name_Enemy15, name_Enemy16, name_Enemy17, name_Enemy18};
    static constexpr std::array<const char*, 6> firecrackerNames = {name_Firecracker1, name_Firecracker2,
                                                                    name_Firecracker3, name_Firecracker4,
                                                                    name_Firecracker5, name_Firecracker6};
};

}  // namespace tf
