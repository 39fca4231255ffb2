// ButtonGame's tap router: each frame, the touch read and sent by the hit object's name.
#include <map>

#include "content/scene_names.h"
#include "level/button_game.h"
#include "level/button_game_names.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "level/level_rules.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/text_renderer.h"
#include "presentation/screenshot_flash.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"
#include "sound/sound_manager.h"

namespace tf {

namespace {

// The table is built on the first call and shared afterwards. An online button is added by giving
// its name a row here; PanelButton needs no new branch.
const std::map<std::string, OnlineAction>& OnlineButtons() {
    static const std::map<std::string, OnlineAction> buttons{
        {ButtonEndGame::faceBook, OnlineAction::socialPage},
        {ButtonEndGame::inviteFace, OnlineAction::inviteFriends},
        {ButtonEndGame::shareFace, OnlineAction::shareLink},
        {ButtonEndGame::rate, OnlineAction::rateGame},
        {ButtonEndGame::moreGame, OnlineAction::moreGames},
        {ButtonEndGame::leaderBoard, OnlineAction::leaderBoard},
    };
    return buttons;
}

// Writes to the first label found on the button or below it; a button without a label is left as
// it is.
void SetButtonText(GameObject& hit, const std::string& text) {
    if (auto* label = hit.GetComponentInChildren<TextRenderer>()) label->text = text;
}

}  // namespace

// The checks run from the widest block to the narrowest, and each early return also skips the
// release handling at the end. A frame with two or more touches is dropped whole. isCovered is
// called untested, so whoever fills in the services must not leave it empty.
void ButtonGame::Update() {
    const Input* input = Input::Current();
    if (!input || input->touchCount() > 1 || isPauseGameToAddHeart || services.isCovered()) return;
    const bool press = input->GetMouseButtonDown();
    if (AskSeam(seams.isInformationShowing)) {
        // Runs in each frame the board is showing, pressed or not, and nothing else gets the input
        // meanwhile.
        RunSeam(seams.setOnOffObjNote);
        return;
    }
    if (AskSeam(seams.isTutorialItem6)) return;
    // With the shop open, the screenshot button is the only thing a tap can reach here; keys and
    // the back key are not read.
    if (ShopOpen()) {
        GameObject* hit = press ? Hit(cameraButtonFirecracker, input->mousePosition()) : nullptr;
        if (hit && hit == obj_BtnScreenShot.Get()) StartScreenShot();
        return;
    }
    // Holds back taps and keys on map 1 until the tutorial reaches its air-strike step. Replays of
    // the other maps are not held, whatever the tutorial reports.
    if (StoredMap() == 1 && AskSeam(seams.isTutorialRunning) && AskSeam(seams.isTutorialBeforeAirStrike))
        return;
    PressShortcutKeys(*input);
    const double now = gameObject()->world()->time().realtimeSinceStartup();
    // A back press accepted at 12.0 s moves t1 to 12.1 s, and the key is ignored up to that
    // moment. Real time is used, so the delay also passes while the game is paused.
    if (input->GetBack() && now > t1 && !AskSeam(seams.isInformationShowing)) {
        t1 = now + kBackKeySeconds;
        ButtonSetting();
    }
    // Once the level is decided, ButtonSetting refuses, so the back key leaves for the menu
    // instead. The screenshot button is switched on in every such frame that gets this far.
    if (LevelDecided()) {
        if (GameObject* shot = obj_BtnScreenShot.Get()) shot->SetActive(true);
        if (input->GetBack()) ButtonBack();
    }
    if (press) RouteTap(input->mousePosition());
    // A release that reaches this line tells putTimeScale that the placing is finished, whether or
    // not the press was on a placer.
    if (input->GetMouseButtonUp()) SetTimeScaleWhenPutObj(true);
}

GameObject* ButtonGame::Hit(const Handle<Camera>& camera, Vec2 screenPoint) const {
    const Camera* cam = camera.Get();
    Physics* physics = Physics::Current();
    // A camera that is missing or disabled sees nothing, so switching one off makes its buttons
    // untappable.
    if (!cam || !cam->IsActiveAndEnabled() || !physics) return nullptr;
    Collider2D* c = physics->Pick(*cam, screenPoint);
    return c ? c->gameObject() : nullptr;
}

void ButtonGame::RouteTap(Vec2 screenPoint) {
    RunSeam(seams.setOnTutorialButtonSetting);
    RunSeam(seams.checkInternet);
    // The buy camera is asked first and its hit uses up the tap, even when the name is not a buy
    // button's. Only a miss passes the tap on to the panel camera.
    if (GameObject* hit = Hit(cameraButtonFirecracker1, screenPoint)) {
        hitBuyFirecracker = hit;
        if (auto k = BuyPosition(hit->name())) BuyButton(*k);
        return;
    }
    if (GameObject* hit = Hit(cameraButtonFirecracker, screenPoint)) {
        hitBuyFirecracker = hit;
        PanelButton(*hit);
        return;
    }
    // A tap that hits nothing under either camera closes the open settings panel. The isSetting
    // test matters because ButtonSetting toggles and would otherwise open it.
    if (!ShopOpen() && isSetting) ButtonSetting();
}

void ButtonGame::StartScreenShot() {
    // Both callbacks may run after this object is gone, so they hold a handle and look it up each
    // time.
    const Handle<ButtonGame> self(this);
    auto shutter = [self] {
        if (ButtonGame* b = self.Get()) b->PlaySound(b->clipTakeScreenShot);
    };
    auto share = [self] {
        if (ButtonGame* b = self.Get()) b->services.shareScreenshot();
    };
    StartCoroutine(ScreenshotFlash(obj_WhenScreenShot, shutter, share));
}

// --- Buy buttons.

void ButtonGame::BuyButton(int position) {
    constexpr int kBomb = 6, kFly = 7, kSlow = 1;
    if (position == kBomb) {
        if (AskSeam(seams.isBombCharged))
            CreateObj(firecrackerObjectStart.at(kBomb), positionBuyFirecracker.at(kBomb));
    } else if (position == kFly) {
        if (LevelDecided()) return;
        // The click sounds even when the strike is not charged; only the placer depends on the
        // charge.
        PlaySound(clipButtonBuyFirecracker);
        if (AskSeam(seams.isFlyCharged))
            CreateObj(firecrackerObjectStart.at(kFly), positionBuyFirecracker.at(kFly));
    } else if (position != kSlow || StoredMap() != 1 || !TutorialHandOn()) {
        BuyFirecracker(position);
    }
}

void ButtonGame::BuyFirecracker(int position) {
    const auto k = static_cast<size_t>(position);
    const GameController* gc = GameController::instance.Get();
    // Lists of unequal length are tolerated: a position missing from one of them is not for sale.
    // With a price of 50, 50 in money is enough and 49 is not. The price is only compared here,
    // not taken.
    if (LevelDecided() || !gc || k >= firecrackerPrice.size() || k >= firecrackerObjectStart.size() ||
        k >= positionBuyFirecracker.size() || gc->GetMoney() < firecrackerPrice[k])
        return;
    CreateObj(firecrackerObjectStart[k], positionBuyFirecracker[k]);
    PlaySound(clipButtonBuyFirecracker);
}

// --- Panel buttons.

void ButtonGame::PanelButton(GameObject& hit) {
    const std::string& name = hit.name();
    SoundManager* sound = SoundManager::instance.Get();
    if (name == ButtonEndGame::soundNormal || name == ButtonEndGame::soundtrack) {
        const bool effects = name == ButtonEndGame::soundNormal;
        // The switch is made first and its result gives the label, for example "Sound On" or
        // "Music Off". Without a sound manager the label reads Off.
        const bool on = sound && (effects ? sound->ControlSoundNormal() : sound->ControlSoundTrack());
        SetButtonText(hit, std::string(effects ? "Sound" : "Music") + (on ? " On" : " Off"));
        PlaySound(clipButton);
        StateButtonEndGame(hit);
    } else if (name == ButtonEndGame::showInformation) {
        PlaySound(clipButton);
        StateButtonEndGame(hit);
        RunSeam(seams.showBoardInformation);
    } else if (name == ButtonEndGame::back) {
        // The load waits 1.68 s behind the curtain, so the 0.3 s flash started after it still has
        // time to finish.
        ButtonBack();
        StateButtonEndGame(hit);
    } else if (name == ButtonEndGame::nextMap) {
        NextMap(hit);
    } else if (name == ButtonEndGame::restartMission) {
        RestartMission(hit);
    } else if (auto online = OnlineButtons().find(name); online != OnlineButtons().end()) {
        OnlineButton(hit, online->second);
    } else if (&hit == obj_BtnScreenShot.Get()) {
        PlaySound(clipButton);
        StateButtonEndGame(hit);
        StartScreenShot();
    } else if (name == ButtonEndGame::getMoney) {
        GetMoney(hit);
    } else if (name == ButtonEndGame::ButtonShop) {
        // A tap while the shop panel is away from its closed position is dropped, so opening
        // cannot start halfway through a slide.
        if (AskSeam(seams.isShopAtClosedPosition)) RunSeam(seams.openShop);
    }
}

void ButtonGame::OnlineButton(GameObject& hit, OnlineAction action) {
    PlaySound(clipButton);
    StateButtonEndGame(hit);
    // The result is ignored: the button clicks and flashes whether or not the service could act.
    services.request(action);
}

void ButtonGame::NextMap(GameObject& hit) {
    const int map = StoredMap();
    // On the highest map reached there is nothing further to open, so the button only flashes,
    // without a sound or a load.
    if (map < GameState::GetMapMax()) {
        PlaySound(clipButton);
        const GameController* gc = GameController::instance.Get();
        const int templates = gc ? static_cast<int>(gc->objectMap.size()) : 0;
        // The last template is the bonus map only in a full set of maps; with fewer, the last
        // one is a regular map that "Next Map" must reach.
        if (map < LastRegularMap(templates)) WriteSetting(keys::Map(), map + 1);
        LoadSceneMenu(kPlayScene);
    }
    StateButtonEndGame(hit);
}

void ButtonGame::RestartMission(GameObject& hit) {
    // May run long after the tap, when a video ends, so both the controls and the button are held
    // by handles and checked again.
    auto restart = [self = Handle<ButtonGame>(this), target = Handle<GameObject>(&hit)] {
        ButtonGame* b = self.Get();
        if (!b) return;
        b->PlaySound(b->clipButton);
        b->LoadSceneMenu(kPlayScene);
        if (GameObject* h = target.Get()) b->StateButtonEndGame(*h);
    };
    // With xGcoin at 1 the restart is immediate. Otherwise it happens only once the video is
    // delivered, and with no video ready the tap has no effect.
    if (CurrentPlay::xGcoin == 1)
        restart();
    else if (services.isGiftVideoReady())
        services.showVideo(LevelVideo::giftReplay, restart);
}

// The offer is spent when its money is paid, not when its video starts: a video skipped or
// failed leaves it for another try.
void ButtonGame::GetMoney(GameObject& hit) {
    if (LevelDecided() || isBuyOnce || !services.isRewardedVideoReady()) return;
    StateButtonEndGame(hit);
    StartMoneyVideo();
    // Told once the video is open: the hints' own request for it then starts nothing more.
    if (seams.setVideoHintState) seams.setVideoHintState("clickGetMoney");
}

bool ButtonGame::StartMoneyVideo() {
    if (LevelDecided() || isBuyOnce || !services.showVideo) return false;
    return services.showVideo(LevelVideo::levelMoney, [self = Handle<ButtonGame>(this)] {
        ButtonGame* b = self.Get();
        // If two videos were started before either was delivered, only the first delivery counts.
        if (!b || b->isBuyOnce) return;
        b->isBuyOnce = true;
        RunSeam(b->seams.heartsTextNormalColour);
    });
}

}  // namespace tf
