/*
 * Turns taps and presses into selection, menu updates and actions on one firecracker. A tap passes
 * the guards of TapSelect() and reaches Select(), which sets isChosed on the firecracker and
 * starts the coroutine that feeds the menu. While isChosed is set, ChooseFeature() tries each new
 * press on the button camera first and on the play field second. The menu is a single shared
 * object, so deselecting and closing it are separate steps: StopUpdateParameter() leaves it open,
 * StopParameterUpdateTutorial() closes it too. Awake() must have found the firecracker before a
 * tap or a press can act on it.
 */
#include "firecrackers/fire_creacker_selection.h"

#include <algorithm>

#include "firecrackers/menu_button_parameter.h"
#include "firecrackers/selection_seams.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "sound/sound_manager.h"

namespace tf {

namespace {

constexpr const char* kButtonSell = "ButtonSell";
constexpr const char* kButtonUpgrade = "ButtonUpgrade";
constexpr const char* kButtonHellFire = "ButtonHellFire";
constexpr const char* kButtonTargetNearest = "ButtonTargetNearest";
constexpr const char* kButtonTargetStrong = "ButtonTargetStrong";
constexpr const char* kButtonTargetWeakest = "ButtonTargetWeakest";

const SelectionSeams& Seams() {
    return SelectionSeams::Current();
}

bool TutoItem6() {
    const GameController* level = GameController::instan.Get();
    return level && level->isTutoItem6;
}

bool OnMap1() {
    const GameController* level = GameController::instan.Get();
    return level && level->mapIndex == 1;
}

void UpgreadeTutorial(const char* typeTutorial) {
    if (OnMap1() && Seams().upgreadeTutorial) Seams().upgreadeTutorial(typeTutorial);
}

// The settings panel, the shop or the information board is open.
bool PanelOpen() {
    const ButtonGame* controls = ButtonGame::instan.Get();
    return (controls && controls->isSetting) || Ask(Seams().isShopOn) || Ask(Seams().isBoardShown);
}

// Gives nullptr when the camera, the physics or a hit is missing, so callers treat all three as a
// press on nothing.
GameObject* PickWith(const Handle<Camera>& camera, Vec2 screenPoint) {
    const Camera* cam = camera.Get();
    Physics* physics = Physics::Current();
    Collider2D* hit = cam && physics ? physics->Pick(*cam, screenPoint) : nullptr;
    return hit ? hit->attachedObject() : nullptr;
}

void Play(const ParentFireCreacker::Clip& clip) {
    if (SoundManager* sound = SoundManager::instan.Get(); sound && clip) sound->PlaySingle(clip);
}

MenuButtonParameter* Menu() {
    return MenuButtonParameter::instan.Get();
}

// Copies the firecracker's present state into a plain value for the menu. levelIndex must be a
// valid index into damagePerLevel, as it is used without a check.
FireCrackerMenuFigures FiguresOf(const ParentFireCreacker& fc) {
    const size_t level = static_cast<size_t>(fc.levelIndex);
    FireCrackerMenuFigures f;
    f.nFireCracker = fc.name;
    f.nTarget = fc.nameTargetOldRotate;
    f.pSell = fc.priceSell;
    f.mUpgrate = fc.moneyUpLevel;
    f.isUpgrate = fc.isUpleveling;
    f.pHellFire = fc.hellFire;
    f.isHellFire = fc.isHellFiring;
    f.level = fc.levelIndex;
    f.damage = fc.damagePerLevel[level];
    // The next level's damage, held at the last entry: with three entries and level 2, min(3, 2)
    // gives 2, so damageUp equals damage.
    f.damageUp = fc.damagePerLevel[std::min(level + 1, fc.damagePerLevel.size() - 1)];
    f.multilDamageHellfire = fc.multiDamageHellfire;
    f.hellfirePecent = fc.holdHellfire;
    f.timeHoldHellfire = fc.timeHoldHellfire;
    f.textHellfire = fc.texFiedItem6;
    return f;
}

}  // namespace

void FireCreackerSelection::Awake() {
    fc_ = gameObject()->GetComponent<ParentFireCreacker>();
    if (!fc_) {
        log::Error("FireCreackerSelection on " + gameObject()->name() + ": no firecracker beside it");
        return;
    }
    // Links back, so the firecracker can reach this behaviour just as fc_ reaches the firecracker.
    // Without a firecracker fc_ stays empty and the handlers that need it return early.
    fc_->selection = this;
}

void FireCreackerSelection::OnPointerDown() {
    TapSelect();
    if (const ParentFireCreacker* fc = fc_.Get()) GameData::indexChooseFC = fc->indexFC;
}

void FireCreackerSelection::TapSelect() {
    const Input* input = Input::Current();
    const ButtonGame* controls = ButtonGame::instan.Get();
    // More than one touch is not taken as a tap. A missing input or ButtonGame does not block the
    // selection by itself.
    if ((input && input->touchCount() > 1) || (controls && controls->isPauseGameToAddHeart) ||
        Ask(Seams().isTutorial) || Ask(Seams().isShopOn) || Ask(Seams().isBoardShown))
        return;
    ParentFireCreacker* fc = fc_.Get();
    if (!fc) return;
    // While isTutoItem6 is set, only a firecracker that carriesItem6 confirms can be selected; if
    // that hook is not set, none can.
    if (TutoItem6()) {
        if (!Seams().carriesItem6 || !Seams().carriesItem6(*gameObject())) return;
        fc->ChooseItem6();
    }
    Select();
}

void FireCreackerSelection::ClickTutorial() {
    Select();
}

void FireCreackerSelection::Select() {
    ParentFireCreacker* fc = fc_.Get();
    if (!fc) return;
    fc->isChosed = true;
    // The running refresh is stopped first, so tapping a firecracker that is already selected does
    // not leave two loops filling the menu.
    cor_UpdateParameter.Stop();
    cor_UpdateParameter = StartCoroutine(UpdateParameter());
    fc->OnOffSphereFire(true);
}

Task FireCreackerSelection::UpdateParameter() {
    // The loop has no exit of its own and runs until the coroutine is stopped. Both objects are
    // looked up again on each pass, so one that is gone just skips that refresh.
    for (;;) {
        const ParentFireCreacker* fc = fc_.Get();
        MenuButtonParameter* menu = Menu();
        if (fc && menu) menu->ParameterFireCracker(FiguresOf(*fc));
        co_await WaitSeconds(kRefreshSeconds);
    }
}

// Clears the selection, the range ring and the refresh but leaves the menu as it is, so another
// firecracker can take it over.
void FireCreackerSelection::StopUpdateParameter() {
    if (ParentFireCreacker* fc = fc_.Get()) {
        fc->isChosed = false;
        fc->OnOffSphereFire(false);
    }
    cor_UpdateParameter.Stop();
}

void FireCreackerSelection::CloseMenu() {
    if (MenuButtonParameter* menu = Menu()) menu->OnOffMenuButton(false);
}

void FireCreackerSelection::StopParameterUpdateTutorial() {
    StopUpdateParameter();
    CloseMenu();
}

void FireCreackerSelection::ChooseFeature() {
    // Tested before isChosed, so an open panel deselects the firecracker and closes the menu
    // without any press.
    if (PanelOpen()) {
        StopParameterUpdateTutorial();
        return;
    }
    const ParentFireCreacker* fc = fc_.Get();
    const Input* input = Input::Current();
    if (!fc || !fc->isChosed || !input || !input->GetMouseButtonDown()) return;
    // The button camera goes first: a press that hits a collider there is never passed on to the
    // field behind it, even if its name matches no action.
    if (GameObject* hit = PickWith(fc->cameraButton, input->mousePosition()))
        MenuButton(*hit);
    else
        FieldClick(input->mousePosition());
}

void FireCreackerSelection::MenuButton(GameObject& hit) {
    // Dereferenced without a test because ChooseFeature() has already checked fc_ before calling
    // this.
    ParentFireCreacker& fc = *fc_;
    const MenuButtonParameter* menu = Menu();
    const bool moving = menu && menu->IsMenuMoving(fc.epsilon);
    const std::string& name = hit.name();
    if (name == kButtonSell) {
        if (!moving && !TutoItem6()) SellFireCreaker();
    } else if (name == kButtonUpgrade) {
        if (!moving) UpgreadeFireCeraker();
    } else if (name == kButtonHellFire) {
        if (moving) return;
        // Runs before the charge is checked, so it is called even when ChoseHellFire() then
        // refuses.
        fc.WhenClickFireItem6();
        ChoseHellFire();
    } else if (name == kButtonTargetNearest) {
        ChoseTargetNearest();
    } else if (name == kButtonTargetStrong) {
        ChoseTargetStrongest();
    } else if (name == kButtonTargetWeakest) {
        ChoseTargetWeakest();
    }
}

void FireCreackerSelection::FieldClick(Vec2 screenPoint) {
    if (Ask(Seams().isTutorial) || TutoItem6()) return;
    GameObject* hit = PickWith(fc_->cameraZommMove, screenPoint);
    // A press on this firecracker itself keeps it selected; the tap handler deals with that press.
    if (hit == gameObject()) return;
    if (!hit || hit->name() == "item8_Pedestal" || hit->name() == "Item7") {
        StopParameterUpdateTutorial();
        return;
    }
    log::Info("Stop parameter");
    // Something else was hit, possibly another firecracker: this one gives up the selection but
    // the menu stays open, so that the other can refill it.
    StopUpdateParameter();
}

void FireCreackerSelection::SellFireCreaker() {
    if (!fc_ || Ask(Seams().isTutorial)) return;
    ParentFireCreacker& fc = *fc_;
    // fc is still used for the sound and the deselection below, so Sell() must leave the object
    // alive until this method returns.
    fc.Sell();
    Play(fc.clipButtonSell);
    StopParameterUpdateTutorial();
}

void FireCreackerSelection::UpgreadeFireCeraker() {
    if (!fc_) return;
    ParentFireCreacker& fc = *fc_;
    if (Ask(Seams().isTutorialHellFireTarget) || fc.isHellFiring) return;
    // The firecracker is deselected and the menu closed before UpLevel(), so the refresh does not
    // go on showing figures from before the upgrade.
    StopParameterUpdateTutorial();
    if (const MenuButtonParameter* menu = Menu()) menu->PateColorTextNormal(menu->textUpgrade);
    UpgreadeTutorial("Updated");
    fc.UpLevel();
}

void FireCreackerSelection::ChoseHellFire() {
    if (!fc_) return;
    ParentFireCreacker& fc = *fc_;
    // A shot needs a full charge: 99 is refused, 100 fires. A hellfire already running is not
    // restarted.
    if (fc.hellFire < 100 || fc.isHellFiring) return;
    if (GameObject* ready = fc.objHellfire.Get()) ready->SetActive(false);
    Play(fc.clipHellFire);
    fc.HellFire();
    UpgreadeTutorial("Hellfired");
    if (const MenuButtonParameter* menu = Menu()) menu->PateColorTextNormal(menu->textHellFire);
}

// Shared body of the three target modes. The member pointers pick which clip of the firecracker is
// played and which text of the menu is coloured.
void FireCreackerSelection::ChoseTarget(const char* mode, ParentFireCreacker::Clip ParentFireCreacker::*clip,
                                        Handle<TextRenderer> MenuButtonParameter::*text) {
    if (!fc_) return;
    ParentFireCreacker& fc = *fc_;
    fc.nameTargetOldRotate = mode;
    Play(fc.*clip);
    if (const MenuButtonParameter* menu = Menu()) PateColorTarget(menu->*text);
    // The current target was picked under the old mode; clearing it makes the targeting choose
    // again under the new one.
    fc.targetToFire = nullptr;
}

void FireCreackerSelection::ChoseTargetNearest() {
    ChoseTarget("TargetNearest", &ParentFireCreacker::clipButtonTargetNearest,
                &MenuButtonParameter::textTargetNearest);
}

void FireCreackerSelection::ChoseTargetStrongest() {
    ChoseTarget("TargetStrong", &ParentFireCreacker::clipButtonTargetStrongest,
                &MenuButtonParameter::textTargetStrongest);
}

void FireCreackerSelection::ChoseTargetWeakest() {
    UpgreadeTutorial("Chosetargeted");
    // The stored mode is "TargetWeak", unlike the button's name, which ends in "Weakest".
    // FiguresOf() hands this string to the menu as nTarget.
    ChoseTarget("TargetWeak", &ParentFireCreacker::clipButtonTargetWeakest,
                &MenuButtonParameter::textTargetWeak);
}

void FireCreackerSelection::PateColorTarget(const Handle<TextRenderer>& textColor) const {
    const MenuButtonParameter* menu = Menu();
    if (!menu) return;
    // All target texts are reset first, so only the one coloured next stands out; the other order
    // would wipe the new mark.
    menu->ResetColorTextTarget();
    menu->PateColorTextCanChose(textColor);
}

}  // namespace tf
