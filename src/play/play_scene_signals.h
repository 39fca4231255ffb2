// Signals of the Play scene that read at a glance: the field dimmed under a "Paused" word while
// the pause button holds the game, a badge on the fast-forward button while it doubles the speed, the hearts
// counter flashing at every heart lost, and one short line answering a tap on a locked buy card with the map
// that opens it.
#pragma once

#include <string>

#include "level/game_controller.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "presentation/tap_note.h"

namespace tf {

// Shows its object's children (the veil and the word) exactly while the pause button owns the
// pause; the settings panel and the end of a level say so themselves.
class PausedVeil : public ComponentT<PausedVeil, Behaviour> {
  public:
    void Update() override;
};

// While fast-forward holds the game at double speed, a "2\u00d7" badge on the button says so, as
// plainly as the pause button's veil says the game stands still.
class FastForwardMark : public ComponentT<FastForwardMark, Behaviour> {
  public:
    void Update() override;
};

// Flashes the hearts counter red a few times whenever the level's hearts go down.
class HeartsFlash : public ComponentT<HeartsFlash, Behaviour> {
  public:
    static constexpr float kSeconds = 0.9f;  // game time: a paused game holds the flash
    static constexpr float kBlinkSeconds = 0.15f;
    Handle<TextRenderer> label;
    Handle<SpriteRenderer> icon, plate;

    void Update() override;
    bool flashing() const { return left_ > 0; }

  private:
    void Tint(bool red);
    int lastHearts_ = -1;
    float left_ = 0;
};

// A press on a locked buy card's lock says which map opens the card.
class LockedCardTap : public ComponentT<LockedCardTap, Behaviour> {
  public:
    int unlockMap = 0;
    bool bomb = false;
    Handle<TapNote> note;
    void OnPointerDown() override;
};

// While its card still carries its lock, the card shows nothing but the lock: its icon, price
// and badge wait behind it.
class CardBehindLock : public ComponentT<CardBehindLock, Behaviour> {
  public:
    Handle<GameObject> button;
    void Update() override;
};

// The word beside the enemy count shows only while there is a count: the level's end empties it.
class CaptionBesideCount : public ComponentT<CaptionBesideCount, Behaviour> {
  public:
    Handle<TextRenderer> count;
    Handle<GameObject> caption;
    void Update() override;
};

// What a tap on a locked card says.
std::string LockedCardLine(int unlockMap, bool bomb);

void BuildPausedVeil(World& w);
// After the control buttons: the badge on the fast-forward button.
void BuildFastForwardMark(World& w);
// After the HUD: the flash on its hearts counter.
void BuildHeartsFlash(World& w, GameController& level);
// The line above the buy bar that answers a tap which did nothing.
TapNote& BuildPlayTapNote(World& w);

}  // namespace tf
