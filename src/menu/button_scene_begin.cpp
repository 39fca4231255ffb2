/*
 * Decides which difficulty buttons are open, paints them, and records what the player picked.
 * Start unlocks first and paints after, because the repaint tells open buttons from locked ones by
 * their collider. The input handlers then call ChooseMap for a map or LevelMap for a difficulty,
 * and both leave by setting the board's "isClose" animation. Missing objects are skipped, so a
 * partly filled scene still runs.
 */
#include "menu/button_scene_begin.h"

#include "gift/gift.h"
#include "menu/controller_sene_begin.h"
#include "menu/pobup.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"
#include "sound/sound_scene_begin.h"

namespace tf {

namespace {

// An enabled collider is the mark of an unlocked button, set by SetBtnChooseLevelMap. A missing
// button or collider counts as locked.
bool ColliderOn(const GameObject* button) {
    const Collider2D* collider = button ? button->GetComponent<Collider2D>() : nullptr;
    return collider && collider->enabled();
}

}  // namespace

void ButtonSceneBegin::Start() {
    SetBtnChooseLevelMap();
    // Either flag opens the board at once, so a return from play or a change of difficulty does
    // not need another press on the play button.
    if (isBackFromGamePlay || GameData::isSetSelectLevelMap) SetAnimatorBool(SelectMap, "isSelectMap");
    if (GameObject* icon = objIconQuarrelmoor.Get())
        icon->SetActive(GameState::GetMapMax() > kSiblingIconAfterMap);
}

void ButtonSceneBegin::OnApplicationPause(bool paused) {
    if (paused) GameData::isBonus = false;
}

// Does not check that the map is open; MapChoice does so before it calls. Setting isLoadScene
// makes Update ignore input, so a second choice cannot replace this one while the board closes.
void ButtonSceneBegin::ChooseMap(int map) {
    GameData::isSetSelectLevelMap = false;
    PlaySound(clipButton);
    SetAnimatorBool(target, "isClicktarget");
    SetAnimatorBool(SelectMap, "isClose");
    isLoadScene = true;
    WriteSetting(keys::Map(), map);
}

// ReleaseLevelButton sets isSetSelectLevelMap before calling this. Choosing the current difficulty
// clears it again, so Update goes on taking input; a real change leaves it set while the board
// closes.
void ButtonSceneBegin::LevelMap(EnumLevelMap level) {
    if (level == GameData::GetLevelMap()) {
        GameData::isSetSelectLevelMap = false;
        return;
    }
    GameData::SetLevelMap(level);
    SetUIObjLevelChoosing();
    // Closing the board reloads the Menu with the new difficulty's board.
    SetAnimatorBool(SelectMap, "isClose");
}

// Map 11 of a difficulty open unlocks the next difficulty. While the game has no more than ten
// regular maps, map 11 can never open, so winning the last one counts instead.
bool ButtonSceneBegin::DifficultyOpensTheNext(int levelGcoin) {
    if (GameState::GetMapMax(levelGcoin) > kLevelUnlockAfterMap) return true;
    const Pobup* pobup = Pobup::instan.Get();
    // With 8 regular maps, last is 8 and a recorded win of 8 opens the next difficulty. With 12,
    // last is above 10 and only the first test counts. Without a Pobup, last is 0 and the answer
    // is no.
    const int last = pobup ? pobup->LastRegularMap() : 0;
    return last >= 1 && last <= kLevelUnlockAfterMap && ReadSetting(keys::Wined(levelGcoin)) >= last;
}

void ButtonSceneBegin::SetBtnChooseLevelMap() {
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
    // Comes after the unlocking, since it resets the pictures of the buttons whose colliders are
    // on and then paints the chosen one over its plain look.
    SetUIObjLevelChoosing();
}

void ButtonSceneBegin::SetUIObjLevelChoosing() {
    ResetSpriteBtnLevel();
    const BtnChooseLevelMap& b = btnChooseLevelMap;
    // Normal is the fallback for any levelGcoin other than 2 or 3.
    const Handle<GameObject>* button = &b.objBtnNormal;
    const BoardPicture* picture = &b.spr_BtnChooseNormal;
    if (GameData::levelGcoin == 2) {
        button = &b.objBtnHard;
        picture = &b.spr_BtnChooseHard;
    } else if (GameData::levelGcoin == 3) {
        button = &b.objBtnVeryHard;
        picture = &b.spr_BtnChooseVeryHard;
    }
    SetLevelPicture(*button, *picture);
    GameObject* marker = b.objBtnLeveChoosing.Get();
    if (marker && *button) marker->SetPosition((*button)->position());
}

void ButtonSceneBegin::ResetSpriteBtnLevel() {
    const BtnChooseLevelMap& b = btnChooseLevelMap;
    SetLevelPicture(b.objBtnNormal, b.spr_BtnNormal);
    // Locked buttons keep their locked look.
    if (ColliderOn(b.objBtnHard.Get())) SetLevelPicture(b.objBtnHard, b.spr_BtnHard);
    if (ColliderOn(b.objBtnVeryHard.Get())) SetLevelPicture(b.objBtnVeryHard, b.spr_BtnVeryHard);
}

void ButtonSceneBegin::DecreaseTimeGift() {
    // The panel closes even when there is no Gift to shorten the wait for.
    if (Gift* gift = Gift::instan.Get()) gift->DegreaseTimeWait();
    MoveGiftPanel(false);
}

void ButtonSceneBegin::DisplayIconFriend() {
    if (ControllerSeneBegin* board = ControllerSeneBegin::instan.Get()) board->DelaySetFriend();
}

void ButtonSceneBegin::PlaySound(const Clip& clip) const {
    if (SoundSceneBegin* sound = SoundSceneBegin::instan.Get()) sound->PlaySingle(clip);
}

void ButtonSceneBegin::SetAnimatorBool(const Handle<GameObject>& object, const char* name) const {
    if (GameObject* o = object.Get())
        if (auto* animator = o->GetComponent<Animator>()) animator->SetBool(name, true);
}

void ButtonSceneBegin::SetLevelPicture(const Handle<GameObject>& button, const BoardPicture& picture) const {
    if (GameObject* b = button.Get())
        if (auto* sprite = b->GetComponent<SpriteRenderer>()) sprite->picture = picture;
}

}  // namespace tf
