/*
 * Reads the firecracker data file into a checked set of tables, or refuses it as a whole. Parse
 * turns the text into JSON, ReadKinds walks the six kinds, and ReadKind reads each one's figures
 * against the number rules, with the extra parts its shape asks for. Problems are gathered in one
 * shared list instead of ending the read at the first, so a single run can report many mistakes.
 * If the list is not empty at the end, no tables come out. GameFirecrackerTables keeps the result
 * of the first load for the rest of the program.
 */
#include "firecrackers/firecracker_tables_loader.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/content_dir.h"
#include "firecrackers/json_problems.h"
#include "level/name_enemy_firecracker.h"
#include "platform/core/json_fields.h"
#include "platform/core/log.h"

namespace tf {
namespace {

// What each kind's entry holds beyond the figures every kind has.
struct KindShape {
    // The entry's name in the file, also used as the path prefix when a problem in that entry is
    // reported.
    const char* key;
    // Must stay true for kinds 1 and 4: MinigunIntervals and RocketIntervals in FirecrackerTables
    // read those burst tables without testing the optional.
    bool burst;
    bool missile;
    bool lightning;
};
// Indexed by kind number - 1.
constexpr std::array<KindShape, kFirecrackerKinds> kShapes = {{{"minigun", true, false, false},
                                                               {"slow", false, false, false},
                                                               {"laser", false, false, false},
                                                               {"rocket", true, true, false},
                                                               {"burnFire", false, false, false},
                                                               {"lightning", false, false, true}}};

constexpr NumberRule kMoney{0, 100'000, true};
constexpr NumberRule kPrice{1, 100'000, true};
constexpr NumberRule kUpgradeSeconds{0.1, 600};
// The charge takes a hundredth of this per step, so the lower bound of 1 second means steps of
// 0.01 s.
constexpr NumberRule kRechargeSeconds{1, 600};
// HoldHellfire adds 0.5 per call, so a value of 10 ends the hellfire on the 20th call and the
// lower bound of 0.5 on the first.
constexpr NumberRule kHoldHalfSteps{0.5, 100};
// A factor below 1 would turn the hellfire into a penalty; 0 would divide by zero when it ends.
constexpr NumberRule kHellfireFactor{1, 10};
constexpr NumberRule kTurnSpeed{1, 3600};
// The shot spacing is (pause - 0.001) / shots, so the pause must leave room for it.
constexpr NumberRule kBurstPause{0.05, 60};
constexpr NumberRule kShotSpacing{0.01, 10};
// At the extremes, 50 shots in a pause of 0.05 s, the spacing is (0.05 - 0.001) / 50 = 0.00098 s,
// still above zero.
constexpr NumberRule kShots{1, 50, true};
constexpr NumberRule kMissileSpeed{0.1, 20};
// A lightning beam carries at most 10 bolts, the main one included.
constexpr NumberRule kBolts{1, 10, true};
// Arcs never reach a neighbour farther than 2.4 from the target, so a larger radius only misleads.
constexpr NumberRule kArcRadius{0.1, 2.4};

// Use an int T only with whole-number rules, as kMoney and kBolts are, because the cast would cut
// off a fraction without a word.
template <class T>
std::array<T, kFirecrackerLevels> Levels(JsonObjectFields& fields, const char* key, NumberRule rule) {
    const auto read = fields.Numbers<kFirecrackerLevels>(key, rule);
    std::array<T, kFirecrackerLevels> out{};
    for (size_t i = 0; i < read.size(); ++i) out[i] = static_cast<T>(read[i]);
    return out;
}

BurstTable ReadBurst(JsonProblems& problems, const nlohmann::json& value, const std::string& path) {
    JsonObjectFields fields(problems, value, path);
    BurstTable b;
    b.timeDelayTurnGunEachLevel = Levels<float>(fields, "timeDelayTurnGunEachLevel", kBurstPause);
    b.timeDelayOneCartridgeInTurn = Levels<float>(fields, "timeDelayOneCartridgeInTurn", kShotSpacing);
    b.numberCartridgeOfTurnEachLevel = Levels<float>(fields, "numberCartridgeOfTurnEachLevel", kShots);
    fields.ReportUnknownKeys();
    return b;
}

LightningTable ReadLightning(JsonProblems& problems, const nlohmann::json& value, const std::string& path) {
    JsonObjectFields fields(problems, value, path);
    LightningTable l;
    l.numberCartridgeLightEachLevel = Levels<int>(fields, "numberCartridgeLightEachLevel", kBolts);
    l.sphereCartridgeLight = Levels<float>(fields, "sphereCartridgeLight", kArcRadius);
    fields.ReportUnknownKeys();
    return l;
}

// The purchase price opens the upgrade list, and a refund never beats what was paid: the price,
// then the upgrade from each level below.
void CheckMoney(JsonProblems& problems, JsonObjectFields& fields, const FirecrackerKindData& k) {
    if (k.moneyUpEachLevel[0] != k.price)
        problems.Fail(fields.PathOf("moneyUpEachLevel[0]"), "must equal the price " +
                                                                std::to_string(k.price) + " (got " +
                                                                std::to_string(k.moneyUpEachLevel[0]) + ")");
    // Entry 0 of the upgrade list counts twice, as the price and as the upgrade from level 0. With
    // a price of 100 and upgrades of 100 and 150, the limits are 100 at level 0, 200 at level 1
    // and 350 at level 2. The last upgrade entry is never added.
    int paid = k.price;
    for (size_t level = 0; level < k.priceSellEachLevel.size(); ++level) {
        if (level > 0) paid += k.moneyUpEachLevel[level - 1];
        if (k.priceSellEachLevel[level] > paid)
            problems.Fail(fields.PathOf("priceSellEachLevel[" + std::to_string(level) + "]"),
                          "must not exceed the " + std::to_string(paid) + " paid up to level " +
                              std::to_string(level) + " (got " + std::to_string(k.priceSellEachLevel[level]) +
                              ")");
    }
}

FirecrackerKindData ReadKind(JsonProblems& problems, const nlohmann::json& value, int kind) {
    const KindShape& shape = kShapes[static_cast<size_t>(kind - 1)];
    // The list is shared by all kinds, so the count at the start is kept: a mistake in an earlier
    // kind must not switch off the money check for this one.
    const size_t problemsBefore = problems.problems().size();
    JsonObjectFields fields(problems, value, shape.key);
    FirecrackerKindData k;
    k.kind = kind;
    // The name comes from the shared name list and not from the file; that list has to keep the
    // same kind order as kShapes.
    k.name = NameEnemyFirecracker::firecrackerNames[static_cast<size_t>(kind - 1)];
    k.price = static_cast<int>(fields.Number("price", kPrice));
    k.speedRotation = static_cast<float>(fields.Number("speedRotation", kTurnSpeed));
    k.moneyUpEachLevel = Levels<int>(fields, "moneyUpEachLevel", kMoney);
    k.priceSellEachLevel = Levels<int>(fields, "priceSellEachLevel", kMoney);
    k.timeUpEachLevel = Levels<float>(fields, "timeUpEachLevel", kUpgradeSeconds);
    k.timeHellfire = Levels<float>(fields, "timeHellfire", kRechargeSeconds);
    k.timeHoldHellfire = static_cast<float>(fields.Number("timeHoldHellfire", kHoldHalfSteps));
    k.multiDamageHellfire = static_cast<float>(fields.Number("multiDamageHellfire", kHellfireFactor));
    if (shape.burst) {
        if (const nlohmann::json* b = fields.Require("burst"))
            k.burst = ReadBurst(problems, *b, fields.PathOf("burst"));
    }
    if (shape.missile)
        k.speedMoveCartridge = static_cast<float>(fields.Number("speedMoveCartridge", kMissileSpeed));
    if (shape.lightning) {
        if (const nlohmann::json* l = fields.Require("lightning"))
            k.lightning = ReadLightning(problems, *l, fields.PathOf("lightning"));
    }
    // Has to follow every read of this entry, since the reads are what name the known keys. A kind
    // whose shape lacks a burst or lightning part never asks for it, so a stray one shows up here.
    fields.ReportUnknownKeys();
    // Values that failed read as stand-ins; comparing those would only add false problems.
    if (problems.problems().size() == problemsBefore) CheckMoney(problems, fields, k);
    return k;
}

std::array<FirecrackerKindData, kFirecrackerKinds> ReadKinds(JsonProblems& problems,
                                                             const nlohmann::json& root) {
    JsonObjectFields fields(problems, root, "");
    std::array<FirecrackerKindData, kFirecrackerKinds> kinds;
    // A kind without an entry keeps its default record, with kind 0, and the loop carries on so
    // that the other kinds are still checked.
    for (int kind = 1; kind <= kFirecrackerKinds; ++kind)
        if (const nlohmann::json* v = fields.Require(kShapes[static_cast<size_t>(kind - 1)].key))
            kinds[static_cast<size_t>(kind - 1)] = ReadKind(problems, *v, kind);
    fields.ReportUnknownKeys();
    return kinds;
}

// The kinds of the file, or nothing with the file's problems.
std::optional<std::array<FirecrackerKindData, kFirecrackerKinds>> Parse(const std::string& path,
                                                                        std::vector<std::string>& problems) {
    // An unreadable file or broken JSON ends here with a single problem, as there are no fields to
    // check; beyond that point the problems come from the field checks.
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string problem;
    std::optional<nlohmann::json> parsed = ParseJsonText(text.str(), problem);
    if (!parsed) {
        problems.push_back(path + ": " + problem);
        return std::nullopt;
    }
    const nlohmann::json& root = *parsed;
    JsonProblems found(path);
    auto kinds = ReadKinds(found, root);
    problems = found.problems();
    // One problem in any kind drops all six, so half-read or default records never reach the game.
    if (!problems.empty()) return std::nullopt;
    return kinds;
}

}  // namespace

std::string FirecrackerKindKey(int kind) {
    // The range test keeps a kind such as 0 or 7 from indexing outside kShapes; it yields an empty
    // string.
    return kind >= 1 && kind <= kFirecrackerKinds ? kShapes[static_cast<size_t>(kind - 1)].key : "";
}

std::string FirecrackerTablesPath() {
    return ContentDir() + "/firecrackers.json";
}

FirecrackerTablesLoad LoadFirecrackerTables(const std::string& path) {
    FirecrackerTablesLoad load;
    // The constructor is private and open to this friend function, so the set is built here and
    // then moved into the optional; emplace would call the constructor from inside std::optional
    // and not compile.
    if (auto kinds = Parse(path, load.problems)) load.tables = FirecrackerTables(std::move(*kinds));
    for (const std::string& problem : load.problems) log::Error(problem);
    if (!load.tables) log::Error(path + ": the firecracker data is refused; no firecracker can be built");
    return load;
}

const FirecrackerTables* GameFirecrackerTables() {
    // Loaded on the first call only. A failed load is remembered too, so later calls return
    // nullptr without reading the file again, and correcting the file takes a restart. The pointer
    // handed out stays valid until the program's statics are destroyed.
    static const std::optional<FirecrackerTables> tables = LoadFirecrackerTables().tables;
    return tables ? &*tables : nullptr;
}

}  // namespace tf
