#include "level/level_design.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "content/content_json.h"
#include "level/game_controller.h"
#include "platform/core/json_fields.h"

namespace tf {
namespace {

// Each star pays at least 40 Gcoin, and an end-panel count must move by at least 1 a step.
constexpr int kMaxStepCoin = 40;

int WholeAt(const nlohmann::json& value, const std::string& path, int min, int max) {
    const double v = NumberAt(value, path, min, max);
    if (v != std::floor(v)) FailAt(path, "must be a whole number (got " + ShownValue(value) + ")");
    return static_cast<int>(v);
}

int Whole(FieldReader& reader, const char* key, int fallback, int min, int max) {
    const nlohmann::json* v = reader.Find(key);
    return v ? WholeAt(*v, reader.PathOf(key), min, max) : fallback;
}

Color ReadColor(const nlohmann::json& value, const std::string& path, Color fallback) {
    FieldReader fields(value, path);
    Color c;
    c.r = static_cast<float>(fields.Number("r", fallback.r, 0, 1));
    c.g = static_cast<float>(fields.Number("g", fallback.g, 0, 1));
    c.b = static_cast<float>(fields.Number("b", fallback.b, 0, 1));
    c.a = static_cast<float>(fields.Number("a", fallback.a, 0, 1));
    fields.RejectUnknownKeys();
    return c;
}

LevelDesign Parse(const nlohmann::json& root) {
    LevelDesign d;
    FieldReader fields(root, "");
    d.helth = Whole(fields, "helth", d.helth, 1, 9999);
    d.timeEndGame = static_cast<float>(fields.Number("timeEndGame", d.timeEndGame, 0, 60));
    d.stepCoin = Whole(fields, "stepCoin", d.stepCoin, 1, kMaxStepCoin);
    if (const nlohmann::json* c = fields.Find("colorButtonFireNotMoney"))
        d.colorButtonFireNotMoney = ReadColor(*c, "colorButtonFireNotMoney", d.colorButtonFireNotMoney);
    fields.RejectUnknownKeys();
    return d;
}

}  // namespace

void LevelDesign::ApplyTo(GameController& controller) const {
    controller.helth = helth;
    controller.timeEndGame = timeEndGame;
    controller.stepCoin = stepCoin;
    controller.colorButtonFireNotMoney = colorButtonFireNotMoney;
}

std::string LevelDesignPath() {
    return std::string(TF_DATA_ROOT) + "/level.json";
}

LevelDesign LoadLevelDesign(const std::string& path) {
    return LoadDesignFile<LevelDesign>(path, "the level", Parse);
}

}  // namespace tf
