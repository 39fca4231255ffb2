#include "play/play_scene_status.h"

#include "content/art/hud_art.h"
#include "play/hud_layout.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_signals.h"
#include "play/play_scene_ui.h"

namespace tf {

namespace {

namespace ui = art::ui;

using hud::kSecondRow;
using hud::kTopRow;
constexpr float kIconScale = 0.9f;    // coin, heart and Gcoin on their plates
constexpr float kBlinkPeriod = 0.5f;  // seconds of one flash of an alarm sign
constexpr float kAlarmSignScale = 0.7f;
// The enemy counter's plate: the skull, the count, the word "LEFT"; the boat icon past its end.
constexpr float kCountX = -0.1f;
constexpr float kLeftWordX = 0.36f;
constexpr int kFontLeftWord = 14;
constexpr float kBoatX = 0.86f;
// The wave plate's two sides, either side of its seam, less the rounded ends.
constexpr float kMapLabelRoom = 0.72f;
constexpr float kWaveLabelRoom = 1.28f;

// A counter at the top: its plate, the icon at the plate's left end and the number after it.
Handle<TextRenderer> Counter(World& w, GameObject* hud, const char* label, const char* icon, float x) {
    UiSprite(w, std::string(label) + "Plate", hud, "hud.plate.counter", {x, kTopRow, 0}, ui::kOrderPlate);
    UiSprite(w, std::string(label) + "Icon", hud, icon, {x - 0.38f, kTopRow, 0}, ui::kOrderIcon)
        ->SetLocalScale({kIconScale, kIconScale, 1});
    return UiLabel(w, label, hud, {x - 0.18f, kTopRow, 0}, ui::kFontHud, TextAlign::Left);
}

// Shown for a while when an enemy nears the base: a sign beside the hearts and a red glow
// round the screen.
GameObject* BaseAlarm(World& w, GameObject* hud) {
    GameObject* alarm = UiObject(w, "objectAlarm", hud, {});
    UiSprite(w, "AlarmEdge", alarm, "hud.alarm.edge", {}, ui::kOrderOverlay);
    UiSprite(w, "AlarmSign", alarm, "ui.alarm", {-1.66f, kTopRow, 0}, ui::kOrderOverlay)
        ->SetLocalScale({kAlarmSignScale, kAlarmSignScale, 1});
    AddBlink(*alarm, kBlinkPeriod, {{"AlarmEdge", false}, {"AlarmSign"}});
    alarm->SetActive(false);
    return alarm;
}

// Shown in the last seconds of a countdown: signs on both sides of the countdown.
GameObject* NewWaveAlarm(World& w, GameObject* hud) {
    GameObject* alarm = UiObject(w, "alarmNewWaveEnemy", hud, {});
    for (float side : {-1.0f, 1.0f})
        UiSprite(w, side < 0 ? "SignLeft" : "SignRight", alarm, "ui.alarm", {side * 0.98f, kSecondRow, 0},
                 ui::kOrderOverlay)
            ->SetLocalScale({kAlarmSignScale, kAlarmSignScale, 1});
    AddBlink(*alarm, kBlinkPeriod, {{"SignLeft"}, {"SignRight"}});
    alarm->SetActive(false);
    return alarm;
}

}  // namespace

void BuildStatusHud(World& w, GameController& level) {
    GameObject* hud = UiObject(w, "HUD", nullptr, kBuyCameraPosition + Vec3{0, 0, 10});

    level.labelMoney = Counter(w, hud, "labelMoney", "ui.coin", hud::kMoneyX);
    level.labelHearts = Counter(w, hud, "labelHealth", "ui.heart", hud::kHeartsX);
    level.labelGcoin = Counter(w, hud, "labelGcoin", "ui.gcoin", hud::kGcoinX);

    // The map title and the wave share one plate, parted by its seam.
    UiSprite(w, "WavePlate", hud, "hud.plate.wave", {0, kTopRow, 0}, ui::kOrderPlate);
    level.labelMap = UiLabel(w, "labelMap", hud, {-0.72f, kTopRow, 0}, ui::kFontHudSmall, TextAlign::Center,
                             ui::kTextMuted);
    level.labelWave = UiLabel(w, "labelWave", hud, {0.46f, kTopRow, 0}, ui::kFontHudLarge, TextAlign::Center,
                              ui::kTextTitle);
    // Each keeps to its side of the seam: "WAVE 10/10" shrinks rather than run off the plate.
    level.labelMap->maxWidth = kMapLabelRoom;
    level.labelWave->maxWidth = kWaveLabelRoom;

    // The enemy counter and the countdown take turns on the second row.
    GameObject* backing = UiSprite(w, "obj_BackgroundTextNumberEnemy", hud, "hud.plate.enemies",
                                   {0, kSecondRow, 0}, ui::kOrderPlate);
    backing->SetActive(false);
    level.obj_BackgroundTextNumberEnemy = backing;
    // The count is of enemies still to come in this wave: the word says so beside it, on the
    // backing, so it shows and hides with the count.
    Handle<TextRenderer> left = UiLabel(w, "EnemiesLeftWord", backing, {kLeftWordX, 0, 0}, kFontLeftWord,
                                        TextAlign::Center, ui::kTextMuted);
    left->text = "LEFT";
    auto* caption = hud->AddComponent<CaptionBesideCount>();
    caption->caption = left->gameObject();
    GameObject* boat =
        UiSprite(w, "objIconBoat", hud, "ui.boat.icon", {kBoatX, kSecondRow, 0}, ui::kOrderIcon);
    boat->SetLocalScale({0.62f, 0.62f, 1});
    boat->SetActive(false);
    level.objIconBoat = boat;
    level.tex_NumberEnemyInWave = UiLabel(w, "tex_NumberEnemyInWave", hud, {kCountX, kSecondRow, 0},
                                          ui::kFontHudSmall, TextAlign::Center);
    caption->count = level.tex_NumberEnemyInWave;
    level.labelCountTimeNextWave = UiLabel(w, "labelCountTimeNextWave", hud, {0, kSecondRow, 0}, ui::kFontHud,
                                           TextAlign::Center, ui::kTextWarning);

    level.objectAlarm = BaseAlarm(w, hud);
    level.alarmNewWaveEnemy = NewWaveAlarm(w, hud);
}

}  // namespace tf
