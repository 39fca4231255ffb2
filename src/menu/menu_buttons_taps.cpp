// The Menu's per-frame input: the Back key, presses on named buttons, the difficulty and bonus
// buttons, the map choice, the two pop-ups and the screenshot flash.
#include <charconv>
#include <cmath>

#include "gift/gift.h"
#include "menu/map_board.h"
#include "menu/menu_button_names.h"
#include "menu/menu_buttons.h"
#include "menu/set_animation_next_scene.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "play/mission_popup.h"
#include "presentation/screenshot_flash.h"
#include "presentation/shown.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"

namespace tf {

namespace {

// Cap on what counts as a map button's name; whether that map is open is a separate test against
// GameState::GetMapMax() in MapChoice.
constexpr int kLargestMapName = 999;

// A button's name read as a decimal number; 0 for a name that is not one.
int MapNumberOf(const std::string& name) {
    int value = 0;
    const char* end = name.data() + name.size();
    auto [rest, error] = std::from_chars(name.data(), end, value);
    // Both tests are needed: "12a" parses as 12 but stops before the end, and a number too large
    // for int sets the error, so each gives 0. A minus sign is accepted, so "-5" comes back as -5
    // and the caller's lower bound has to drop it.
    return error == std::errc() && rest == end ? value : 0;
}

bool IsShown(const Handle<GameObject>& object) {
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

bool AnimatorBool(const Handle<GameObject>& object, const char* name) {
    const GameObject* o = object.Get();
    const Animator* animator = o ? o->GetComponent<Animator>() : nullptr;
    return animator && animator->GetBool(name);
}

// The services are std::function members that may be left empty, and calling an empty one throws.
void Run(const std::function<void()>& call) {
    if (call) call();
}

}  // namespace

// A frame's input goes through fixed stages and stops at the first one that claims it: Back key,
// named buttons on the press, difficulty and bonus buttons on the release, then either the map
// choice or the quit pop-up's buttons.
void MenuButtons::Update() {
    // ReleaseLevelButton sets isSetSelectLevelMap, so from that tap on nothing here reacts until
    // the flag is cleared elsewhere.
    if (isLoadScene || GameData::isSetSelectLevelMap || (services.isCovered && services.isCovered())) return;
    if (GameState::GetMapMax() != 1)
        if (Gift* gift = Gift::instance.Get()) gift->DisplayTexTimeRemain();
    // Runs ahead of the pointer tests below, so Back works in frames without a press or release
    // and without a camera.
    BackKey();

    const Input* input = Input::Current();
    if (!input || !cameraView) return;
    const bool down = input->GetMouseButtonDown();
    const bool up = input->GetMouseButtonUp();
    if (!down && !up) return;
    const Vec2 screen = input->mousePosition();
    GameObject* hit = Hit(screen);
    if (!hit) {
        // A press that hits no collider flickers the mission text; a release there does nothing.
        if (down) CallMissionPopup("FlickerTextMission", [](MissionPopup& p) { p.FlickerTextMission(); });
        return;
    }
    // Taps are measured in world units, so kTapSlack is a distance on the board and not in screen
    // pixels.
    const Vec3 pointer = cameraView->ScreenToWorld(screen);
    if (down) {
        Run(services.checkInternet);
        // Stored before the named buttons are tried, so the release is measured against this press
        // even when one of them claims it.
        posClickDown = pointer;
        if (PressNamedButton(*hit)) return;
    }
    // A release far from its press was a drag of the board, and must not pick a difficulty or the
    // bonus map.
    if (up && !giftShown_ && Distance(pointer, posClickDown) < kTapSlack) {
        if (ReleaseLevelButton(*hit)) return;
        if (hit->name() == menu_names::kMapBonus) ChooseBonusMap();
    }
    if (!quitShown_ && !giftShown_) {
        MapChoice(*hit, down, up, pointer);
        return;
    }
    if (down) PopUpButton(*hit);
}

// Dereferences cameraView unchecked; Update returns early when there is no camera, and another
// caller has to do the same. Null means no physics or nothing under the point.
GameObject* MenuButtons::Hit(Vec2 screenPoint) const {
    Physics* physics = Physics::Current();
    Collider2D* collider = physics ? physics->Pick(*cameraView, screenPoint) : nullptr;
    return collider ? collider->gameObject() : nullptr;
}

void MenuButtons::BackKey() {
    const Input* input = Input::Current();
    const float now = static_cast<float>(gameObject()->world()->time().time());
    // t1 is the time up to which Back is ignored, so holding or bouncing the key does not flip the
    // pop-up each frame. While the gift panel is in, Back is ignored altogether.
    if (!input || now <= t1 || !input->GetBack() || giftShown_) return;
    t1 = now + kBackKeySeconds;
    // Drops a press that is waiting for its release, so it cannot end as a map choice once the
    // pop-up has come and gone.
    if (!quitShown_) isChooseMap = false;
    MoveQuitPopUp(!quitShown_);
}

// Returns true when the press is used up, which keeps Update from handing it on. A gift press
// while the quit pop-up is in is not claimed: it falls through to PopUpButton, which closes the
// pop-up.
bool MenuButtons::PressNamedButton(GameObject& hit) {
    const std::string& name = hit.name();
    if (name == MenuButtonNames::btnScreenShot) {
        ShareScreenshot();
    } else if (name == MenuButtonNames::btnInvite) {
        PressInvite();
    } else if (name == MenuButtonNames::btnGift && !quitShown_) {
        PressGift();
    } else if (name == MenuButtonNames::btnGiftNo) {
        MoveGiftPanel(false);
    } else if (name == MenuButtonNames::btnGiftYes) {
        // This one is recognised by identity, so its object's name plays no part.
        PressGiftYes();
    } else if (objIconQuarrelmoor == &hit) {
        OpenLink(linkQuarrelmoor);
    } else {
        return false;
    }
    return true;
}

void MenuButtons::PressInvite() {
    // An unset isConnected counts as offline and leads to the pop-up as well.
    if (!services.isConnected || !services.isConnected()) {
        CallMissionPopup("DisplayPobupInternet", [](MissionPopup& p) { p.DisplayInternetPopup(); });
        return;
    }
    // These callbacks may run long after the tap, when the Menu is gone. They hold a handle and
    // look it up again on each call, where a captured this would dangle.
    auto invite = [self = Handle<MenuButtons>(this)] {
        MenuButtons* menu = self.Get();
        if (!menu || !menu->services.inviteFriends) return;
        menu->services.inviteFriends([self] {
            if (MenuButtons* m = self.Get()) m->DisplayIconFriend();
        });
    };
    // Without a login the invitation becomes the login's callback; with no login service set, the
    // press has no effect.
    if (services.isSocialLoggedIn && services.isSocialLoggedIn())
        invite();
    else if (services.socialLogin)
        services.socialLogin(invite);
}

void MenuButtons::PressGift() {
    Gift* gift = Gift::instance.Get();
    if (!gift) return;
    gift->SetXGcoin(5);
    MoveGiftPanel(true);
    // Hides the three texts, then shows exactly one; waiting takes precedence over the two gift
    // texts. PressGiftYes reads the answer back from which text is active, so a new text needs a
    // case there too.
    SetShown(textGift, false);
    SetShown(textGiftEven, false);
    SetShown(textDecreaseTime, false);
    if (Gift::IsWaiting(gift->GetTimeRemain()))
        SetShown(textDecreaseTime, true);
    else if (CurrentPlay::xGcoin == 5)
        SetShown(textGift, true);
    else
        SetShown(textGiftEven, true);
}

void MenuButtons::PressGiftYes() {
    Gift* gift = Gift::instance.Get();
    // A visible gift text means the gift is ready, so its map is chosen at once. With the waiting
    // text, or no Gift, the Yes button offers the video, whose callback shortens the wait.
    if (gift && (IsShown(textGift) || IsShown(textGiftEven))) {
        ChooseMap(gift->StartGiftPlay());
        return;
    }
    if (services.showGiftVideo)
        services.showGiftVideo([self = Handle<MenuButtons>(this)] {
            if (MenuButtons* menu = self.Get()) menu->DecreaseTimeGift();
        });
}

// Counts from 1 so that 0 can mean "not a difficulty button".
int MenuButtons::LevelButtonIndex(const GameObject& hit) const {
    if (btnChooseLevelMap.objBtnNormal == &hit) return 1;
    if (btnChooseLevelMap.objBtnHard == &hit) return 2;
    if (btnChooseLevelMap.objBtnVeryHard == &hit) return 3;
    return 0;
}

// Choosing takes two taps: the first marks the button and remembers it in levelIndexChosen, the
// second on the same button opens that difficulty.
bool MenuButtons::ReleaseLevelButton(GameObject& hit) {
    const int index = LevelButtonIndex(hit);
    if (index == 0) return false;
    if (index == levelIndexChosen) {
        GameData::isSetSelectLevelMap = true;
        // The enum counts from 0, the index from 1: the Hard button has index 2 and is cast from
        // 1.
        LevelMap(static_cast<EnumLevelMap>(index - 1));
        return true;
    }
    levelIndexChosen = index;
    // The reset comes first, so it cannot overwrite the chosen picture set below.
    ResetSpriteBtnLevel();
    const BtnChooseLevelMap& b = btnChooseLevelMap;
    const BoardPicture& chosen =
        index == 1 ? b.spr_BtnChooseNormal : (index == 2 ? b.spr_BtnChooseHard : b.spr_BtnChooseVeryHard);
    if (auto* sprite = hit.GetComponent<SpriteRenderer>()) sprite->picture = chosen;
    return true;
}

void MenuButtons::ChooseBonusMap() {
    GameData::isBonus = false;
    // Set before ChooseMap, as MapChoice does with 1 for an ordinary map; the marker is moved to
    // the bonus button beforehand too.
    CurrentPlay::xGcoin = 2;
    if (GameObject* marker = target.Get()) {
        if (const MapBoard* board = MapBoard::instance.Get())
            if (const GameObject* bonus = board->objMapBonus.Get()) marker->SetPosition(bonus->position());
    }
    ChooseMap(GameData::GetMapBonusIndex());
}

// A press on the board only arms the choice; the release decides, and counts when the board is
// open and the pointer has hardly moved.
void MenuButtons::MapChoice(GameObject& hit, bool down, bool up, Vec3 pointer) {
    if (down) {
        if (hit.name() == menu_names::kPlay) {
            // With its collider off, Play cannot be hit again while the board slides in.
            if (auto* collider = hit.GetComponent<Collider2D>()) collider->SetEnabled(false);
            PlaySound(clipButton);
            SetAnimatorBool(SelectMap, "isSelectMap");
        } else {
            posMouseOld = pointer;
            isChooseMap = true;
        }
        return;
    }
    const SetAnimationNextScene* frame = SetAnimationNextScene::instance.Get();
    if (!up || !frame || !frame->isSelectMap || !isChooseMap) return;
    // Measured on each axis by itself and from posMouseOld, which is set only for presses that
    // reached this method.
    if (std::fabs(pointer.x - posMouseOld.x) >= kTapSlack ||
        std::fabs(pointer.y - posMouseOld.y) >= kTapSlack)
        return;
    const int map = MapNumberOf(hit.name());
    if (map < 1 || map > kLargestMapName) return;  // a tap beside the map buttons
    // Cleared before the lock test, so a tap on a locked map also uses up its press.
    isChooseMap = false;
    if (map > GameState::GetMapMax() || !AnimatorBool(SelectMap, "isSelectMap")) return;
    if (GameObject* marker = target.Get()) marker->SetPosition(hit.position());
    CurrentPlay::xGcoin = 1;
    ChooseMap(map);
}

// Whatever is not Yes or the more-games button closes the pop-up, the No button included.
void MenuButtons::PopUpButton(GameObject& hit) {
    if (hit.name() == menu_names::kQuitYes)
        Run(services.quit);
    else if (hit.name() == menu_names::kMoreGame)
        OpenLink(linkMoreGame);
    else
        MoveQuitPopUp(false);
}

void MenuButtons::OpenLink(const keys::StringKey& link) {
    if (services.openUrl) services.openUrl(ReadSetting(link));
}

// --- Pop-ups.

void MenuButtons::MoveQuitPopUp(bool in) {
    // Two slides running at once would pull the panel toward different goals, so the old one ends
    // first.
    corPopupQuit.Stop();
    // Compared before quitShown_ is overwritten; repeated calls with the same value restart the
    // slide but leave no trace line.
    if (in != quitShown_) TF_TRACE("panel", {"name", "quit"}, {"open", in});
    quitShown_ = in;
    corPopupQuit = StartCoroutine(MovePopUp(popup, in ? posAppearPopup : posEnablePopup, kQuitPopUpLerp));
}

void MenuButtons::MoveGiftPanel(bool in) {
    corPopupGift.Stop();
    if (in != giftShown_) TF_TRACE("panel", {"name", "gift"}, {"open", in});
    giftShown_ = in;
    corPopupGift = StartCoroutine(MovePopUp(boardGift, in ? posAppearPopup : posEnablePopup, kGiftPanelLerp));
}

// Each frame covers the same share of what is left: with a factor of 0.25 and 8 units to go, 6
// remain after one frame and 4.5 after two. The speed thus depends on the frame rate, and the
// handles are tested again each frame in case an object has gone.
Task MenuButtons::MovePopUp(Handle<GameObject> panel, Handle<GameObject> goal, float factor) {
    while (panel && goal) {
        const Vec3 at = panel->position();
        const Vec3 to = goal->position();
        // Shrinking steps only creep up on the goal, so the panel is set exactly on it once close
        // enough, which ends the loop.
        if (at.ApproxEquals(to)) {
            panel->SetPosition(to);
            break;
        }
        panel->SetPosition(Lerp(at, to, factor));
        co_await NextFrame();
    }
}

void MenuButtons::ShareScreenshot() {
    const Handle<MenuButtons> self(this);
    auto shutter = [self] {
        if (MenuButtons* menu = self.Get()) menu->PlaySound(menu->clipTakeScreenShot);
    };
    auto share = [self] {
        MenuButtons* menu = self.Get();
        if (!menu || !menu->services.shareScreenshot) return;
        menu->services.shareScreenshot([self] {
            if (MenuButtons* m = self.Get()) m->DisplayIconFriend();
        });
    };
    // Both steps are passed in as callbacks that look the Menu up again, so either one does
    // nothing if the Menu has gone by then.
    StartCoroutine(ScreenshotFlash(obj_WhenScreenShot, shutter, share));
}

}  // namespace tf
