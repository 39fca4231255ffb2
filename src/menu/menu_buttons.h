// The Menu scene's input: opening the map board, picking a map, the difficulty buttons, the bonus
// map, the timed-gift panel, the quit pop-up, the screenshot share, the invite and the links to
// the maker's other games. Presses are recognised through `cameraView` by the NAME of the object
// hit. A chosen map closes the board, whose closing animation loads the next scene.
//
// Scene-set values are filled before the behaviour starts; every object may be missing.
#pragma once

#include <memory>
#include <string>

#include "level/game_data.h"
#include "menu/map_board_records.h"
#include "menu/menu_services.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "progress/settings_keys.h"

namespace tf {

class MenuButtons : public ComponentT<MenuButtons, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    static constexpr float kBackKeySeconds = 0.3f;
    static constexpr float kTapSlack = 0.1f;  // world units a tap may move and stay a tap
    static constexpr float kQuitPopUpLerp = 0.68f;
    static constexpr float kGiftPanelLerp = 0.48f;
    // The sibling game's icon shows once the highest unlocked map passes this one.
    static constexpr int kSiblingIconAfterMap = 18;
    // Hard opens once normal has passed this map, very hard once hard has.
    static constexpr int kLevelUnlockAfterMap = 10;
    // Whether difficulty `levelGcoin` (1 normal, 2 hard) has been played far enough to open the
    // next one.
    static bool DifficultyOpensTheNext(int levelGcoin);

    // --- Scene-set values.
    Handle<GameObject> popup;
    Handle<GameObject> objIconQuarrelmoor;
    Handle<GameObject> boardGift;
    Handle<GameObject> textGift, textGiftEven, textDecreaseTime;
    Handle<GameObject> posAppearPopup, posEnablePopup;
    Clip clipButton, clipTakeScreenShot;
    Handle<GameObject> SelectMap;  // the board frame: animator bools "isSelectMap", "isClose"
    Handle<GameObject> target;     // the target marker: animator bool "isClicktarget"
    Handle<Camera> cameraView;
    Handle<GameObject> obj_WhenScreenShot;
    BtnChooseLevelMap btnChooseLevelMap;
    // The addresses behind the sibling game's icon and "Moregame", kept as settings.
    keys::StringKey linkQuarrelmoor, linkMoreGame;
    MenuServices services = MenuServices::Game();

    // --- Set in code.
    Coroutine corPopupQuit, corPopupGift;
    Vec3 posClickDown{};
    bool isLoadScene = false;  // a map was chosen: input is ignored from then on
    bool isChooseMap = false;  // a press on the board that may become a map choice
    Vec3 posMouseOld{};
    float t1 = 0;  // earliest game time for the next Back key action
    int levelIndexChosen = 0;

    void Start() override;
    void Update() override;
    // The bonus map is offered no more once the app has been in the background.
    void OnApplicationPause(bool paused) override;

    void ChooseMap(int map);
    void LevelMap(EnumLevelMap level);
    void SetBtnChooseLevelMap();
    void SetUIObjLevelChoosing();
    void ResetSpriteBtnLevel();
    // The gift video's reward: a shorter wait, and the panel goes.
    void DecreaseTimeGift();
    void DisplayIconFriend();

    bool IsQuitPopUpShown() const { return quitShown_; }
    bool IsGiftPanelShown() const { return giftShown_; }

  private:
    GameObject* Hit(Vec2 screenPoint) const;
    // A press on one of the named buttons; true when it was one.
    bool PressNamedButton(GameObject& hit);
    void PressGift();
    void PressGiftYes();
    void PressInvite();
    // Difficulty buttons 1..3 by object; 0 for anything else.
    int LevelButtonIndex(const GameObject& hit) const;
    bool ReleaseLevelButton(GameObject& hit);
    void ChooseBonusMap();
    void MapChoice(GameObject& hit, bool down, bool up, Vec3 pointer);
    void PopUpButton(GameObject& hit);
    void BackKey();

    void MoveQuitPopUp(bool in);
    void MoveGiftPanel(bool in);
    Task MovePopUp(Handle<GameObject> panel, Handle<GameObject> goal, float factor);
    // The screenshot flash, then the share.
    void ShareScreenshot();
    void OpenLink(const keys::StringKey& link);
    void PlaySound(const Clip& clip) const;
    void SetAnimatorBool(const Handle<GameObject>& object, const char* name) const;
    void SetLevelPicture(const Handle<GameObject>& button, const BoardPicture& picture) const;

    bool quitShown_ = false;
    bool giftShown_ = false;
};

}  // namespace tf
