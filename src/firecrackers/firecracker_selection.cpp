/*
 * Turns presses into selection and menu actions for one firecracker. A tap passes the guards and
 * reaches Select, which marks the firecracker chosen, shows its range ring and starts the
 * coroutine that keeps copying its figures into the shared action menu. From then on
 * ChooseFeature, run by the firecracker's tick, looks for a menu button under each new press and
 * otherwise treats the press as one on the field. The menu is a single shared object, so letting
 * go of the selection and closing the menu are separate steps. Tutorial state can block, redirect
 * or record several of these actions.
 */
#include "firecrackers/firecracker_selection.h"

#include <algorithm>

#include "firecrackers/menu_button_parameter.h"
#include "firecrackers/minigun_tutorial.h"
#include "firecrackers/selection_seams.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "level/tutorial_state.h"
#include "online/service_cover.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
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

// False as well when no level controller exists, so callers then behave as outside this tutorial
// step.
bool TutorialItem6() {
    const GameController* level = GameController::instance.Get();
    return level && level->isTutorialItem6;
}

bool OnMap1() {
    const GameController* level = GameController::instance.Get();
    return level && level->mapIndex == 1;
}

// Only the minigun teaches, and only the step of the lesson under way.
void UpgradeTutorial(const Firecracker& fc, const char* typeTutorial) {
    if (fc.indexFC != 1 || !OnMap1() ||
        !minigun_tutorial::ForwardsStep(TutorialState::minigunClickIndex, typeTutorial))
        return;
    TutorialState::Report(typeTutorial);
}

// The settings panel, the shop or the information board is open.
bool PanelOpen() {
    const ButtonGame* controls = ButtonGame::instance.Get();
    return (controls && controls->isSetting) || Ask(Seams().isShopOn) || Ask(Seams().isBoardShown);
}

// Gives null when the camera, the physics or a collider under the point is missing, so callers
// can't tell a missing camera from an empty spot.
GameObject* PickWith(const Handle<Camera>& camera, Vec2 screenPoint) {
    const Camera* cam = camera.Get();
    Physics* physics = Physics::Current();
    Collider2D* hit = cam && physics ? physics->Pick(*cam, screenPoint) : nullptr;
    return hit ? hit->attachedObject() : nullptr;
}

void Play(const Firecracker::Clip& clip) {
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clip) sound->PlaySingle(clip);
}

MenuButtonParameter* Menu() {
    return MenuButtonParameter::instance.Get();
}

FirecrackerMenuFigures FiguresOf(const Firecracker& fc) {
    const size_t level = static_cast<size_t>(fc.levelIndex);
    FirecrackerMenuFigures f;
    f.nFirecracker = fc.name;
    f.nTarget = fc.nameTargetOldRotate;
    f.pSell = fc.priceSell;
    f.mUpgrade = fc.moneyUpLevel;
    f.isUpgrade = fc.isUpgrading;
    f.pHellFire = fc.hellFire;
    f.isHellFire = fc.isHellFiring;
    f.level = fc.levelIndex;
    f.damage = fc.damagePerLevel[level];
    // The next level's damage, held at the last entry: with five levels, level 4 gives min(5, 4) =
    // 4, so both damage figures are then equal.
    f.damageUp = fc.damagePerLevel[std::min(level + 1, fc.damagePerLevel.size() - 1)];
    f.multiplierDamageHellfire = fc.multiDamageHellfire;
    // Despite its name this is the burning time counted so far, in steps of 0.5, to be read
    // against timeHoldHellfire; the charge of 0 to 100 travels in pHellFire.
    f.hellfirePercent = fc.holdHellfire;
    f.timeHoldHellfire = fc.timeHoldHellfire;
    f.textHellfire = fc.hellfireText;
    return f;
}

}  // namespace

void FirecrackerSelection::Awake() {
    fc_ = gameObject()->GetComponent<Firecracker>();
    if (!fc_) {
        log::Error("FireCreackerSelection on " + gameObject()->name() + ": no firecracker beside it");
        return;
    }
    // The back link through which the firecracker reaches this component; without it the
    // firecracker could not call ChooseFeature from its tick.
    fc_->selection = this;
}

