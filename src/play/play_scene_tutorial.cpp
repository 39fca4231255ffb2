/*
 * Creates the tutorial's hands and field points and ties the shared TutorialState flags to the
 * controls, the selection, the firecrackers and the shop. BuildTutorial fills the seams first,
 * then sets up a Tutorial component on an inactive holder, and activates the holder only once its
 * cameras, points and button targets are in place. The placement hand and the points are made only
 * when the map brings tutorial content. The controls, the shop and the named buttons have to exist
 * beforehand, because they are looked up here and not created.
 */
#include "play/play_scene_tutorial.h"

#include <string>

#include "enemies/enemy_layers.h"
#include "firecrackers/firecracker_seams.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/selection_seams.h"
#include "level/button_game.h"
#include "level/shop_controller.h"
#include "level/tutorial_state.h"
#include "platform/render/animator.h"
#include "play/play_scene_ui.h"
#include "tutorial/placement_hand.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_art.h"

namespace tf {

namespace {

using S = TutorialState;

constexpr int kHandOrder = 350;  // over the panels, under the curtain

// Sets a world position, not a local one, so the point lands on its map coordinates wherever the
// parent stands.
Handle<GameObject> FieldPoint(World& w, const std::string& name, GameObject& parent, Vec2 at) {
    GameObject* o = w.CreateObject(name, &parent);
    o->SetPosition({at.x, at.y, 0});
    return o;
}

void BuildPlacementHand(World& w, GameController& level, const MapTutorial& content,
                        const Handle<Camera>& camera) {
    GameObject* root = UiObject(w, "TutorialPlacementHand", nullptr, {});
    GameObject* path = UiSprite(w, "HandPath", root, kTutorialHandPicture, {}, kHandOrder);
    path->AddComponent<Animator>();
    path->AddComponent<PlacementHandPath>()->cameraHand = camera;
    root->SetActive(false);
    level.objHand = root;
    // Cleared first, so the list holds this map's spots alone, with nothing left from before.
    level.lis_PosTutorialPut.clear();
    for (Vec2 p : content.putSpots) level.lis_PosTutorialPut.push_back({p.x, p.y, 0});
    level.layerFirecracker = w.layers().Mask(kFirecrackerLayerName);
}

// The lambdas read the flags when they are called, so a seam follows the tutorial as it advances.
// Without a ButtonGame or a ShopController, that one's seams are left as they were.
void FillSeams(GameController& level) {
    if (ButtonGame* buttons = ButtonGame::instance.Get()) {
        buttons->seams.isTutorialRunning = [] { return S::isTutorial; };
        buttons->seams.isTutorialBeforeAirStrike = [] { return !S::isTutoFly; };
    }
    SelectionSeams& selection = SelectionSeams::Current();
    selection.isTutorial = [] { return S::isTutorial; };
    selection.isTutorialHellFireTarget = [] { return S::isTutorialHellFireTarget; };
    FirecrackerSeams::Current().addFirecrackerNotFix = [] { S::Run(S::addFireCrackerNotFix); };
    if (ShopController* shop = ShopController::instance.Get()) {
        // The lambda keeps a handle instead of the reference and looks it up at each call; when
        // the level is gone the answer is false.
        const Handle<GameController> self(&level);
        shop->seams.isTutorialAtItemStep = [self] {
            const GameController* gc = self.Get();
            return gc && gc->mapIndex == 1 && S::AtItemStep();
        };
        shop->seams.tutorialItemBarOpened = [] {
            // Steps count from one and indexes from zero: step 1 gives index 0. The index is set
            // before the report, so whatever the report sets off already finds it.
            S::choseItemIndex = S::stepItem - 1;
            S::Report("ChoseOnItemed");
        };
    }
}

}  // namespace

void BuildTutorial(World& w, GameController& level, const std::optional<MapTutorial>& content) {
    RegisterTutorialArt();
    FillSeams(level);
    const ButtonGame* buttons = ButtonGame::instance.Get();
    const Handle<Camera> panelCamera = buttons ? buttons->cameraButtonFirecracker : Handle<Camera>();
    const Handle<Camera> buyCamera = buttons ? buttons->cameraButtonFirecracker1 : Handle<Camera>();

    GameObject* holder = w.CreateObject("Tutorial");
    holder->SetActive(false);  // configured before it wakes
    auto* tutorial = holder->AddComponent<Tutorial>();
    // The hand has no parent, so the inactive holder does not hide it; it needs its own
    // SetActive(false) below.
    GameObject* hand = UiSprite(w, "TutorialHand", nullptr, kTutorialHandPicture, {}, kHandOrder);
    hand->AddComponent<Animator>();
    hand->SetActive(false);
    tutorial->obj_Hand = hand;
    tutorial->cameraHand = panelCamera;
    tutorial->layerMaskEnemy = Layers::Bit(kEnemyLayer);
    if (content) {
        holder->SetPosition({content->position.x, content->position.y, 0});
        tutorial->radiusCheckEnemy = content->radiusCheckEnemy;
        for (size_t k = 0; k < content->checkPoints.size(); ++k)
            tutorial->lis_TraCheckEnemy.push_back(
                FieldPoint(w, "TutorialCheck" + std::to_string(k), *holder, content->checkPoints[k]));
        for (size_t k = 0; k < content->handDrops.size(); ++k)
            tutorial->lis_TraMoveHand.push_back(
                FieldPoint(w, "TutorialDrop" + std::to_string(k), *holder, content->handDrops[k]));
        // The cast also turns a negative index into a huge one, so this single comparison rejects
        // it as well as one past the end. It has to follow the loop that fills the list.
        if (static_cast<size_t>(tutorial->ifly) < tutorial->lis_TraCheckEnemy.size())
            tutorial->tra_FlyMove = tutorial->lis_TraCheckEnemy[static_cast<size_t>(tutorial->ifly)];
        BuildPlacementHand(w, level, *content, buyCamera);
    }
    // These targets are found by object name: renaming a button where it is built breaks the link
    // here without a compile error.
    tutorial->tra_PosUpdate = w.Find("ButtonUpgrade");
    tutorial->tra_PosHellfire = w.Find("ButtonHellFire");
    tutorial->tra_TargetWeakest = w.Find("ButtonTargetWeakest");
    tutorial->tra_Item1 = w.Find("ItemButton1");
    tutorial->tra_Item2 = w.Find("ItemButton2");
    tutorial->tra_ChoseOnItem = w.Find("ItemBarHandle");
    tutorial->tra_Fly = w.Find("Button_BuyFireCreacker8");
    holder->SetActive(true);
}

}  // namespace tf
