/*
 * Builds the Play scene's controls: two extra cameras, the wave button and one buy button per
 * firecracker kind. Buttons, icons and prices sit on the UI layer around the buy camera's
 * position, away from the field, and the two cameras draw that layer alone. Each buy button is
 * entered both in ButtonGame's lists and in the level controller's list. If the firecracker tables
 * are refused, the buy buttons are left out and the rest is still built.
 */
#include "level/play_scene_hud.h"

#include <string>

#include "firecrackers/beam_fire_cracker_template.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/firecracker_carrier.h"
#include "firecrackers/firecracker_records.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/pos_put_firecracker_index.h"
#include "level/button_game.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

namespace {

// The sprites, labels and cameras here all use this layer; an object left off it would not be
// drawn by the two cameras.
constexpr const char* kUiLayerName = "UI";
constexpr float kButtonSpacing = 1.3f;
constexpr Vec3 kButtonScale{0.7f, 0.8f, 1};
constexpr float kIconScale = 0.55f;
// Stacking order: button at the bottom, then the icon, then text, so neither picture covers a
// price.
constexpr int kButtonOrder = 100, kIconOrder = 101, kPriceOrder = 102;
constexpr Color kPriceText = Color::Hex(0xfff4d6);
constexpr Color kPriceOutline = Color::Hex(0x1d2b3a);
constexpr Color kNotEnoughMoney = Color::Hex(0x8a8a8a);

GameObject* UiSprite(World& w, const std::string& name, const std::string& picture, Vec3 pos, int order) {
    GameObject* o = CreateSpriteObject(w, name, nullptr, picture, order);
    o->SetLocalPosition(pos);
    o->SetLayer(w.layers().NameToLayer(kUiLayerName));
    return o;
}

// A button the buy-button camera sees: the rounded button picture and a box collider over it.
GameObject* UiButton(World& w, const std::string& name, Vec3 pos) {
    GameObject* o = UiSprite(w, name, "ui.button", pos, kButtonOrder);
    o->SetLocalScale(kButtonScale);
    // The box takes its size from the picture, so it follows a change of the art. The picture must
    // be in the library before a button is built.
    o->AddComponent<BoxCollider2D>()->size = PictureLibrary::Shared().Get("ui.button")->worldSize();
    return o;
}

Handle<TextRenderer> UiLabel(World& w, const std::string& name, Vec3 pos, int size, TextAlign align) {
    GameObject* o = w.CreateObject(name);
    o->SetLocalPosition(pos);
    o->SetLayer(w.layers().NameToLayer(kUiLayerName));
    auto* t = o->AddComponent<TextRenderer>();
    t->fontSize = size;
    t->alignment = align;
    t->bold = true;
    t->color = kPriceText;
    t->outlineColor = kPriceOutline;
    t->sortingOrder = kPriceOrder;
    return t;
}

Handle<Camera> UiCamera(World& w, const std::string& name, Vec3 position, int depth) {
    GameObject* o = w.CreateObject(name);
    o->SetLocalPosition(position);
    auto* camera = o->AddComponent<Camera>();
    camera->depth = depth;
    // Limits the camera to the UI layer, so it does not draw the field's objects.
    camera->cullingMask = w.layers().Mask(kUiLayerName);
    return camera;
}

// The shooting and beam templates and the carriers the buy buttons copy; false when the tables
// were refused.
bool RegisterFireCrackers(World& w) {
    const FireCrackerTables* tables = GameFireCrackerTables();
    // Tested before anything is registered, so a refusal leaves no art or templates behind from
    // this function.
    if (!tables) {
        log::Error("Play scene: the firecracker tables were refused, so no firecracker can be bought");
        return false;
    }
    RegisterFireCrackerArt();
    RegisterShootingFireCrackerTemplates(w, *tables);
    RegisterBeamFireCrackerTemplates(w, *tables);
    for (int kind = 1; kind <= kFireCrackerKinds; ++kind) RegisterFireCrackerCarrierTemplate(w, kind);
    return true;
}

// Buy button `kind` (1..6): the button, the kind's picture on it and its price beside the picture.
// The price is no child of the button, so unlocking the button (which removes its children) keeps it.
void BuyButton(World& w, const FireCrackerKindData& data, ButtonGame& game, GameController& level) {
    // Centres the row of six on the camera: kind 1 lands at -2.5 * 1.3 = -3.25, kind 4 at 0.65 and
    // kind 6 at 3.25.
    const float x = (static_cast<float>(data.kind) - 3.5f) * kButtonSpacing;
    // The 10 in z puts the button in front of the camera, the same distance the main camera at z
    // -10 keeps from the field at 0.
    const Vec3 at = kBuyCameraPosition + Vec3{x, kBuyButtonY, 10};
    const std::string n = std::to_string(data.kind);
    GameObject* button = UiButton(w, "Button_BuyFireCreacker" + n, at);
    UiSprite(w, "BuyIcon" + n, FireCrackerPictureName(data.kind, "base", 0), at + Vec3{-0.3f, 0, 0},
             kIconOrder)
        ->SetLocalScale({kIconScale, kIconScale, 1});
    Handle<TextRenderer> price = UiLabel(w, "BuyPrice" + n, at + Vec3{-0.05f, 0, 0}, 20, TextAlign::Left);
    price->text = std::to_string(data.price);

    // One entry per list and call. The caller goes through the kinds in ascending order from 1, so
    // kind k is found at index k - 1 in all of them, and a skipped or reordered call would pair a
    // button with another kind's price or carrier.
    game.fireCreackerPrise.push_back(data.price);
    game.fireCreackerObjectStart.push_back(FireCrackerCarrierTemplateName(data.kind));
    game.positionBuyFireCreacker.push_back({x, kBuyButtonY, 0});  // the same place on the play field
    // The controller gets the button's sprite, its price label and the price together, so it needs
    // no lookup in the tables.
    level.buttonFireSprite.push_back({button->GetComponent<SpriteRenderer>(), price, data.price});
}

}  // namespace