void FirecrackerSelection::OnPointerDown() {
    Firecracker* lesson = fc_.Get();
    // The minigun's lesson gets the tap first, and a tap it takes (LessonTap returns true) does
    // not go through TapSelect. Other kinds go straight to the normal guards.
    if (!(lesson && lesson->indexFC == 1 && minigun_tutorial::LessonTap(*lesson, *this))) TapSelect();
    if (const Firecracker* fc = fc_.Get()) GameData::indexChooseFC = fc->indexFC;
}

void FirecrackerSelection::TapSelect() {
    const Input* input = Input::Current();
    const ButtonGame* controls = ButtonGame::instance.Get();
    if ((input && input->touchCount() > 1) || (controls && controls->isPauseGameToAddHeart) ||
        Ask(Seams().isTutorial) || Ask(Seams().isShopOn) || Ask(Seams().isBoardShown))
        return;
    Firecracker* fc = fc_.Get();
    if (!fc) return;
    // During this tutorial step only the firecracker that the seam confirms as carrying the item
    // can be selected; a seam left empty counts as a refusal.
    if (TutorialItem6()) {
        if (!Seams().carriesItem6 || !Seams().carriesItem6(*gameObject())) return;
        fc->ChooseItem6();
    }
    Select();
}

void FirecrackerSelection::ClickTutorial() {
    Select();
}

void FirecrackerSelection::Select() {
    Firecracker* fc = fc_.Get();
    if (!fc) return;
    fc->isChosen = true;
    // A second tap on a selected firecracker comes through here again; stopping the old refresh
    // first keeps a single loop running.
    cor_UpdateParameter.Stop();
    cor_UpdateParameter = StartCoroutine(UpdateParameter());
    fc->OnOffSphereFire(true);
}

// Runs until cor_UpdateParameter is stopped. The firecracker and the menu are looked up again
// after each wait, because either may have gone in the meantime; such a pass is skipped and the
// loop goes on.
Task FirecrackerSelection::UpdateParameter() {
    for (;;) {
        const Firecracker* fc = fc_.Get();
        MenuButtonParameter* menu = Menu();
        if (fc && menu) menu->ParameterFirecracker(FiguresOf(*fc));
        co_await WaitSeconds(kRefreshSeconds);
    }
}

// Ends the selection but leaves the menu open, so that another object just tapped can take it
// over. The coroutine is stopped even when the firecracker no longer exists.
void FirecrackerSelection::StopUpdateParameter() {
    if (Firecracker* fc = fc_.Get()) {
        fc->isChosen = false;
        fc->OnOffSphereFire(false);
    }
    cor_UpdateParameter.Stop();
}

void FirecrackerSelection::CloseMenu() {
    if (MenuButtonParameter* menu = Menu()) menu->OnOffMenuButton(false);
}

void FirecrackerSelection::StopParameterUpdateTutorial() {
    StopUpdateParameter();
    CloseMenu();
}

void FirecrackerSelection::ChooseFeature() {
    // Checked before the press is read, so a press made while a panel is open never reaches the
    // menu or the field.
    if (PanelOpen()) {
        StopParameterUpdateTutorial();
        return;
    }
    const Firecracker* fc = fc_.Get();
    const Input* input = Input::Current();
    // A tap on a service's screen over the game is not meant for the action menu below it.
    if (!fc || !fc->isChosen || !input || !input->GetMouseButtonDown() || ServiceCover::IsCovered()) return;
    // The menu camera is asked first. Anything it hits uses up the press, even an object
    // MenuButton doesn't know, so the field behind the menu is not tapped too.
    if (GameObject* hit = PickWith(fc->cameraButton, input->mousePosition()))
        MenuButton(*hit);
    else
        FieldClick(input->mousePosition());
}

// Needs a live firecracker, which ChooseFeature has checked. Buttons are told apart by object
// name, so renaming one in the scene silently disables it. The target buttons work even while the
// menu moves; the other three wait.
void FirecrackerSelection::MenuButton(GameObject& hit) {
    Firecracker& fc = *fc_;
    const MenuButtonParameter* menu = Menu();
    const bool moving = menu && menu->IsMenuMoving(fc.epsilon);
    const std::string& name = hit.name();
    if (name == kButtonSell) {
        if (!moving && !TutorialItem6()) SellFirecracker();
    } else if (name == kButtonUpgrade) {
        if (!moving) UpgradeFirecracker();
    } else if (name == kButtonHellFire) {
        if (moving) return;
        fc.WhenClickFireItem6();
        ChooseHellFire();
    } else if (name == kButtonTargetNearest) {
        ChooseTargetNearest();
    } else if (name == kButtonTargetStrong) {
        ChooseTargetStrongest();
    } else if (name == kButtonTargetWeakest) {
        ChooseTargetWeakest();
    }
}

