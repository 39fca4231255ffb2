// The plain records of the firecracker tables: a kind's range, damage and gun-speed figures per
// upgrade level, the Gcoin prices of the permanent kind upgrades, and the names the action menu
// compares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace tf {

inline constexpr int kFirecrackerKinds = 6;   // kinds 1..6
inline constexpr int kFirecrackerLevels = 5;  // upgrade levels 0..4

using LevelTable = std::array<int32_t, kFirecrackerLevels>;

// A kind's figures in hundredths, per upgrade level 0..4, before the permanent multiplier.
struct InformationFirecracker {
    std::string name;
    LevelTable lis_Ranger{};    // range radius × 100, in world units
    LevelTable lis_Damage{};    // damage per hit or beam tick × 100
    LevelTable lis_SpeedGun{};  // gun-speed figure × 100, shown on the information board only

    InformationFirecracker(std::string name1, LevelTable lis_Ranger1, LevelTable lis_Damage1,
                           LevelTable lis_SpeedGun1)
        : name(std::move(name1)),
          lis_Ranger(lis_Ranger1),
          lis_Damage(lis_Damage1),
          lis_SpeedGun(lis_SpeedGun1) {}
};

// Gcoin price of the permanent upgrade of each kind, by the kind's current permanent level 0..5.
struct SetPriceUpLevelFC {
    using Prices = std::array<int32_t, 6>;

    std::string name;
    Prices lis_GcoinFC1{}, lis_GcoinFC2{}, lis_GcoinFC3{}, lis_GcoinFC4{}, lis_GcoinFC5{}, lis_GcoinFC6{};

    SetPriceUpLevelFC(std::string name1, Prices f1, Prices f2, Prices f3, Prices f4, Prices f5, Prices f6)
        : name(std::move(name1)),
          lis_GcoinFC1(f1),
          lis_GcoinFC2(f2),
          lis_GcoinFC3(f3),
          lis_GcoinFC4(f4),
          lis_GcoinFC5(f5),
          lis_GcoinFC6(f6) {}

    // The price list of kind 1..6; nullptr for any other number.
    const Prices* ForKind(int kind) const {
        switch (kind) {
            case 1:
                return &lis_GcoinFC1;
            case 2:
                return &lis_GcoinFC2;
            case 3:
                return &lis_GcoinFC3;
            case 4:
                return &lis_GcoinFC4;
            case 5:
                return &lis_GcoinFC5;
            case 6:
                return &lis_GcoinFC6;
            default:
                return nullptr;
        }
    }
};

// The display names the action menu compares to pick the interval table of a kind.
struct NameFirecracker {
    std::string nameFireNormal = "MINIGUN";
    std::string nameFireRocket = "ROCKET";
    std::string nameFireSlow = "SLOW";
};

}  // namespace tf
