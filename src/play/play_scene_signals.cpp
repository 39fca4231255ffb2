/*
 * Small behaviours that poll the game in Update and show its state: the pause veil, the
 * fast-forward badge, the hearts' flash, the captions and the locked cards. Those that show or
 * hide things write only when the wanted state differs from the current one. The builders attach
 * them to objects found by name, so they must run after the HUD and the control buttons exist.
 */
#include "play/play_scene_signals.h"

#include "content/art/hud_art.h"
#include "level/button_game.h"
#include "level/pause_type.h"
#include "play/hud_layout.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_ui.h"
#include "presentation/shown.h"

namespace tf {

namespace {

namespace ui = art::ui;

constexpr int kOrderVeil = ui::kOrderPlate - 20;  // over the field, under every HUD group
constexpr int kFontPaused = 44;
constexpr Color kVeilTint{0.04f, 0.06f, 0.1f, 0.45f};
constexpr float kNoteY = hud::kBuyButtonY + 0.78f;  // just over the buy bar
constexpr int kFontNote = 18;
constexpr int kFontFastForward = 20;
constexpr Vec3 kFastForwardBadge{0.2f, 0.3f, 0};  // over the button's top right

}  // namespace

// Shows the veil only when the pause button owns the pause; a pause of another type leaves it
// hidden. The component sits on the root and switches the children, so it never turns itself off
// and can bring them back.
void PausedVeil::Update() {
    const ButtonGame* game = ButtonGame::instance.Get();
    const bool shown = game && game->PauseOwnerType() == PauseType::buttonPause;
    for (const auto& child : gameObject()->children())
        if (child->activeSelf() != shown) child->SetActive(shown);
}

void FastForwardMark::Update() {
    const ButtonGame* game = ButtonGame::instance.Get();
    const bool shown = game && game->timeScaleFaster == 2;
    for (const auto& child : gameObject()->children())
        if (child->activeSelf() != shown) child->SetActive(shown);
}

// Starts the blink when the count falls below the last one seen. A negative lastHearts_ means
// there is nothing to compare with yet, so it cannot trigger a flash, and gaining hearts does not
// either. A second loss during a flash restarts the full time.
void HeartsFlash::Update() {
    const GameController* gc = GameController::instance.Get();
    if (!gc) return;
    const int hearts = gc->GetHeart();
    if (lastHearts_ >= 0 && hearts < lastHearts_) left_ = kSeconds;
    lastHearts_ = hearts;
    // With no flash running the colours are left alone; the frame that ended the last one already
    // restored them.
    if (left_ <= 0) return;
    left_ -= gameObject()->world()->time().deltaTime();
    // Counts whole blink periods since the start: 0 is red, 1 plain, 2 red again. When left_ runs
    // out, the test below fails and the plain colours return.
    const int blink = static_cast<int>((kSeconds - left_) / kBlinkSeconds);
    Tint(left_ > 0 && blink % 2 == 0);
}

// Each part is optional: a handle that was never set or whose object is gone is skipped.
void HeartsFlash::Tint(bool red) {
    if (TextRenderer* t = label.Get()) t->color = red ? art::palette::kHeart : ui::kText;
    if (SpriteRenderer* s = icon.Get()) s->color = red ? Color(1, 0.55f, 0.55f) : Color::White();
    if (SpriteRenderer* s = plate.Get()) s->color = red ? Color(1, 0.45f, 0.45f) : Color::White();
}

// The caption follows the count's text: an empty or missing count hides it.
void CaptionBesideCount::Update() {
    const TextRenderer* c = count.Get();
    GameObject* word = caption.Get();
    const bool shown = c && !c->text.empty();
    if (word && word->activeSelf() != shown) word->SetActive(shown);
}

// Map 4 without the bomb gives "This firecracker joins from map 4 on".
std::string LockedCardLine(int unlockMap, bool bomb) {
    const std::string map = std::to_string(unlockMap);
    return bomb ? "The bomb joins from map " + map + " on" : "This firecracker joins from map " + map + " on";
}

void LockedCardTap::OnPointerDown() {
    if (TapNote* n = note.Get()) n->Show(LockedCardLine(unlockMap, bomb));
}

void CardBehindLock::Update() {
    const GameObject* b = button.Get();
    // A lock already destroyed may still be listed as a child, so it no longer counts. With the
    // button itself gone, the card is treated as unlocked.
    const bool locked = b && b->FindChild("Lock") && !b->FindChild("Lock")->destroyed();
    // The wanted state is the opposite of `locked`, so a child whose state equals it needs
    // switching. The button is passed over, since it carries the lock.
    for (const auto& child : gameObject()->children())
        if (child.get() != b && child->activeSelf() == locked) child->SetActive(!locked);
}

void BuildPausedVeil(World& w) {
    GameObject* root = UiObject(w, "PausedVeil", nullptr, kBuyCameraPosition + Vec3{0, 0, 10});
    root->AddComponent<PausedVeil>();
    GameObject* veil = UiSprite(w, "Veil", root, "hud.veil", {}, kOrderVeil);
    // Wide enough for the widest screen the game letterboxes to.
    veil->SetLocalScale({24, 8, 1});
    veil->GetComponent<SpriteRenderer>()->color = kVeilTint;
    // Starts hidden, like the word below, so neither shows before the first Update.
    veil->SetActive(false);
    Handle<TextRenderer> word =
        UiLabel(w, "PausedWord", root, {0, 0.1f, 0}, kFontPaused, TextAlign::Center, ui::kTextTitle);
    word->text = "Paused";
    word->gameObject()->SetActive(false);
}

void BuildFastForwardMark(World& w) {
    GameObject* button = w.Find("ButtonFaster");
    if (!button) return;
    // An object of its own under the button, because FastForwardMark switches every child of its
    // object and should reach only the badge.
    GameObject* mark = w.CreateObject("FastForwardMark", button);
    mark->AddComponent<FastForwardMark>();
    Handle<TextRenderer> badge =
        UiLabel(w, "Badge", mark, kFastForwardBadge, kFontFastForward, TextAlign::Center, ui::kTextTitle);
    badge->text = "2\u00d7";
    badge->sortingOrder = ui::kOrderPlate + 2;
    badge->gameObject()->SetActive(false);
}

void BuildHeartsFlash(World& w, GameController& level) {
    GameObject* hud = w.Find("HUD");
    if (!hud) return;
    auto* flash = hud->AddComponent<HeartsFlash>();
    // Copied here, so the level's hearts label must be set before this call.
    flash->label = level.labelHearts;
    if (GameObject* icon = hud->FindChild("labelHealthIcon"))
        flash->icon = icon->GetComponent<SpriteRenderer>();
    if (GameObject* plate = hud->FindChild("labelHealthPlate"))
        flash->plate = plate->GetComponent<SpriteRenderer>();
}

// The world owns the note; the reference is for wiring it to the cards that show lines on it.
TapNote& BuildPlayTapNote(World& w) {
    GameObject* root = UiObject(w, "TapNote", nullptr, kBuyCameraPosition + Vec3{0, 0, 10});
    auto* note = root->AddComponent<TapNote>();
    note->label = UiLabel(w, "Line", root, {0, kNoteY, 0}, kFontNote, TextAlign::Center, ui::kTextWarning);
    note->label->sortingOrder = ui::kOrderOverlay + 2;
    note->label->gameObject()->SetActive(false);
    return *note;
}

}  // namespace tf
