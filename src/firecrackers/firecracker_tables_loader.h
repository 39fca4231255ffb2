// Reads data/firecrackers.json, one object per kind:
//
//   {"minigun": {"price": 50, "speedRotation": 270,
//                "moneyUpEachLevel": [50, 90, 160, 280, 0], "priceSellEachLevel": [...],
//                "timeUpEachLevel": [...], "timeHellfire": [...],
//                "timeHoldHellfire": 10, "multiDamageHellfire": 2,
//                "burst": {"timeDelayTurnGunEachLevel": [...], "timeDelayOneCartridgeInTurn": [...],
//                          "numberCartridgeOfTurnEachLevel": [...]}},
//    "slow": {...}, "laser": {...},
//    "rocket": {... "burst": {...}, "speedMoveCartridge": 1.2468},
//    "burnFire": {...},
//    "lightning": {... "lightning": {"numberCartridgeLightEachLevel": [...], "sphereCartridgeLight": [...]}}}
//
// Every key is required, every per-level list has 5 entries, and a key the kind does not use is
// an error. Beyond types and ranges: moneyUpEachLevel[0] must be the price, and no refund may
// exceed what the player has paid for the firecracker up to that level (or buying and selling
// would make money).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "firecrackers/firecracker_tables.h"

namespace tf {

struct FirecrackerTablesLoad {
    std::optional<FirecrackerTables> tables;  // empty when anything was wrong
    std::vector<std::string> problems;        // each "<file>: <JSON path>: <reason>"
};

std::string FirecrackerTablesPath();
// The key of kind 1..6 in the file ("minigun", "slow", ...); empty for any other number.
std::string FirecrackerKindKey(int kind);
// Every problem of the file, each also logged as an error line; the tables only when there is none.
FirecrackerTablesLoad LoadFirecrackerTables(const std::string& path = FirecrackerTablesPath());
// The game's tables, read once per process. nullptr when the file was refused: then no firecracker
// may be bought or built (the errors in the log say why).
const FirecrackerTables* GameFirecrackerTables();

}  // namespace tf
