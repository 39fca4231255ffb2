// The free recharging bomb and air strike of the HUD (buy positions 6 and 7). Both start charging
// with the level's first wave (the wave button's first tap, or the first firecracker placed) and
// charge in game time for the rest of the level: a bomb every `bombRechargeSeconds` seconds, up
// to five held, from the map `mapUnlockFireCracker7` on; the air strike to 100 % in
// `strikeRechargeSeconds` seconds (30 on the first map), where it waits until used. Their labels
// and button pictures belong to ButtonGame; each placer the HUD creates hands its drop back here.
#pragma once

#include "level/button_game.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

class ItemCharges : public ComponentT<ItemCharges, Behaviour> {
  public:
    static constexpr int kMaxBombs = 5;
    static constexpr float kFirstMapStrikeSeconds = 30;

    static inline Handle<ItemCharges> instance;

    // --- Scene-set values.
    Handle<ButtonGame> buttons;  // the labels and pictures shown
    float bombRechargeSeconds = 40;
    float strikeRechargeSeconds = 50;
    int mapUnlockFireCracker7 = 6;

    // --- Set in code.
    int numberFC7 = 0;   // bombs ready
    int percentFC7 = 0;  // charge of the next bomb
    bool isBomb = false;
    int percentageFireFight = 0;
    bool isFlight = false;

    void Awake() override;
    // On the first map the air strike charges in kFirstMapStrikeSeconds.
    void Start() override;

    // The first wave: both recharges start (each once).
    void StartRecharges();
    void CallBomb();
    void CountTimeBomb();
    void CountTimeFly();
    // A placer's drop: a bomb spent, or the strike used (the charge starts again at once).
    void MinusBomb();
    void ResetPersendFly();
    // Gives the HUD's placer `placer` the completion call of its kind.
    void HookPlacer(GameObject& placer);
    bool BombReady() const { return numberFC7 > 0; }

  private:
    void Tint(const Handle<SpriteRenderer>& picture, bool available) const;
    static void Show(const Handle<TextRenderer>& label, const std::string& text);
};

}  // namespace tf
