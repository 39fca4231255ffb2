// The Menu's pop-ups: the quit pop-up and the gift panel, each resting above the view until it
// slides in, and the white flash of a screenshot.
#include "content/art/panel_art.h"
#include "gift/gift_art.h"
#include "menu/menu_button_names.h"
#include "menu/menu_scene_parts.h"
#include "menu/menu_ui.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace tf::menu_build {

namespace {

// The board picture alone takes this scale. Buttons have their own below, so the two can be tuned
// apart.
constexpr float kPanelScale = 0.78f;
constexpr float kButtonScale = 0.8f;
constexpr Vec2 kButtonHit{1.5f, 0.5f};
constexpr Vec3 kHiddenAt{0, 5.4f, kPopUpZ};  // just above the view
constexpr Vec3 kShownAt{0, 0, kPopUpZ};

// The root stays at scale 1 and only the board is scaled, so the veil, labels and buttons keep the
// sizes and offsets given to them. Moving the root carries the whole panel between its resting and
// shown places.
GameObject* Panel(World& w, const std::string& name, const char* board, float scale) {
    GameObject* root = w.CreateObject(name);
    root->SetLocalPosition(kHiddenAt);
    // The veil takes every press around the panel, so a press beside it is a press on "anything
    // else" rather than on the Menu underneath.
    GameObject* veil = menu_ui::Sheet(w, "Veil", root, art::ui::kVeil, kOrderPopUp);
    // The size is given at scale 1 and grows with the sheet's own scale, so this box reaches a
    // little past the edges of the view.
    veil->AddComponent<BoxCollider2D>()->size = {1, 1};
    menu_ui::Sprite(w, "Board", root, board, {}, kOrderPopUp + 1)->SetLocalScale({scale, scale, 1});
    return root;
}

void Button(World& w, GameObject& panel, const char* name, const char* label, float x) {
    // The scale shrinks the hit box and the label along with the picture: 1.5 by 0.5 becomes 1.2
    // by 0.4. With x at -0.75 and 0.75, each box ends 0.15 from the middle, so the two buttons of
    // a panel never share a press.
    GameObject* b =
        menu_ui::Pressable(w, name, &panel, "ui.button", {x, -0.66f, 0}, kOrderPopUp + 2, kButtonHit);
    b->SetLocalScale({kButtonScale, kButtonScale, 1});
    menu_ui::Label(w, "Label", b, {0, 0.03f, 0}, 22, label, kOrderPopUp + 3);
}

Handle<GameObject> Text(World& w, GameObject& panel, const char* name, const char* text) {
    // The gift texts share this one spot and start hidden, so showing one means hiding the others,
    // or they draw over each other.
    GameObject* o = menu_ui::Label(w, name, &panel, {0, -0.08f, 0}, 17, text, kOrderPopUp + 3).gameObject();
    o->SetActive(false);
    return o;
}

}  // namespace

void BuildPopUps(World& w, MenuButtons& controls) {
    art::RegisterPanelArt();
    RegisterGiftArt();
    // Two empty objects mark the ends of the slide. The first lies exactly where Panel leaves its
    // roots, so a pop-up starts out at its resting mark.
    controls.posEnablePopup = w.CreateObject("posEnablePobUp");
    controls.posEnablePopup->SetLocalPosition(kHiddenAt);
    controls.posAppearPopup = w.CreateObject("posAppearPobUp");
    controls.posAppearPopup->SetLocalPosition(kShownAt);

    GameObject* quit = Panel(w, "pobUp", art::kBoardLose, kPanelScale);
    menu_ui::Label(w, "Title", quit, {0, 0.5f, 0}, 26, "Leave the game?", kOrderPopUp + 3,
                   art::ui::kTextTitle);
    menu_ui::Label(w, "Text", quit, {0, 0.05f, 0}, 16, "Your maps and stars are saved.", kOrderPopUp + 3);
    Button(w, *quit, menu_names::kQuitYes, "Quit", -0.75f);
    Button(w, *quit, menu_names::kMoreGame, "More games", 0.75f);
    controls.popup = quit;

    GameObject* gift = Panel(w, "boardGift", "ui.panel", 1.2f);
    menu_ui::Sprite(w, "Present", gift, "gift.box", {0, 0.58f, 0}, kOrderPopUp + 2);
    controls.textGift = Text(w, *gift, "textGift", "Your gift is ready!\nPlay a surprise map for 5x Gcoin.");
    controls.textGiftEven =
        Text(w, *gift, "textGiftEven", "Welcome back! A double gift:\nplay a surprise map for 10x Gcoin.");
    controls.textDecreaseTime =
        Text(w, *gift, "textDegreaseTime",
             "Your next gift is on its way.\nWatch a video to get it 2 hours sooner.");
    Button(w, *gift, MenuButtonNames::btnGiftYes, "OK", -0.75f);
    Button(w, *gift, MenuButtonNames::btnGiftNo, "Later", 0.75f);
    controls.boardGift = gift;

    // With no parent this is a root object, and its order lies above the curtain's.
    GameObject* flash = menu_ui::Sheet(w, "obj_WhenScreenShot", nullptr, Color::White(), kOrderFlash);
    flash->SetActive(false);
    controls.obj_WhenScreenShot = flash;
}

}  // namespace tf::menu_build
