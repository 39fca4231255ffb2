// The input hub of the Play scene: the four control buttons (pause, fast-forward, next wave,
// settings), the shared pause, the fast-forward and put-time scales, the tap router (buy buttons
// through `cameraButtonFirecracker1`, panel buttons through `cameraButtonFirecracker`, each
// found by the hit object's NAME), the back key and the desktop's shortcut keys (Space or P pause,
// F fast-forward, N or Return the wave, S or Tab settings), scene changes behind the curtain and
// the press flash of panel buttons.
//
// The control buttons take taps on their own colliders; they must also be seen by one of the
// two ray cameras, or a tap on the settings button would also count as a tap on nothing.
// Scene-set values are filled before the behaviour wakes. Every object may be missing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scene_names.h"
#include "level/button_game_seams.h"
#include "level/button_game_services.h"
#include "level/button_game_time_scale.h"
#include "level/pause_owner.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

struct TextureUIButton {
    struct Default {
        std::shared_ptr<const Picture> buttonNewWaveOn, buttonPauseOn, buttonFaster1x, buttonSettingOn;
    };
    struct Clicked {
        std::shared_ptr<const Picture> buttonNewWaveOff, buttonPauseOff, buttonFaster2x, buttonSettingOff;
    };
    Default textureUIButtonDefault;
    Clicked textureUIButtonClicked;
};

class ButtonGame : public ComponentT<ButtonGame, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    static inline Handle<ButtonGame> instance;
    // The last wave was called with the wave button; read and cleared by the wave controller.
    static inline bool isClickWave = false;
    static constexpr float kCurtainSeconds = 1.68f;
    static constexpr float kFlashSeconds = 0.3f;
    static constexpr float kBackKeySeconds = 0.1f;
    // The collider a buy button gets when it is unlocked.
    static constexpr Vec2 kUnlockedColliderSize{0.68f, 0.86f};

    // --- Set in code.
    float timeScaleFaster = 1;
    bool isPause = true;  // true while the pause button has NOT paused the game
    bool isSetting = false;
    bool isPauseGameToAddHeart = false;
    int ClickWaveCount = 0;
    bool isBuyOnce = false;
    // The level money video, as the pause panel's get-money button starts it; the offer is spent
    // once its money is paid. False when none started (used already, level decided, none ready).
    bool StartMoneyVideo();
    double t1 = 0;  // earliest real time at which the back key is read again
    Color colorObjDefault = Color::White();
    Handle<GameObject> hitBuyFirecracker;

    // --- Scene-set values.
    Handle<GameObject> buttonPause, buttonFaster, buttonWave, buttonSetting;
    TextureUIButton textureUIButton;
    Handle<Camera> cameraButtonFirecracker1, cameraButtonFirecracker;
    std::vector<int> firecrackerPrice;                // positions 0..5
    std::vector<std::string> firecrackerObjectStart;  // template names, positions 0..7
    std::vector<Vec3> positionBuyFirecracker;         // positions 0..7
    Handle<GameObject> objectFirecrackerParent;
    std::vector<Handle<GameObject>> objectOpenBuyFirecracker;
    int mapUnlockFirecracker7 = 6;
    // The bomb and air-strike buttons (buy positions 6 and 7): their pictures, tinted by
    // availability, and their charge and count labels.
    Handle<SpriteRenderer> textureButtonBomb, textureButtonFly;
    Handle<TextRenderer> percentageFirecracker7, textNumberFC7, percentageFirecracker8;
    PutTimeScale putTimeScale;
    Color colorButtonEndGame = Color::White();
    // The screenshot button (shown while the game is paused or decided) and its white flash.
    Handle<GameObject> obj_BtnScreenShot, obj_WhenScreenShot, objWatchVideoWhenReplay, welcomeClose;
    Clip clipButton, clipButtonBuyFirecracker, clipNextWave, clipTakeScreenShot;
    ButtonGameSeams seams;
    OnlineServices services;

    void Awake() override;
    // The bomb and air-strike buttons start unavailable, in the level controller's tint.
    void Start() override;
    void Update() override;  // the tap router and the keyboard shortcuts
    // Going to the background, or a window losing the focus, pauses through the settings panel;
    // neither ever resumes.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // --- The shared pause.
    void PauseGame(const std::string& pauseType);
    const std::string& PauseOwnerType() const { return pause_.owner(); }
    void PauseGameVideoAddHeart();

    // --- The control buttons.
    void ButtonPause();
    void ButtonFaster();
    void ButtonWave();
    void ButtonSetting();
    void ButtonBack();
    void TextureButtonWaveOnOff(const std::string& type);
    // The first firecracker placed: the wave button calls the next wave from now on.
    void CallFly();

    void SetTimeScaleWhenPutObj(bool isCheckPutFinish);
    // "Menu" and "SceneOutro" load by name; anything else reloads the current scene.
    void LoadSceneMenu(const std::string& nameScene);
    // A placer from the template under objectFirecrackerParent; nullptr if it is unknown.
    GameObject* CreateObj(const std::string& templateName, Vec3 position);
    GameObject* GetParentFC() const { return objectFirecrackerParent.Get(); }
    void OffObjPictureWatchVideo();
    void StateButtonEndGame(GameObject& hit);
    // At the end of the frame: the shutter, the white flash, then the share.
    void StartScreenShot();
    // The buy buttons of objectOpenBuyFirecracker that `map` opens get their collider and lose
    // their lock (all their children); see BuyButtonUnlockMap.
    void UnlockBuyButtons(int map);

  private:
    bool LevelDecided() const;
    bool ShopOpen() const { return AskSeam(seams.isShopOpen); }
    bool TutorialHandOn() const;
    int StoredMap() const;
    void PlaySound(const Clip& clip) const;
    void SetPicture(const Handle<GameObject>& button, const std::shared_ptr<const Picture>& picture) const;
    void PauseForBackground();
    // A shortcut key presses its control button as a tap on it would: only while the button is
    // shown and takes taps.
    void PressShortcutKeys(const Input& input);
    void RouteTap(Vec2 screenPoint);
    GameObject* Hit(const Handle<Camera>& camera, Vec2 screenPoint) const;
    void BuyButton(int position);
    void BuyFirecracker(int position);
    void PanelButton(GameObject& hit);
    void OnlineButton(GameObject& hit, OnlineAction action);
    void NextMap(GameObject& hit);
    void RestartMission(GameObject& hit);
    void GetMoney(GameObject& hit);
    Task CurtainThenLoad(std::string nameScene);
    Task Flash(Handle<SpriteRenderer> picture);

    PauseOwner pause_;
    bool sceneLoadRequested_ = false;
};

// The first map on which the buy button at `position` (0-based) of the `buttons` unlockable ones
// is open: positions 0 and 1 are open as built (1); a later one opens on the map of its own
// number, the last one no earlier than `mapUnlockFirecracker7`.
int BuyButtonUnlockMap(int position, int buttons, int mapUnlockFirecracker7);

// The level controller's pause seam (GameController::seams.pauseGame): the current ButtonGame's
// PauseGame, or nothing when there is none.
std::function<void(const std::string& pauseType)> ButtonGamePauseSeam();

}  // namespace tf
