#include "play/play_scene_video_hints.h"

#include <string>

#include "level/button_game.h"
#include "level/button_game_names.h"
#include "level/button_shop.h"
#include "level/shop_controller.h"
#include "level/shop_entries.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "play/play_scene_ui.h"
#include "tutorial/tutorial_art.h"
#include "tutorial/video_hints.h"

namespace tf {

namespace {

constexpr int kMarkerOrder = 340;     // over the panels' buttons, under the tutorial hand
constexpr float kMarkerLift = 0.3f;   // the edge of a button of no known size
constexpr float kMarkerScale = 1.4f;  // on screen, whatever the button's own scale

// The first object of that name under `root`, active or not.
GameObject* Descendant(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (const auto& child : root->children()) {
        if (child->name() == name) return child.get();
        if (GameObject* found = Descendant(child.get(), name)) return found;
    }
    return nullptr;
}

// Half the height of what a tap on `button` reaches (its collider, else its picture), in its own units.
float HalfHeight(const GameObject& button) {
    if (const auto* box = button.GetComponent<BoxCollider2D>()) return box->size.y / 2;
    if (const auto* sprite = button.GetComponent<SpriteRenderer>(); sprite && sprite->picture)
        return sprite->picture->worldSize().y / 2;
    return kMarkerLift;
}

// A hidden marker pointing at the edge of `button`, drawn by the camera that draws the button, the
// same size on screen whatever the button's scale: from above, or from below where something
// stands over the button (the records button over get-money).
enum class From { above, below };
Handle<GameObject> Marker(World& w, GameObject* button, const std::string& what, From from = From::above) {
    if (!button) {
        log::Warning("video hints: no button for the " + what + " hint");
        return {};
    }
    const float edge = from == From::above ? HalfHeight(*button) : -HalfHeight(*button);
    GameObject* marker =
        UiSprite(w, "VideoHint", button, kTutorialHintPicture, {0, edge, -0.3f}, kMarkerOrder);
    const Vec3 scale = button->lossyScale();
    if (scale.x != 0 && scale.y != 0)
        marker->SetLocalScale({kMarkerScale / scale.x, kMarkerScale / scale.y, 1});
    if (from == From::below) marker->SetLocalRotation(180);
    marker->SetLayerRecursively(button->layer());
    marker->SetActive(false);
    return marker;
}

void Report(const std::string& event) {
    TypeClickVideo type;
    TutoClickVideo* hints = TutoClickVideo::instance.Get();
    if (hints && ParseTypeClickVideo(event, type)) hints->SetStateVideo(type);
}

}  // namespace

void BuildVideoHints(World& w, GameController& level) {
    RegisterTutorialArt();
    ButtonGame* buttons = ButtonGame::instance.Get();
    ShopController* shop = ShopController::instance.Get();
    GameObject* panel = level.youLose.Get();
    GameObject* shopPanel = shop ? shop->obj_Shop.Get() : nullptr;

    GameObject* holder = w.CreateObject("TutoClickVideo");
    holder->SetActive(false);  // configured before it wakes
    auto* hints = holder->AddComponent<TutoClickVideo>();
    hints->tutoButtonSetting = Marker(w, buttons ? buttons->buttonSetting.Get() : nullptr, "settings");
    hints->tutoButtonGetMoney =
        Marker(w, Descendant(panel, ButtonEndGame::getMoney), "get-money", From::below);
    hints->tutoButtonFace = Marker(w, Descendant(panel, ButtonEndGame::faceBook), "social-page");
    hints->tutoButtonShop = Marker(w, w.Find(ButtonEndGame::ButtonShop), "shop");
    hints->tutoButtonShopGcoin = Marker(w, Descendant(shopPanel, ButtonShop::kGcoinTab), "Gcoin page");
    GameObject* video = Descendant(shopPanel, "B_ItemVideo");
    hints->tutoButtonGetGcoin = Marker(w, video, "get-Gcoin");

    const Handle<ButtonGame> controls(buttons);
    hints->seams.isVideoUsed = [controls] {
        const ButtonGame* b = controls.Get();
        return b && b->isBuyOnce;
    };
    hints->seams.startMoneyVideo = [controls] {
        if (ButtonGame* b = controls.Get()) b->StartMoneyVideo();
    };
    hints->seams.startGcoinVideo = [] { ItemGcoinInShop::StartGcoinVideo(); };
    if (buttons) {
        buttons->seams.setVideoHintState = Report;
        buttons->seams.setOnTutorialButtonSetting = [] {
            if (TutoClickVideo* h = TutoClickVideo::instance.Get()) h->SetOnTutoButtonSetting();
        };
    }
    if (shop) shop->seams.setVideoHintState = Report;
    holder->SetActive(true);
}

}  // namespace tf
