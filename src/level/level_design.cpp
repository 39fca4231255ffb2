/*
 * Turns the level's JSON file into a LevelDesign and copies the values onto a level controller.
 * Loading and the content check both go through Parse, so they apply the same ranges and key
 * rules.
 */
#include "level/level_design.h"

#include <nlohmann/json.hpp>

#include "content/content_dir.h"
#include "content/content_json.h"
#include "level/game_controller.h"
#include "platform/core/json_fields.h"

namespace tf {
namespace {

// Each star pays at least 40 Gcoin, and an end-panel count must move by at least 1 a step.
constexpr int kMaxStepCoin = 40;

LevelDesign Parse(const nlohmann::json& root) {
    LevelDesign d;
    FieldReader fields(root, "");
    // Each lookup passes the field's current value as its default, so a key left out keeps what
    // the struct declares. The last two arguments are the accepted range, here 1 to 9999.
    d.hearts = IntField(fields, "hearts", d.hearts, 1, 9999);
    d.timeEndGame = static_cast<float>(fields.Number("timeEndGame", d.timeEndGame, 0, 60));
    d.stepCoin = IntField(fields, "stepCoin", d.stepCoin, 1, kMaxStepCoin);
    if (const nlohmann::json* c = fields.Find("colorButtonFireNotMoney"))
        d.colorButtonFireNotMoney = ColorAt(*c, "colorButtonFireNotMoney", d.colorButtonFireNotMoney);
    fields.RejectUnknownKeys();
    return d;
}

}  // namespace

// Plain assignments, so whatever is set on the controller afterwards wins.
void LevelDesign::ApplyTo(GameController& controller) const {
    controller.hearts = hearts;
    controller.timeEndGame = timeEndGame;
    controller.stepCoin = stepCoin;
    controller.colorButtonFireNotMoney = colorButtonFireNotMoney;
}

std::string LevelDesignPath() {
    return ContentDir() + "/level.json";
}

LevelDesign LoadLevelDesign(const std::string& path) {
    return LoadDesignFile<LevelDesign>(path, "the level", Parse);
}

std::string LevelDesignProblem(const std::string& path) {
    return DesignFileProblem(path, Parse);
}

}  // namespace tf