void FirecrackerSelection::FieldClick(Vec2 screenPoint) {
    if (Ask(Seams().isTutorial) || TutorialItem6()) return;
    GameObject* hit = PickWith(fc_->cameraZoomMove, screenPoint);
    // A press on this firecracker itself keeps the selection; its own OnPointerDown deals with the
    // tap.
    if (hit == gameObject()) return;
    if (!hit || hit->name() == "item8_Pedestal" || hit->name() == "Item7") {
        StopParameterUpdateTutorial();
        return;
    }
    // Another object of the field was tapped: it takes the menu, so this one lets it go.
    StopUpdateParameter();
}

void FirecrackerSelection::SellFirecracker() {
    if (!fc_ || Ask(Seams().isTutorial)) return;
    Firecracker& fc = *fc_;
    fc.Sell();
    Play(fc.clipButtonSell);
    StopParameterUpdateTutorial();
}

void FirecrackerSelection::UpgradeFirecracker() {
    if (!fc_) return;
    Firecracker& fc = *fc_;
    // No upgrade starts while the hellfire burns. Past this line the selection ends and the menu
    // closes before UpLevel runs.
    if (Ask(Seams().isTutorialHellFireTarget) || fc.isHellFiring) return;
    StopParameterUpdateTutorial();
    if (const MenuButtonParameter* menu = Menu()) menu->PaintColorTextNormal(menu->textUpgrade);
    UpgradeTutorial(fc, "Updated");
    fc.UpLevel();
}

void FirecrackerSelection::ChooseHellFire() {
    if (!fc_) return;
    Firecracker& fc = *fc_;
    // The same gate as in Firecracker::HellFire, repeated here so that a press at a charge of 99
    // neither hides the marker, plays the sound nor reports the lesson step.
    if (fc.hellFire < 100 || fc.isHellFiring) return;
    if (GameObject* ready = fc.objHellfire.Get()) ready->SetActive(false);
    Play(fc.clipHellFire);
    fc.HellFire();
    UpgradeTutorial(fc, "Hellfired");
    if (const MenuButtonParameter* menu = Menu()) menu->PaintColorTextNormal(menu->textHellFire);
}

// The member pointers pick the sound and the menu text, so the three modes share one path. The
// mode string is stored on the firecracker and goes back to the menu through FiguresOf.
void FirecrackerSelection::ChooseTarget(const char* mode, Firecracker::Clip Firecracker::*clip,
                                        Handle<TextRenderer> MenuButtonParameter::*text) {
    if (!fc_) return;
    Firecracker& fc = *fc_;
    fc.nameTargetOldRotate = mode;
    TF_TRACE("targetMode", {"kind", fc.indexFC}, {"mode", mode});
    Play(fc.*clip);
    if (const MenuButtonParameter* menu = Menu()) PaintColorTarget(menu->*text);
    // Dropping the current target makes the targeting choose again under the new mode; as the menu
    // is read before the targeting, that can happen in the same tick.
    fc.targetToFire = nullptr;
}

void FirecrackerSelection::ChooseTargetNearest() {
    ChooseTarget("TargetNearest", &Firecracker::clipButtonTargetNearest,
                 &MenuButtonParameter::textTargetNearest);
}

void FirecrackerSelection::ChooseTargetStrongest() {
    ChooseTarget("TargetStrong", &Firecracker::clipButtonTargetStrongest,
                 &MenuButtonParameter::textTargetStrongest);
}

void FirecrackerSelection::ChooseTargetWeakest() {
    if (const Firecracker* fc = fc_.Get()) UpgradeTutorial(*fc, "Chosetargeted");
    ChooseTarget("TargetWeak", &Firecracker::clipButtonTargetWeakest, &MenuButtonParameter::textTargetWeak);
}

void FirecrackerSelection::PaintColorTarget(const Handle<TextRenderer>& textColor) const {
    const MenuButtonParameter* menu = Menu();
    if (!menu) return;
    // All target texts are reset before one is painted, so the previous mode does not stay
    // highlighted beside the new one.
    menu->ResetColorTextTarget();
    menu->PaintColorTextCanChoose(textColor);
}

}  // namespace tf
