// The designer figures of the six firecracker kinds, as read from data/firecrackers.json: what a
// kind costs, refunds and takes to upgrade, its hellfire, turn speed and way of firing. The fixed
// range and damage tables are SetInformation's; the live per-level figures are LevelFiguresFC.
//
// Every array is indexed by upgrade level 0..4. A set has passed every check of the loader
// (firecracker_tables_loader.h), so its figures can be used without further tests: kinds 1 and 4
// carry a burst table, kind 6 a lightning table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "firecrackers/firecracker_records.h"

namespace tf {

using LevelInts = std::array<int, kFirecrackerLevels>;
using LevelFloats = std::array<float, kFirecrackerLevels>;

// Burst timing of the shooting kinds (minigun, rocket).
struct BurstTable {
    LevelFloats timeDelayTurnGunEachLevel{};       // pause between bursts, also the menu's interval
    LevelFloats timeDelayOneCartridgeInTurn{};     // wished time between two shots of a burst
    LevelFloats numberCartridgeOfTurnEachLevel{};  // shots per burst, whole numbers
};

// The lightning's bolts: the main bolt included, at most 10; and the arc search radius.
struct LightningTable {
    LevelInts numberCartridgeLightEachLevel{};
    LevelFloats sphereCartridgeLight{};
};

struct FirecrackerKindData {
    int kind = 0;                     // 1..6
    std::string name;                 // display name, the firecracker's `name` ("MINIGUN", "ROCKET", ...)
    int price = 0;                    // purchase price, also the buy button's
    float speedRotation = 0;          // barrel turn, degrees per second
    LevelInts moneyUpEachLevel{};     // [0] = price; [L] = cost of the upgrade from level L; [4] unused
    LevelInts priceSellEachLevel{};   // refund at each level
    LevelFloats timeUpEachLevel{};    // seconds of the upgrade from each level; [4] unused
    LevelFloats timeHellfire{};       // hellfire recharge seconds at each level
    float timeHoldHellfire = 10;      // hellfire duration in half-steps of 0.4 s
    float multiDamageHellfire = 2;    // damage factor while the hellfire burns
    std::optional<BurstTable> burst;  // minigun and rocket only
    float speedMoveCartridge = 0;     // rocket only: missile speed, world units per second
    std::optional<LightningTable> lightning;  // lightning only
};

struct FirecrackerTablesLoad;

// Only the loader makes one, so every set in use has passed its checks.
class FirecrackerTables {
  public:
    // Kind 1..6; nullptr for any other number.
    const FirecrackerKindData* Kind(int kind) const {
        return kind >= 1 && kind <= kFirecrackerKinds ? &kinds_[static_cast<size_t>(kind - 1)] : nullptr;
    }
    // The menu's interval tables: the burst pauses of the minigun and of the rocket.
    const LevelFloats& MinigunIntervals() const { return kinds_[0].burst->timeDelayTurnGunEachLevel; }
    const LevelFloats& RocketIntervals() const { return kinds_[3].burst->timeDelayTurnGunEachLevel; }

  private:
    friend FirecrackerTablesLoad LoadFirecrackerTables(const std::string& path);
    explicit FirecrackerTables(std::array<FirecrackerKindData, kFirecrackerKinds> kinds)
        : kinds_(std::move(kinds)) {}

    std::array<FirecrackerKindData, kFirecrackerKinds> kinds_;
};

}  // namespace tf
