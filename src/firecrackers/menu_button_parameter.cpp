/*
 * Turns the figures a firecracker hands over into the menu's texts, colours, badges and hellfire
 * bar, then shows the panel. ParameterFireCracker runs the steps in a fixed order, because later
 * ones overwrite texts and colours set by earlier ones. Two values last between refreshes: the
 * bar's full width, read in Awake, and the flag that limits the damage label to one bounce per
 * hellfire. Labels and objects are reached through handles that are tested first, so a missing one
 * is skipped.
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
constexpr int kTopLevel = kFireCrackerLevels - 1;
constexpr Vec3 kDamageBounce{1.68f, 1.68f, 0};
constexpr float kDamageBounceStep = 0.12f;

void SetText(const Handle<TextRenderer>& label, const std::string& text) {
    if (TextRenderer* t = label.Get()) t->text = text;
}

void Paint(const Handle<TextRenderer>& label, Color color) {
    if (TextRenderer* t = label.Get()) t->color = color;
}

// Yields null for an index outside the list, which lets callers skip a short list. The pointer
// refers into the list itself and holds only until that list is changed.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void MenuButtonParameter::Awake() {
    ClaimInstance(instan, this);
    moveMenu = {};  // a copied menu never steers the original's slide
    // Must be read before ShowHellfire first shrinks the bar, since every later width is a
    // fraction of this one.
    if (GameObject* bar = obj_ScaleHellfire.Get()) scaleObjScaleHellfire = bar->localScale().x;
    SetText(textTargetNearest, "Nearest Target");
    SetText(textTargetStrongest, "Strongest Target");
    SetText(textTargetWeak, "Weakest Target");
    ReportSceneValues();
}

void MenuButtonParameter::ReportSceneValues() const {
    const auto check = [](const char* field, size_t size) {
        // Only a list that is too short is reported; extra entries pass without a message.
        if (size < kFireCrackerLevels)
            log::Warning("MenuButtonParameter: " + std::string(field) + " holds " + std::to_string(size) +
                         " entries, not " + std::to_string(kFireCrackerLevels) +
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

// Replaces whatever the lists held, so a repeated call does not append. It belongs before Awake,
// whose check would otherwise report the lists as they were before.
void MenuButtonParameter::TakeIntervals(const FireCrackerTables& tables) {
    timeDelayTurnGunEachLevelNormal.assign(tables.MinigunIntervals().begin(),
                                           tables.MinigunIntervals().end());
    timeDelayTurnGunEachLevelRocket.assign(tables.RocketIntervals().begin(), tables.RocketIntervals().end());
}

void MenuButtonParameter::ParameterFireCracker(const FireCrackerMenuFigures& f) {
    // Keeps the level within the badge and interval indices: a level of 7 is treated as 4, the top
    // one, and a negative level as 0.
    const int level = std::clamp(f.level, 0, kTopLevel);
    SetOnOffObjNote();
    ShowLevelBadges(level);
    SetText(textName, f.nFireCracker);
    SetText(textPriseSell, "Sell " + std::to_string(f.pSell));
    // Written for every level first; at the top level ShowUpgradeAndIntervals replaces it with
    // "Level Max", so that call must stay below.
    SetText(textUpgrade, "Up Level " + std::to_string(f.mUpgrate));
    SetText(textHellFire, f.textHellfire + " " + std::to_string(f.pHellFire) + "%");
    ShowUpgradeAndIntervals(f, level);
    // Follows ShowUpgradeAndIntervals because a burning hellfire has to win over the damage colour
    // chosen there.
    ShowHellfire(f);
    ShowDamage(f);
    ShowHellfireButton(f);
    ShowTarget(f.nTarget);
    OnOffMenuButton(true);
}

void MenuButtonParameter::ShowLevelBadges(int level) const {
    // This badge follows the permanent level of the kind chosen in GameData, while the one below
    // follows the upgrade level passed in.
    if (SpriteRenderer* badge = sr_LevelFC.Get())
        if (const Sprite* s = Entry(lis_SpriteLevelFC, GameData::GetLevelIndex(GameData::indexChooseFC)))
            badge->picture = *s;
    if (GameObject* o = obj_Level.Get())
        if (auto* badge = o->GetComponent<SpriteRenderer>())
            if (const Sprite* s = Entry(lis_SpriteLevel, level)) badge->picture = *s;
}

// Picks the table by display name, so the name in the figures must match the one in
// nameFireCracker exactly. Other names get null, which leads to the fixed interval.
const std::vector<float>* MenuButtonParameter::IntervalsFor(const std::string& name) const {
    if (name == nameFireCracker.nameFireNormal) return &timeDelayTurnGunEachLevelNormal;
    if (name == nameFireCracker.nameFireRocket) return &timeDelayTurnGunEachLevelRocket;
    return nullptr;
}

void MenuButtonParameter::ShowUpgradeAndIntervals(const FireCrackerMenuFigures& f, int level) const {
    const std::vector<float>* table = IntervalsFor(f.nFireCracker);
    // Falls back to kBeamInterval both for a kind without a table and for a table too short for
    // the level.
    const auto interval = [table](int i) {
        const float* v = table ? Entry(*table, i) : nullptr;
        return v ? *v : kBeamInterval;
    };
    float now = kBeamInterval;
    float up = kBeamInterval;
    if (level == kTopLevel) {
        SetText(textUpgrade, "Level Max");
        PateColorTextNormal(textUpgrade);
        // There is no next level to look up, so both labels show the same interval.
        now = up = interval(level);
    } else {
        const int money = GameController::instan ? GameController::instan->GetMoney() : 0;
        // The upgrade counts as available only with enough money and neither an upgrade nor a
        // hellfire running. With a cost of 100, holding exactly 100 is enough.
        const bool canUpgrade = money >= f.mUpgrate && !f.isUpgrate && !f.isHellFire;
        for (const Handle<TextRenderer>* label : {&textUpgrade, &textDamageUpNumber, &textSpeedFireNumberUp})
            Paint(*label, canUpgrade ? colorTextChose : colorText);
        // While an upgrade runs, the current figures turn grey; ShowHellfire leaves them so unless
        // a hellfire burns.
        if (money >= f.mUpgrate && f.isUpgrate) {
            PateColorTextNormal(textDamageNumber);
            PateColorTextNormal(textSpeedFireNumber);
        } else if (canUpgrade) {
            Paint(textDamageNumber, color_TextDamageNormal);
            Paint(textSpeedFireNumber, color_TextDamageNormal);
        }
        now = interval(level);
        // At most the top index, because the clamped top level took the other branch.
        up = interval(level + 1);
    }
    SetText(textSpeedFireNumber, MenuNumberText(now) + "s");
    SetText(textSpeedFireNumberUp, MenuNumberText(up) + "s");
}

void MenuButtonParameter::ShowHellfire(const FireCrackerMenuFigures& f) {
    // A multiplier of 1 changes no damage, so the bar stays hidden and the label empty even while
    // the hellfire burns.
    const bool multiplies = f.multilDamageHellfire != 1;
    GameObject* bar = obj_ScaleHellfire.Get();
    if (multiplies && f.isHellFire) {
        Paint(textMultilDamageHellfire, color_TextMuiltilDamage);
        Paint(textDamageNumber, color_TextMuiltilDamage);
        // This runs at every refresh, so the flag keeps the label from bouncing again until a
        // refresh without a multiplying hellfire clears it.
        if (!isCheckClickHellfire) {
            if (UiGame::instan && textDamage)
                UiGame::instan->SpringyObj(textDamage->gameObject(), kDamageBounce, kDamageBounceStep);
            isCheckClickHellfire = true;
        }
        if (bar) {
            bar->SetActive(true);
            // With 4 of 10 half-steps used, 1 - 4 / 10 leaves 0.6 of the bar. A duration of 0
            // gives an empty bar instead of a division by zero, and the clamp holds overrun at 0.
            const float left =
                f.timeHoldHellfire > 0 ? Clamp01(1 - f.hellfirePecent / f.timeHoldHellfire) : 0;
            Vec3 scale = bar->localScale();
            // Scales the stored full width, not the current one, so repeated refreshes do not
            // shrink the bar cumulatively.
            scale.x = left * scaleObjScaleHellfire;
            bar->SetLocalScale(scale);
        }
    } else {
        if (bar) bar->SetActive(false);
        isCheckClickHellfire = false;
        PateColorTextNormal(textMultilDamageHellfire);
        // During an upgrade the colours set by ShowUpgradeAndIntervals must survive, so the normal
        // colour is restored only without one.
        if (!f.isUpgrate) {
            Paint(textDamageNumber, color_TextDamageNormal);
            Paint(textSpeedFireNumber, color_TextDamageNormal);
        }
    }
    SetText(textMultilDamageHellfire, multiplies ? "Damage * " + MenuNumberText(f.multilDamageHellfire) : "");
}

void MenuButtonParameter::ShowDamage(const FireCrackerMenuFigures& f) const {
    // Rounded to two decimals with halves going to the even digit, so 2.125 becomes 2.12.
    SetText(textDamageNumber, MenuNumberText(RoundHalfEven(static_cast<double>(f.damage), 2)));
    SetText(textDamageUpNumber, MenuNumberText(f.damageUp));
}

void MenuButtonParameter::ShowHellfireButton(const FireCrackerMenuFigures& f) const {
    // One condition drives both the marker and the caption colour: a charge of at least 100
    // percent and no hellfire already burning.
    const bool ready = f.pHellFire >= 100 && !f.isHellFire;
    if (GameObject* pic = obj_picHellfireItem6.Get()) pic->SetActive(ready);
    Paint(textHellFire, ready ? colorTextChose : colorText);
}

void MenuButtonParameter::ShowTarget(const std::string& nTarget) const {
    // Greys all three labels first, so at most one stays highlighted when the mode changes. A mode
    // that matches none leaves them all grey.
    ResetColorTextTarget();
    if (nTarget == "TargetNearest")
        PateColorTextCanChose(textTargetNearest);
    else if (nTarget == "TargetWeak")
        PateColorTextCanChose(textTargetWeak);
    else if (nTarget == "TargetStrong")
        PateColorTextCanChose(textTargetStrongest);
}

void MenuButtonParameter::PateColorTextNormal(const Handle<TextRenderer>& text) const {
    Paint(text, colorText);
}

void MenuButtonParameter::PateColorTextCanChose(const Handle<TextRenderer>& text) const {
    Paint(text, colorTextChose);
}

void MenuButtonParameter::ResetColorTextTarget() const {
    PateColorTextNormal(textTargetNearest);
    PateColorTextNormal(textTargetStrongest);
    PateColorTextNormal(textTargetWeak);
}

void MenuButtonParameter::SetOnOffObjNote() const {
    const int kind = GameData::indexChooseFC;
    // Both conditions must hold: enough coins for the permanent upgrade, and a permanent level
    // still below the maximum.
    OnOffObjNoteUpgrate(SaveItem::GetCoin() >= SetInformation::GetPriceUpLevelFC(kind) &&
                        GameData::GetLevelIndex(kind) < GameData::kMaxLevelFC);
}

void MenuButtonParameter::OnOffObjNoteUpgrate(bool isOn) const {
    for (const Handle<GameObject>* note : {&objNoteUpdate, &objNoteUpdateOnBoardUp})
        if (GameObject* o = note->Get()) o->SetActive(isOn);
}

}  // namespace tf
