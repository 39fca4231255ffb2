/*
 * Turns presses on the Play scene's control buttons into pauses, speed changes, wave calls and
 * scene changes. Awake attaches click handlers that lead to the Button... methods, and the
 * shortcut keys go through those same handlers. The pause and settings buttons both end in
 * PauseGame, where pause_ answers whether the game became paused, resumed or stayed as it was, and
 * that answer drives the screenshot button and the looping sounds. The flags isPause, isSetting
 * and isPauseGameToAddHeart are shared by these methods, which use them to refuse a press that
 * would clash with a pause already held. Scene changes go through LoadSceneMenu, which accepts one
 * request and loads from a coroutine once the curtain has had its time.
 */
#include "level/button_game.h"

#include <algorithm>

#include "level/button_game_click.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "level/pause_type.h"
#include "level/wave_controller_base.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "presentation/shown.h"
#include "progress/settings_access.h"
#include "sound/sound_manager.h"

namespace tf {

void ButtonGame::Awake() {
    ClaimInstance(instance, this);
    isBuyOnce = false;
    // The scale lives in the world's time, not in this object, so it is set here rather than
    // inherited from whatever ran before, such as a paused scene.
    gameObject()->world()->time().SetTimeScale(1);
    // The same test as in RestartMission: with xGcoin at 1 a replay needs no video, so the video
    // mark is hidden.
    SetShown(objWatchVideoWhenReplay, CurrentPlay::xGcoin != 1);
    UnlockBuyButtons(StoredMap());
    // Pairs the address of each button's handle with the method its press runs, so a new control
    // button needs only one more row.
    const std::pair<Handle<GameObject>*, void (ButtonGame::*)()> handlers[] = {
        {&buttonPause, &ButtonGame::ButtonPause},
        {&buttonFaster, &ButtonGame::ButtonFaster},
        {&buttonWave, &ButtonGame::ButtonWave},
        {&buttonSetting, &ButtonGame::ButtonSetting},
    };
    for (auto [button, handler] : handlers) {
        GameObject* o = button->Get();
        if (!o) continue;
        // A handler component that is already there is reused, so a press has one onClick to run.
        auto* click = o->GetComponent<ButtonGameClick>();
        if (!click) click = o->AddComponent<ButtonGameClick>();
        // Copied into its own name: Clang 14 cannot capture a structured binding.
        click->onClick = [self = Handle<ButtonGame>(this), method = handler] {
            if (ButtonGame* b = self.Get()) (b->*method)();
        };
    }
}

void ButtonGame::Start() {
    const GameController* gc = GameController::instance.Get();
    // Without a level controller the tint falls back to white. Alpha is forced to 1, so the
    // controller's colour cannot make the buttons see-through.
    const Color unavailable = (gc ? gc->colorButtonFireNotMoney : Color::White()).WithAlpha(1);
    for (const Handle<SpriteRenderer>& picture : {textureButtonBomb, textureButtonFly})
        if (SpriteRenderer* p = picture.Get()) p->color = unavailable;
}

void ButtonGame::OnApplicationPause(bool paused) {
    if (paused) PauseForBackground();
}

void ButtonGame::OnApplicationFocus(bool focused) {
    if (!focused) PauseForBackground();
}

void ButtonGame::PauseForBackground() {
    // ButtonSetting toggles, so without this test a second loss of focus would close the panel and
    // resume the game. It may still refuse, for instance when the pause button already holds the
    // game.
    if (!isSetting) ButtonSetting();
}

// --- The shared pause.

void ButtonGame::PauseGame(const std::string& pauseType) {
    // The owner object decides what the request does. A request that changes nothing is neither
    // traced nor allowed to touch the screenshot button.
    const PauseOwner::Change change = pause_.PauseGame(pauseType, gameObject()->world()->time());
    if (change != PauseOwner::Change::none)
        TF_TRACE("pause", {"type", pauseType}, {"paused", change == PauseOwner::Change::paused});
    switch (change) {
        case PauseOwner::Change::paused:
            SetShown(obj_BtnScreenShot, true);
            // Only the pause stops the looping sounds; the resumed branch does not start them
            // again.
            if (SoundManager* s = SoundManager::instance.Get()) s->StopAllSoundLoop();
            break;
        case PauseOwner::Change::resumed:
            SetShown(obj_BtnScreenShot, false);
            break;
        case PauseOwner::Change::none:
            break;
    }
}

// Called once to pause and once more to resume, with the same type string both times so that
// pause_ sees one owner. While the flag is set, Update reads no input and the pause and settings
// buttons refuse.
void ButtonGame::PauseGameVideoAddHeart() {
    if (isSetting) return;
    isPauseGameToAddHeart = !isPauseGameToAddHeart;
    PauseGame("PauseWathVideoToAddHeart");
}

// --- The control buttons.

bool ButtonGame::LevelDecided() const {
    // A static flag, so the answer does not need a living GameController.
    return GameController::isEndGame;
}

bool ButtonGame::TutorialHandOn() const {
    const GameController* gc = GameController::instance.Get();
    // The flag is stored negated: the hand is on while isOffHand is false. Without a controller
    // there is no hand, and nothing is blocked by it.
    return gc && !gc->isOffHand;
}

int ButtonGame::StoredMap() const {
    return ReadSetting(keys::Map());
}

void ButtonGame::PlaySound(const Clip& clip) const {
    if (SoundManager* s = SoundManager::instance.Get(); s && clip) s->PlaySingle(clip);
}

void ButtonGame::SetPicture(const Handle<GameObject>& button,
                            const std::shared_ptr<const Picture>& picture) const {
    if (GameObject* o = button.Get())
        if (auto* sprite = o->GetComponent<SpriteRenderer>()) sprite->picture = picture;
}

// The new state comes from the time scale, not from the old flag. With time running, isPause
// becomes false, which here means that the button has paused the game, and the Off picture is
// shown; with time stopped it becomes true again.
void ButtonGame::ButtonPause() {
    if (ShopOpen() || LevelDecided() || isPauseGameToAddHeart) return;
    PlaySound(clipButton);
    isPause = !IsRunning(gameObject()->world()->time().timeScale());
    SetPicture(buttonPause, isPause ? textureUIButton.textureUIButtonDefault.buttonPauseOn
                                    : textureUIButton.textureUIButtonClicked.buttonPauseOff);
    PauseGame(PauseType::buttonPause);
}

// Works only while the pause button is not holding the game and the wave controller's
// isTestTimeScale is set.
void ButtonGame::ButtonFaster() {
    const auto* waves = WaveControllerBase::instance.Get();
    if (ShopOpen() || LevelDecided() || !isPause || !waves || !waves->isTestTimeScale) return;
    PlaySound(clipButton);
    GameTime& time = gameObject()->world()->time();
    // Time can be stopped by another owner while isPause is still true, as the settings panel
    // does. The press then clicks but leaves the speed alone, since setting a scale here would end
    // that pause.
    if (!IsRunning(time.timeScale())) return;
    timeScaleFaster = NextFasterScale(timeScaleFaster);
    SetPicture(buttonFaster, timeScaleFaster == 2 ? textureUIButton.textureUIButtonClicked.buttonFaster2x
                                                  : textureUIButton.textureUIButtonDefault.buttonFaster1x);
    time.SetTimeScale(timeScaleFaster);
    TF_TRACE("speed", {"scale", timeScaleFaster});
}

void ButtonGame::ButtonWave() {
    if (ShopOpen() || LevelDecided()) return;
    isClickWave = true;
    PlaySound(clipNextWave);
    // The first press starts the recharges and wave 0; later presses ask the level controller for
    // the next wave. If CallFly came first, the count is already 1, so even the first press takes
    // the second branch.
    if (ClickWaveCount == 0) {
        RunSeam(seams.callFirecrackerFly);
        if (WaveControllerBase* waves = WaveControllerBase::instance.Get()) waves->CallWave(0);
    } else if (GameController* gc = GameController::instance.Get()) {
        gc->CallNextWave();
    }
    ++ClickWaveCount;
    // Each accepted press switches the button off, so another wave cannot be called until
    // something passes "On".
    TextureButtonWaveOnOff("Off");
}

void ButtonGame::CallFly() {
    // Only the first call before any wave press counts, so the recharges are not started twice.
    if (ClickWaveCount != 0) return;
    ClickWaveCount = 1;
    RunSeam(seams.callFirecrackerFly);
}

void ButtonGame::ButtonSetting() {
    // The first-map tutorial blocks the panel only while map 1 is stored. The !isPause test
    // refuses while the pause button holds the game, so the two pauses do not overlap.
    if (isPauseGameToAddHeart || AskSeam(seams.isInformationShowing) || ShopOpen() ||
        AskSeam(seams.isTutorialItem6) || (StoredMap() == 1 && AskSeam(seams.isTutorialRunning)) ||
        LevelDecided() || !isPause || TutorialHandOn())
        return;
    // Flipped before the seam and PauseGame run, so code they reach already sees the new panel
    // state.
    isSetting = !isSetting;
    SetPicture(buttonSetting, isSetting ? textureUIButton.textureUIButtonClicked.buttonSettingOff
                                        : textureUIButton.textureUIButtonDefault.buttonSettingOn);
    PlaySound(clipButton);
    RunSeam(seams.pauseGameToSetting);
    PauseGame(PauseType::buttonSetting);
}

void ButtonGame::TextureButtonWaveOnOff(const std::string& type) {
    // Only the exact text "On" switches the button on; any other text switches it off.
    const bool on = type == "On";
    SetPicture(buttonWave, on ? textureUIButton.textureUIButtonDefault.buttonNewWaveOn
                              : textureUIButton.textureUIButtonClicked.buttonNewWaveOff);
    // Without an enabled collider the shortcut keys refuse the button as well, because they check
    // it before pressing.
    if (GameObject* o = buttonWave.Get())
        if (auto* c = o->GetComponent<Collider2D>()) c->SetEnabled(on);
}

void ButtonGame::ButtonBack() {
    PlaySound(clipButton);
    GameData::isBackFromGamePlay = true;
    // Leaving through the open settings panel of an undecided level counts as leaving the map
    // unfinished. A failure in that pop-up is only logged, so the player still gets to the menu.
    if (isSetting && !LevelDecided()) {
        try {
            RunSeam(seams.setStarMissionLeft);
        } catch (const std::exception& e) {
            log::Warning(std::string("ButtonGame.ButtonBack: the mission pop-up failed: ") + e.what());
        }
    }
    LoadSceneMenu(kMenuScene);
}

void ButtonGame::SetTimeScaleWhenPutObj(bool isCheckPutFinish) {
    putTimeScale.SetTimeScaleWhenPutObj(isCheckPutFinish, gameObject()->world()->time());
}

// --- Scenes, placers and panels.

void ButtonGame::LoadSceneMenu(const std::string& nameScene) {
    const GameObject* curtain = welcomeClose.Get();
    // A second request, or one made while the curtain is already up, starts no other load. It
    // still sets the time scale to 1.
    if (sceneLoadRequested_ || (curtain && curtain->activeSelf())) {
        gameObject()->world()->time().SetTimeScale(1);
        return;
    }
    sceneLoadRequested_ = true;
    SetShown(welcomeClose, true);
    StartCoroutine(CurtainThenLoad(nameScene));
}

// The name is taken by value because the coroutine outlives the caller's string. The wait is in
// real seconds, so it also ends when the game is paused at scale 0.
Task ButtonGame::CurtainThenLoad(std::string nameScene) {
    co_await WaitRealSeconds(kCurtainSeconds);
    World& world = *gameObject()->world();
    if (nameScene == kMenuScene || nameScene == kOutroScene)
        world.LoadScene(nameScene);
    else
        world.ReloadScene();
    world.time().SetTimeScale(1);
}

GameObject* ButtonGame::CreateObj(const std::string& templateName, Vec3 position) {
    World& world = *gameObject()->world();
    const GameObject* source = world.Template(templateName);
    if (!source) return nullptr;
    GameObject* made = world.Instantiate(*source, position, objectFirecrackerParent.Get());
    // The hook runs before the caller gets the object, so a bomb or air-strike carrier has its
    // completion calls by then.
    if (seams.hookPlacer) seams.hookPlacer(*made);
    return made;
}

void ButtonGame::OffObjPictureWatchVideo() {
    SetShown(objWatchVideoWhenReplay, false);
}

void ButtonGame::StateButtonEndGame(GameObject& hit) {
    // The picture to tint is expected on the first child; a button without one simply does not
    // flash.
    GameObject* child = hit.GetChild(0);
    auto* picture = child ? child->GetComponent<SpriteRenderer>() : nullptr;
    if (!picture) return;
    picture->color = colorButtonEndGame;
    StartCoroutine(Flash(picture));
}

// Holds a handle because the button may be gone after the wait. The colour goes back to
// colorObjDefault, not to the one it had before the press.
Task ButtonGame::Flash(Handle<SpriteRenderer> picture) {
    co_await WaitRealSeconds(kFlashSeconds);
    if (SpriteRenderer* p = picture.Get()) p->color = colorObjDefault;
}

// With 8 buttons and mapUnlockFirecracker7 at 6, position 2 opens on map 2 and position 7 on
// max(7, 6) = 7. With 6 buttons, the last position, 5, opens on max(5, 6) = 6.
int BuyButtonUnlockMap(int position, int buttons, int mapUnlockFirecracker7) {
    constexpr int kOpenAsBuilt = 2;
    if (position < kOpenAsBuilt) return 1;
    return position == buttons - 1 ? std::max(position, mapUnlockFirecracker7) : position;
}

void ButtonGame::UnlockBuyButtons(int map) {
    const int n = static_cast<int>(objectOpenBuyFirecracker.size());
    // Starts at 2 because positions 0 and 1 are open as built and need neither a collider nor a
    // lock removed.
    for (int p = 2; p < n; ++p) {
        GameObject* button = objectOpenBuyFirecracker[static_cast<size_t>(p)].Get();
        if (!button || map < BuyButtonUnlockMap(p, n, mapUnlockFirecracker7)) continue;
        button->AddComponent<BoxCollider2D>()->size = kUnlockedColliderSize;
        for (const auto& child : button->children()) button->world()->Destroy(child.get());
    }
}

std::function<void(const std::string&)> ButtonGamePauseSeam() {
    // The instance is looked up at each call, so a stored copy of this function follows a scene
    // change to the new ButtonGame.
    return [](const std::string& pauseType) {
        if (ButtonGame* b = ButtonGame::instance.Get()) b->PauseGame(pauseType);
    };
}

}  // namespace tf