void BuildPlayControls(World& w, GameController& level) {
    GameObject* holder = w.CreateObject("ButtonGame");
    holder->SetActive(false);  // configured before it wakes
    auto* game = holder->AddComponent<ButtonGame>();
    game->cameraButtonFireCreacker1 = UiCamera(w, "cameraButtonFireCreacker1", kBuyCameraPosition, 1);
    game->cameraButtonFireCreacker = UiCamera(w, "cameraButtonFireCreacker", kPanelCameraPosition, 2);
    game->objectFireCreackerParent = w.CreateObject("FireCrackers");

    // The wave button: a press on its own collider calls the next wave.
    GameObject* wave = UiButton(w, "ButtonWave", kBuyCameraPosition + Vec3{3.55f, kBuyButtonY + 0.55f, 10});
    // Placed exactly on the button; its higher sorting order keeps the word visible.
    Handle<TextRenderer> waveLabel = UiLabel(w, "ButtonWaveLabel", wave->position(), 20, TextAlign::Center);
    waveLabel->text = "Wave";
    game->buttonWave = wave;
    // Both the default and the clicked state get this one picture, so switching between them does
    // not change the button's look.
    const auto button = PictureLibrary::Shared().Get("ui.button");
    game->textureUIButton.textureUIButtonDefault.buttonNewWaveOn = button;
    game->textureUIButton.textureUIButtonClicked.buttonNewWaveOff = button;

    if (RegisterFireCrackers(w)) {
        // Safe to dereference because RegisterFireCrackers returns true only when the tables
        // exist.
        const FireCrackerTables& tables = *GameFireCrackerTables();
        for (int kind = 1; kind <= kFireCrackerKinds; ++kind) BuyButton(w, *tables.Kind(kind), *game, level);
    }
    level.colorButtonFireNotMoney = kNotEnoughMoney;
    level.seams.pauseGame = ButtonGamePauseSeam();
    // The function is stored in the controller it reads, so it holds a handle instead of a
    // pointer. Once the controller is gone it answers -1, the same as when no build spot is free.
    level.seams.posPutFirecrackerIndex = [self = Handle<GameController>(&level)] {
        const GameController* gc = self.Get();
        return gc ? PosPutFirecrackerIndex(*gc) : -1;
    };
    // ButtonGame wakes here with its lists and cameras complete, ahead of the level controller,
    // which Build activates after this function returns.
    holder->SetActive(true);
}

}  // namespace tf
