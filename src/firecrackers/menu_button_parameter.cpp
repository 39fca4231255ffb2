/*
 * Fills a firecracker's menu from one record of figures and then shows it. ParameterFirecracker()
 * runs the helpers in a fixed order because several write or paint the same labels, and the last
 * one wins. Between calls the menu keeps the interval lists, the hellfire bar's full width and
 * whether the damage label has already bounced. Labels and objects that are not set are skipped.
 */
#include "firecrackers/menu_button_parameter.h"

#include <algorithm>

#include "firecrackers/menu_number_text.h"
#include "firecrackers/set_information.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "presentation/number_checks.h"
#include "presentation/ui_game.h"
#include "progress/save_item.h"

namespace tf {
namespace {

constexpr float kBeamInterval = 0.05f;  // the interval every kind without a table shows
constexpr int kTopLevel = kFirecrackerLevels - 1;
constexpr Vec3 kDamageBounce{1.68f, 1.68f, 0};
constexpr float kDamageBounceStep = 0.12f;

void SetText(const Handle<TextRenderer>& label, const std::string& text) {
    if (TextRenderer* t = label.Get()) t->text = text;
}

void Paint(const Handle<TextRenderer>& label, Color color) {
    if (TextRenderer* t = label.Get()) t->color = color;
}

// Null for an index outside the list, so lists shorter than the number of levels can be read
// without a check at each use.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void MenuButtonParameter::Awake() {
    ClaimInstance(instance, this);
    moveMenu = {};  // a copied menu never steers the original's slide
    // The full width has to be taken before ShowHellfire() first shrinks the bar, because each
    // later width is a fraction of it.
    if (GameObject* bar = obj_ScaleHellfire.Get()) scaleObjScaleHellfire = bar->localScale().x;
    SetText(textTargetNearest, "Nearest Target");
    SetText(textTargetStrongest, "Strongest Target");
    SetText(textTargetWeak, "Weakest Target");
    ReportSceneValues();
}

// Only warns and corrects nothing. With a short list, a badge keeps its old picture and an
// interval reads as kBeamInterval.
void MenuButtonParameter::ReportSceneValues() const {
    const auto check = [](const char* field, size_t size) {
        if (size < kFirecrackerLevels)
            log::Warning("MenuButtonParameter: " + std::string(field) + " holds " + std::to_string(size) +
                         " entries, not " + std::to_string(kFirecrackerLevels) +
                         "; the missing levels are not shown");
    };
    check("lis_SpriteLevelFC", lis_SpriteLevelFC.size());
    check("lis_SpriteLevel", lis_SpriteLevel.size());
    check("timeDelayTurnGunEachLevelNormal", timeDelayTurnGunEachLevelNormal.size());
    check("timeDelayTurnGunEachLevelRocket", timeDelayTurnGunEachLevelRocket.size());
    if (!IsPositiveNumber(speedMoveMenuButton))
        log::Warning("MenuButtonParameter: speedMoveMenuButton " + NumberText(speedMoveMenuButton) +
                     " is not a positive number; the menu jumps instead of sliding");
}

void MenuButtonParameter::TakeIntervals(const FirecrackerTables& tables) {
    // Both tables are copied, so the menu does not depend on `tables` after this call.
    timeDelayTurnGunEachLevelNormal.assign(tables.MinigunIntervals().begin(),
                                           tables.MinigunIntervals().end());
    timeDelayTurnGunEachLevelRocket.assign(tables.RocketIntervals().begin(), tables.RocketIntervals().end());
}

void MenuButtonParameter::ParameterFirecracker(const FirecrackerMenuFigures& f) {
    // From here on the level is a valid index, and level + 1 is one too whenever the level is
    // below kTopLevel.
    const int level = std::clamp(f.level, 0, kTopLevel);
    SetOnOffObjNote();
    ShowLevelBadges(level);
    SetText(textName, f.nFirecracker);
    SetText(textPriceSell, "Sell " + std::to_string(f.pSell));
    // At the top level ShowUpgradeAndIntervals() replaces this text with "Level Max", so it must
    // be written before that call.
    SetText(textUpgrade, "Up Level " + std::to_string(f.mUpgrade));
    SetText(textHellFire, f.textHellfire + " " + std::to_string(f.pHellFire) + "%");
    ShowUpgradeAndIntervals(f, level);
    // Must follow ShowUpgradeAndIntervals(): both paint the damage number, and during hellfire the
    // multiplier's colour has to win.
    ShowHellfire(f);
    ShowDamage(f);
    ShowHellfireButton(f);
    ShowTarget(f.nTarget);
    OnOffMenuButton(true);
}

void MenuButtonParameter::ShowLevelBadges(int level) const {
    // This badge shows the permanent level of GameData::indexChooseFC, not a figure from the
    // record, so the chosen kind must already be the one whose menu opens. The badge below shows
    // the placed firecracker's own level.
    if (SpriteRenderer* badge = sr_LevelFC.Get())
        if (const Sprite* s = Entry(lis_SpriteLevelFC, GameData::GetLevelIndex(GameData::indexChooseFC)))
            badge->picture = *s;
    if (GameObject* o = obj_Level.Get())
        if (auto* badge = o->GetComponent<SpriteRenderer>())
            if (const Sprite* s = Entry(lis_SpriteLevel, level)) badge->picture = *s;
}

const std::vector<float>* MenuButtonParameter::IntervalsFor(const std::string& name) const {
    // The table is picked by the displayed name, so nFirecracker has to match these names exactly;
    // any other name gets no table.
    if (name == nameFirecracker.nameFireNormal) return &timeDelayTurnGunEachLevelNormal;
    if (name == nameFirecracker.nameFireRocket) return &timeDelayTurnGunEachLevelRocket;
    return nullptr;
}

void MenuButtonParameter::ShowUpgradeAndIntervals(const FirecrackerMenuFigures& f, int level) const {
    const std::vector<float>* table = IntervalsFor(f.nFirecracker);
    // A kind without a table and a table that is too short both give kBeamInterval. With 3 entries
    // at level 2, the current interval is entry 2 and the next one reads 0.05.
    const auto interval = [table](int i) {
        const float* v = table ? Entry(*table, i) : nullptr;
        return v ? *v : kBeamInterval;
    };
    float now = kBeamInterval;
    float up = kBeamInterval;
    if (level == kTopLevel) {
        SetText(textUpgrade, "Level Max");
        PaintColorTextNormal(textUpgrade);
        // There is no next level, so both labels show the same interval.
        now = up = interval(level);
    } else {
        const int money = GameController::instance ? GameController::instance->GetMoney() : 0;
        // Having exactly the price is enough: with 100 money and a price of 100 the three upgrade
        // labels take the chosen colour, unless isUpgrade or isHellFire is set. With 99 they take
        // the plain colour, and neither branch below touches the current figures.
        const bool canUpgrade = money >= f.mUpgrade && !f.isUpgrade && !f.isHellFire;
        for (const Handle<TextRenderer>* label : {&textUpgrade, &textDamageUpNumber, &textSpeedFireNumberUp})
            Paint(*label, canUpgrade ? colorTextChoose : colorText);
        if (money >= f.mUpgrade && f.isUpgrade) {
            PaintColorTextNormal(textDamageNumber);
            PaintColorTextNormal(textSpeedFireNumber);
        } else if (canUpgrade) {
            Paint(textDamageNumber, color_TextDamageNormal);
            Paint(textSpeedFireNumber, color_TextDamageNormal);
        }
        now = interval(level);
        up = interval(level + 1);
    }
    SetText(textSpeedFireNumber, MenuNumberText(now) + "s");
    SetText(textSpeedFireNumberUp, MenuNumberText(up) + "s");
}

void MenuButtonParameter::ShowHellfire(const FirecrackerMenuFigures& f) {
    // A multiplier of exactly 1 counts as no hellfire: the text is emptied and the bar hidden even
    // while isHellFire is set.
    const bool multiplies = f.multiplierDamageHellfire != 1;
    GameObject* bar = obj_ScaleHellfire.Get();
    if (multiplies && f.isHellFire) {
        Paint(textMultiplierDamageHellfire, color_TextMultiplierDamage);
        Paint(textDamageNumber, color_TextMultiplierDamage);
        // The menu may be refilled many times during one hellfire, so the flag lets the damage
        // label bounce only at the first. The other branch clears it for the next hellfire.
        if (!isCheckClickHellfire) {
            if (UiGame::instance && textDamage)
                UiGame::instance->SpringyObj(textDamage->gameObject(), kDamageBounce, kDamageBounceStep);
            isCheckClickHellfire = true;
        }
        if (bar) {
            bar->SetActive(true);
            // The bar runs from full to empty: hellfirePercent 3.0 against a hold of 12.0 leaves
            // 0.75, so a bar with a full width of 2 is drawn 1.5 wide. A hold of 0 gives an empty
            // bar instead of a division by zero.
            const float left =
                f.timeHoldHellfire > 0 ? Clamp01(1 - f.hellfirePercent / f.timeHoldHellfire) : 0;
            Vec3 scale = bar->localScale();
            scale.x = left * scaleObjScaleHellfire;
            bar->SetLocalScale(scale);
        }
    } else {
        if (bar) bar->SetActive(false);
        isCheckClickHellfire = false;
        PaintColorTextNormal(textMultiplierDamageHellfire);
        // While isUpgrade is set, the colours chosen by ShowUpgradeAndIntervals() are left
        // standing.
        if (!f.isUpgrade) {
            Paint(textDamageNumber, color_TextDamageNormal);
            Paint(textSpeedFireNumber, color_TextDamageNormal);
        }
    }
    SetText(textMultiplierDamageHellfire,
            multiplies ? "Damage * " + MenuNumberText(f.multiplierDamageHellfire) : "");
}

void MenuButtonParameter::ShowDamage(const FirecrackerMenuFigures& f) const {
    // Rounded to two places here, so 12.3456 shows as 12.35; damageUp is passed on as it comes.
    SetText(textDamageNumber, MenuNumberText(RoundHalfEven(static_cast<double>(f.damage), 2)));
    SetText(textDamageUpNumber, MenuNumberText(f.damageUp));
}

void MenuButtonParameter::ShowHellfireButton(const FirecrackerMenuFigures& f) const {
    // A full charge counts as ready only while hellfire is not already burning.
    const bool ready = f.pHellFire >= 100 && !f.isHellFire;
    if (GameObject* pic = obj_picHellfireItem6.Get()) pic->SetActive(ready);
    Paint(textHellFire, ready ? colorTextChoose : colorText);
}

void MenuButtonParameter::ShowTarget(const std::string& nTarget) const {
    // All three are reset first, so at most one target label is highlighted; an unknown name
    // leaves none.
    ResetColorTextTarget();
    if (nTarget == "TargetNearest")
        PaintColorTextCanChoose(textTargetNearest);
    else if (nTarget == "TargetWeak")
        PaintColorTextCanChoose(textTargetWeak);
    else if (nTarget == "TargetStrong")
        PaintColorTextCanChoose(textTargetStrongest);
}

void MenuButtonParameter::PaintColorTextNormal(const Handle<TextRenderer>& text) const {
    Paint(text, colorText);
}

void MenuButtonParameter::PaintColorTextCanChoose(const Handle<TextRenderer>& text) const {
    Paint(text, colorTextChoose);
}

void MenuButtonParameter::ResetColorTextTarget() const {
    PaintColorTextNormal(textTargetNearest);
    PaintColorTextNormal(textTargetStrongest);
    PaintColorTextNormal(textTargetWeak);
}

void MenuButtonParameter::SetOnOffObjNote() const {
    const int kind = GameData::indexChooseFC;
    // The notes show only when an upgrade can be bought now: coins equal to the price suffice, and
    // at the top level they stay off however many coins there are.
    OnOffObjNoteUpgrade(SaveItem::GetCoin() >= SetInformation::GetPriceUpLevelFC(kind) &&
                        GameData::GetLevelIndex(kind) < GameData::kMaxLevelFC);
}

void MenuButtonParameter::OnOffObjNoteUpgrade(bool isOn) const {
    for (const Handle<GameObject>* note : {&objNoteUpdate, &objNoteUpdateOnBoardUp})
        if (GameObject* o = note->Get()) o->SetActive(isOn);
}

}  // namespace tf
