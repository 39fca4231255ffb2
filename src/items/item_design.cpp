/*
 * Reads the items' figures from JSON over the defaults built into ItemDesign. Parse goes through
 * the file section by section; each section is a table of keys, targets and ranges that
 * ReadSection works through, with ReadRow for the fixed-length arrays. The game's loader and the
 * content check both use Parse, so they accept and refuse the same files.
 */
#include "items/item_design.h"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "content/content_dir.h"
#include "content/content_json.h"
#include "platform/core/json_fields.h"

namespace tf {
namespace {

// `value` is both the default and the target: what it holds is passed as the fallback, then
// overwritten with the result. It points into the ItemDesign being filled, which must outlive the
// read.
struct Number {
    const char* key;
    float* value;
    double min, max;
};
struct Whole {
    const char* key;
    int* value;
    int min, max;
};

// A missing key keeps the whole default row, but a row that is given must have exactly N values; a
// shorter one is refused, not filled up with defaults.
template <class T, size_t N>
void ReadRow(FieldReader& fields, const char* key, std::array<T, N>& row, double min, double max) {
    const nlohmann::json* list = fields.Find(key);
    if (!list) return;
    const std::string path = fields.PathOf(key);
    const nlohmann::json& items = ListAt(*list, path);
    if (items.size() != N) FailAt(path, "needs " + std::to_string(N) + " values, found " + ShownValue(items));
    for (size_t i = 0; i < N; ++i) {
        const double v = NumberAt(items[i], IndexPath(path, i), min, max);
        if constexpr (std::is_integral_v<T>) {
            // The cast drops any fraction, so comparing it with the original finds one: 60.5
            // becomes 60 and is refused, while 60.0 passes. The range test in NumberAt comes first
            // and keeps the value within what the cast can hold.
            if (v != static_cast<double>(static_cast<T>(v)))
                FailAt(IndexPath(path, i), "must be a whole number");
        }
        row[i] = static_cast<T>(v);
    }
}

// One object of the file: its numbers, whole numbers and rows, and nothing else.
template <class Rows>
void ReadSection(FieldReader& top, const char* key, std::initializer_list<Number> numbers,
                 std::initializer_list<Whole> wholes, Rows rows) {
    const nlohmann::json* object = top.Find(key);
    // A section left out keeps its defaults, while one that is present but not an object is
    // refused.
    if (!object) return;
    if (!object->is_object()) FailAt(top.PathOf(key), "must be an object, found " + ShownValue(*object));
    FieldReader fields(*object, top.PathOf(key));
    for (const Number& n : numbers)
        *n.value = static_cast<float>(fields.Number(n.key, *n.value, n.min, n.max));
    for (const Whole& w : wholes) *w.value = IntField(fields, w.key, *w.value, w.min, w.max);
    rows(fields);
    // Has to follow the numbers, the wholes and the rows, since a key counts as known once it has
    // been asked for; any earlier, the cannon's "range" would be refused.
    fields.RejectUnknownKeys();
}

// For sections without rows: the empty callback reads nothing further.
void ReadSection(FieldReader& top, const char* key, std::initializer_list<Number> numbers,
                 std::initializer_list<Whole> wholes = {}) {
    ReadSection(top, key, numbers, wholes, [](FieldReader&) {});
}

// Starts from a default ItemDesign, so an empty object gives exactly the defaults. A new field
// needs its entry in a table here as well as its member in the struct; without the entry its key
// in the file is refused as unknown.
ItemDesign Parse(const nlohmann::json& root) {
    ItemDesign d;
    FieldReader top(root, "");
    ReadSection(top, "bar", {{"speedEnable", &d.bar.speedEnable, 1, 100}},
                {{"tutorialCount", &d.bar.tutorialCount, 0, 99}});
    ReadSection(top, "charges",
                {{"bombSeconds", &d.charges.bombSeconds, 1, 600},
                 {"airStrikeSeconds", &d.charges.airStrikeSeconds, 1, 600}});
    ReadSection(top, "bomb",
                {{"radius", &d.bomb.radius, 0.05, 5},
                 {"damage", &d.bomb.damage, 0, 1e6},
                 {"fuseSeconds", &d.bomb.fuseSeconds, 0, 10}});
    ReadSection(top, "mine", {}, {{"damage", &d.mine.damage, 0, 1000000}});
    ItemDesign::GrowingBomb& g = d.growingBomb;
    ReadSection(top, "growingBomb",
                {{"damage", &g.damage, 0, 1e6},
                 {"radiusMax", &g.radiusMax, 0.1, 5},
                 {"disStep", &g.disStep, 0.01, 5},
                 {"timeWaitStep", &g.timeWaitStep, 0, 5},
                 {"minusScale", &g.minusScale, 0, 1}});
    ReadSection(top, "sweep", {{"speedMove", &d.sweep.speedMove, 0.1, 100}});
    ItemDesign::AirStrike& a = d.airStrike;
    ReadSection(top, "airStrike",
                {{"speedMoveFlight", &a.speedMoveFlight, 0.1, 50},
                 {"sphereFireFlight", &a.sphereFireFlight, 0.05, 10},
                 {"speedMoveShellFlight", &a.speedMoveShellFlight, 0.1, 50},
                 {"damageShellFlight", &a.damageShellFlight, 0, 1e6},
                 {"timePluseCartrige", &a.timePluseCartrige, 0, 5},
                 {"radius", &a.radius, 0.05, 5}},
                {{"shells", &a.shells, 1, 60}});
    ItemDesign::HellfireCannon& c = d.cannon;
    ReadSection(top, "cannon",
                {{"timeFired", &c.timeFired, 0.1, 600},
                 {"speedMoveCartridge", &c.speedMoveCartridge, 0.1, 50},
                 {"radius", &c.radius, 0.05, 5}},
                {}, [&c](FieldReader& f) {
                    // Rows can't go in the tables, which hold single values, so this callback
                    // reads them with the section's own reader. The two int rows also get the
                    // whole-number test.
                    ReadRow(f, "range", c.range, 0.1, 10);
                    ReadRow(f, "priceSell", c.priceSell, 0, 100000);
                    ReadRow(f, "moneyUp", c.moneyUp, 0, 100000);
                    ReadRow(f, "timeUp", c.timeUp, 0, 600);
                });
    ReadSection(top, "beamGun", {}, {{"loadingPictures", &d.beamGun.loadingPictures, 1, 30}});
    ItemDesign::Pedestal& p = d.pedestal;
    ReadSection(top, "pedestal",
                {{"timeWaitForGun", &p.timeWaitForGun, 0, 600},
                 {"rdEfx", &p.rdEfx, 0, 2},
                 {"speedRotate", &p.speedRotate, 0.01, 50},
                 {"speedMove", &p.speedMove, 0.001, 2},
                 {"bladeDamage", &p.bladeDamage, 0, 1e6},
                 {"bladeSpeed", &p.bladeSpeed, 0.001, 2}});
    top.RejectUnknownKeys();
    return d;
}

}  // namespace

std::string ItemDesignPath() {
    return ContentDir() + "/items.json";
}

ItemDesign LoadItemDesign(const std::string& path) {
    return LoadDesignFile<ItemDesign>(path, "the items", Parse);
}

// Runs the same parse as LoadItemDesign but hands back the problem's text instead of a design.
std::string ItemDesignProblem(const std::string& path) {
    return DesignFileProblem(path, Parse);
}

// The static is filled on the first call and kept until the program ends, so later changes to the
// file are not seen and the returned reference stays valid.
const ItemDesign& GameItemDesign() {
    static const ItemDesign design = LoadItemDesign();
    return design;
}

}  // namespace tf
