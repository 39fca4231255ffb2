/*
 * Charges the bomb and the air strike with two repeating calls, each adding one percent per tick,
 * a hundredth of the full charge time apart. StartRecharges starts both, and they keep ticking
 * when a charge is full; using a bomb or the strike only changes the numbers that the next tick
 * reads. HookPlacer ties a placer's drop to that spending.
 */
#include "items/item_charges.h"

#include "items/air_strike_carrier.h"
#include "items/bomb_carrier.h"
#include "items/item_events.h"
#include "level/game_controller.h"
#include "platform/core/single_instance.h"

namespace tf {
namespace {

Color Unavailable() {
    const GameController* level = GameController::instance.Get();
    // Without a level this is white, the same as the available tint.
    return (level ? level->colorButtonFireNotMoney : Color::White()).WithAlpha(1);
}

int PlayedMap() {
    const GameController* level = GameController::instance.Get();
    return level ? level->mapIndex : 0;
}

}  // namespace

void ItemCharges::Awake() {
    ClaimInstance(instance, this);
    // InvokeRepeating and IsInvoking find the methods by these strings, so the names must match
    // exactly.
    BindMethod("CountTimeBomb", &ItemCharges::CountTimeBomb);
    BindMethod("CountTimeFly", &ItemCharges::CountTimeFly);
}

void ItemCharges::Start() {
    // Must run before StartRecharges, which fixes the tick length: 30 / 100 gives 0.3 s instead of
    // 0.5 s.
    if (PlayedMap() == 1) strikeRechargeSeconds = kFirstMapStrikeSeconds;
}

void ItemCharges::StartRecharges() {
    CallBomb();
    // A strike just used is also at 0 with its repeat still running; without the IsInvoking test a
    // second call would double the charging speed.
    if (percentageFireFight == 0 && !IsInvoking("CountTimeFly"))
        InvokeRepeating("CountTimeFly", 0, strikeRechargeSeconds / 100);
}

void ItemCharges::CallBomb() {
    if (isBomb || PlayedMap() < mapUnlockFireCracker7) return;
    InvokeRepeating("CountTimeBomb", 0, bombRechargeSeconds / 100);
    isBomb = true;
}

void ItemCharges::CountTimeBomb() {
    const ButtonGame* b = buttons.Get();
    // At five bombs the percentage stays at 0 and the label at the "100%" last shown, until
    // MinusBomb makes room and the next tick shows "1%".
    if (numberFC7 >= kMaxBombs) {
        if (b) Tint(b->textureButtonBomb, true);
        return;
    }
    ++percentFC7;
    if (b) Show(b->percentageFirecracker7, std::to_string(percentFC7) + "%");
    if (percentFC7 >= 100) {
        ++numberFC7;
        if (b) Show(b->textNumberFC7, std::to_string(numberFC7));
        percentFC7 = 0;
    }
    if (b) Tint(b->textureButtonBomb, numberFC7 > 0);
}

// Shows the value before raising it, so at 0.5 s a tick the 101st tick, 50 s after the first,
// shows "100%" and makes the strike ready.
void ItemCharges::CountTimeFly() {
    const ButtonGame* b = buttons.Get();
    if (b) Show(b->percentageFirecracker8, std::to_string(percentageFireFight) + "%");
    if (percentageFireFight < 100) {
        if (b) Tint(b->textureButtonFly, false);
        ++percentageFireFight;
    } else {
        if (b) Tint(b->textureButtonFly, true);
        isFlight = true;
    }
}

void ItemCharges::MinusBomb() {
    if (numberFC7 <= 0) return;
    --numberFC7;
    if (const ButtonGame* b = buttons.Get()) {
        Show(b->textNumberFC7, std::to_string(numberFC7));
        Tint(b->textureButtonBomb, numberFC7 > 0);
    }
}

// The repeat goes on, so the next tick shows "0%" and dims the button.
void ItemCharges::ResetPersendFly() {
    isFlight = false;
    percentageFireFight = 0;
}

void ItemCharges::HookPlacer(GameObject& placer) {
    const Handle<ItemCharges> self(this);
    const Handle<GameObject> made(&placer);
    const auto report = [made](const char* item) {
        if (const GameObject* p = made.Get()) items::ReportUsed(item, p->position());
    };
    if (auto* strike = placer.GetComponent<AirStrikeCarrier>()) {
        strike->checkMoveObjDelegate = [self, report] {
            if (ItemCharges* c = self.Get()) c->ResetPersendFly();
            report("airStrike");
        };
    }
    if (auto* bomb = placer.GetComponent<BombCarrier>()) {
        bomb->checkMoveObjDelegate = [self, report] {
            if (ItemCharges* c = self.Get()) c->MinusBomb();
            report("bomb");
        };
    }
}

void ItemCharges::Tint(const Handle<SpriteRenderer>& picture, bool available) const {
    if (SpriteRenderer* p = picture.Get()) p->color = available ? Color::White() : Unavailable();
}

void ItemCharges::Show(const Handle<TextRenderer>& label, const std::string& text) {
    if (TextRenderer* t = label.Get()) t->text = text;
}

}  // namespace tf
