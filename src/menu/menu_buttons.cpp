/*
 * Drives the Menu's board frame through animator bools and keeps the difficulty buttons in step
 * with progress. Start unlocks the difficulties earned so far and may slide straight to the board;
 * ChooseMap and LevelMap store the choice and let the closing animation carry on from there. A
 * difficulty button's collider doubles as its unlocked flag: SetBtnChooseLevelMap turns it on and
 * ResetSpriteBtnLevel reads it back. Missing scene objects are skipped quietly.
 */
#include "menu/menu_buttons.h"

#include "gift/gift.h"
#include "menu/map_board.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"
#include "sound/menu_sound.h"

namespace tf {

namespace {

// A missing button or collider counts as off, and so as locked.
bool ColliderOn(const GameObject* button) {
    const Collider2D* collider = button ? button->GetComponent<Collider2D>() : nullptr;
    return collider && collider->enabled();
}

}  // namespace

void MenuButtons::Start() {
    SetBtnChooseLevelMap();
    // Coming back from play, or after a difficulty change, the player lands on the board instead
    // of the title screen.
    if (GameData::isBackFromGamePlay || GameData::isSetSelectLevelMap)
        SetAnimatorBool(SelectMap, "isSelectMap");
    if (GameObject* icon = objIconQuarrelmoor.Get())
        icon->SetActive(GameState::GetMapMax() > kSiblingIconAfterMap);
}

// Resuming does not restore the offer. MapBoard reads the flag when it starts, so a marker already
// on show stays until the scene is loaded again.
void MenuButtons::OnApplicationPause(bool paused) {
    if (paused) GameData::isBonus = false;
}

// Loads nothing itself: it starts the closing animation, blocks further input and leaves the map
// number in the settings store.
void MenuButtons::ChooseMap(int map) {
    GameData::isSetSelectLevelMap = false;
    PlaySound(clipButton);
    SetAnimatorBool(target, "isClicktarget");
    SetAnimatorBool(SelectMap, "isClose");
    isLoadScene = true;
    WriteSetting(keys::Map(), map);
}

// Picking the difficulty already in force closes nothing and only clears the flag that would
// reopen the board on the next Menu start.
void MenuButtons::LevelMap(EnumLevelMap level) {
    if (level == GameData::GetLevelMap()) {
        GameData::isSetSelectLevelMap = false;
        return;
    }
    // Stored before the buttons are redrawn, because SetUIObjLevelChoosing takes no argument and
    // reads the current level.
    GameData::SetLevelMap(level);
    SetUIObjLevelChoosing();
    // Closing the board reloads the Menu with the new difficulty's board.
    SetAnimatorBool(SelectMap, "isClose");
}

// Map 11 of a difficulty open unlocks the next difficulty.
bool MenuButtons::DifficultyOpensTheNext(int levelGcoin) {
    return GameState::GetMapMax(levelGcoin) > kLevelUnlockAfterMap;
}

// Only unlocks, never locks: the hard and very hard buttons must start out locked in the scene.
void MenuButtons::SetBtnChooseLevelMap() {
    auto unlock = [this](const Handle<GameObject>& button, const BoardPicture& picture) {
        GameObject* b = button.Get();
        if (!b) return;
        if (auto* collider = b->GetComponent<Collider2D>()) collider->SetEnabled(true);
        SetLevelPicture(button, picture);
        // The caption that said how to unlock it gives way to the plain name.
        if (GameObject* lock = b->FindChild("Lock")) lock->SetActive(false);
        if (GameObject* label = b->FindChild("Label")) label->SetActive(true);
    };
    if (DifficultyOpensTheNext(1)) unlock(btnChooseLevelMap.objBtnHard, btnChooseLevelMap.spr_BtnHard);
    if (DifficultyOpensTheNext(2))
        unlock(btnChooseLevelMap.objBtnVeryHard, btnChooseLevelMap.spr_BtnVeryHard);
    // Comes last because it goes by the colliders switched on above, and its chosen picture must
    // replace the plain one just set.
    SetUIObjLevelChoosing();
}

// Resets all the buttons first, so the one chosen before loses its highlight. With levelGcoin 2
// the hard button gets its chosen picture and the marker moves onto it; values other than 2 and 3
// mean normal.
void MenuButtons::SetUIObjLevelChoosing() {
    ResetSpriteBtnLevel();
    const BtnChooseLevelMap& b = btnChooseLevelMap;
    const Handle<GameObject>* button = &b.objBtnNormal;
    const BoardPicture* picture = &b.spr_BtnChooseNormal;
    if (CurrentPlay::levelGcoin == 2) {
        button = &b.objBtnHard;
        picture = &b.spr_BtnChooseHard;
    } else if (CurrentPlay::levelGcoin == 3) {
        button = &b.objBtnVeryHard;
        picture = &b.spr_BtnChooseVeryHard;
    }
    SetLevelPicture(*button, *picture);
    GameObject* marker = b.objBtnLevelChoosing.Get();
    if (marker && *button) marker->SetPosition((*button)->position());
}

void MenuButtons::ResetSpriteBtnLevel() {
    const BtnChooseLevelMap& b = btnChooseLevelMap;
    SetLevelPicture(b.objBtnNormal, b.spr_BtnNormal);
    // Locked buttons keep their locked look.
    if (ColliderOn(b.objBtnHard.Get())) SetLevelPicture(b.objBtnHard, b.spr_BtnHard);
    if (ColliderOn(b.objBtnVeryHard.Get())) SetLevelPicture(b.objBtnVeryHard, b.spr_BtnVeryHard);
}

// The panel goes away even when there is no Gift to shorten the wait of.
void MenuButtons::DecreaseTimeGift() {
    if (Gift* gift = Gift::instance.Get()) gift->DecreaseTimeWait();
    MoveGiftPanel(false);
}

// Goes through the board's delay, so several calls in a row end in a single refresh.
void MenuButtons::DisplayIconFriend() {
    if (MapBoard* board = MapBoard::instance.Get()) board->DelaySetFriend();
}

void MenuButtons::PlaySound(const Clip& clip) const {
    if (MenuSound* sound = MenuSound::instance.Get()) sound->PlaySingle(clip);
}

// Can only raise a bool; an object without an animator is left alone.
void MenuButtons::SetAnimatorBool(const Handle<GameObject>& object, const char* name) const {
    if (GameObject* o = object.Get())
        if (auto* animator = o->GetComponent<Animator>()) animator->SetBool(name, true);
}

void MenuButtons::SetLevelPicture(const Handle<GameObject>& button, const BoardPicture& picture) const {
    if (GameObject* b = button.Get())
        if (auto* sprite = b->GetComponent<SpriteRenderer>()) sprite->picture = picture;
}

}  // namespace tf
