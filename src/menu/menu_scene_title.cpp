// The title screen: a field under siege behind the game's name, the Play button with the player's
// progress, the share and invite buttons, the sibling game's icon and the gift button.
#include "content/art/game_art.h"
#include "firecrackers/firecracker_art.h"
#include "gift/gift_button.h"
#include "level/game_data.h"
#include "menu/menu_button_names.h"
#include "menu/menu_scene_parts.h"
#include "menu/menu_ui.h"
#include "online/rewarded_videos.h"
#include "platform/render/picture_library.h"
#include "progress/game_state.h"

namespace tf::menu_build {

namespace {

constexpr float kIconY = -1.92f;
constexpr Vec2 kIconHit{0.56f, 0.56f};

// Towers on the build spots and enemies on the road, so the title shows what the game is.
void AddSiege(World& w, GameObject& title) {
    RegisterGameArt();
    RegisterFirecrackerArt();
    struct Piece {
        const char* name;
        std::string picture;
        Vec3 at;
        float turn;
    };
    // On the title's build spots and along its road, each enemy turned to drive along it.
    const Piece pieces[] = {
        {"Tower1", FirecrackerIconName(1), {-3.1f, -0.35f, 0}, 0},
        {"Tower4", FirecrackerIconName(4), {1.75f, -0.4f, 0}, 0},
        {"Tower3", FirecrackerIconName(3), {-1.8f, -1.95f, 0}, 0},
        {"Tower6", FirecrackerIconName(6), {3.2f, -0.45f, 0}, 0},
        {"Enemy5", "enemy.5", {-1.8f, -0.9f, 0}, -69},
        {"Enemy2", "enemy.2", {0.05f, -1.28f, 0}, -123},
        {"Enemy1", "enemy.1", {2.86f, -1.25f, 0}, -103},
    };
    for (const Piece& p : pieces)
        menu_ui::Sprite(w, p.name, &title, p.picture, p.at, kOrderTitle - 5)->SetLocalRotation(p.turn);
}

void AddIcon(World& w, GameObject& title, const char* name, const char* picture, const char* caption,
             float x) {
    GameObject* icon =
        menu_ui::Pressable(w, name, &title, picture, {x, kIconY, 0}, kOrderTitle + 2, kIconHit);
    menu_ui::Label(w, "Caption", icon, {0, -0.4f, 0}, 12, caption, kOrderTitle + 3);
}

}  // namespace

void BuildTitle(World& w, GameObject& title, MenuButtons& controls) {
    if (PictureLibrary::Shared().Has(TitleBackgroundPicture())) {
        menu_ui::Sprite(w, "Background", &title, TitleBackgroundPicture(), {}, kOrderLandscape);
        AddSiege(w, title);
    }
    menu_ui::Sprite(w, "TitlePlate", &title, "menu.title.plate", {0, 1.3f, 0}, kOrderTitle);
    menu_ui::Label(w, "Title", &title, {0, 1.38f, 0}, 50, "TALLOWFORT 2", kOrderTitle + 1,
                   art::ui::kTextTitle);
    menu_ui::Label(w, "Motto", &title, {0, 0.98f, 0}, 16, "Hold the road. Every wave counts.",
                   kOrderTitle + 1, art::ui::kTextMuted);

    GameObject* play = menu_ui::Pressable(w, menu_names::kPlay, &title, "ui.button", {0, -0.25f, 0},
                                          kOrderTitle + 2, {1.5f, 0.5f});
    menu_ui::Label(w, "Label", play, {0, 0.03f, 0}, 34, "PLAY", kOrderTitle + 3);
    menu_ui::Label(w, "Progress", &title, {0, -0.78f, 0}, 17,
                   std::string(DifficultyTitle(CurrentPlay::levelGcoin)) + "  -  map " +
                       std::to_string(GameState::GetMapMax()),
                   kOrderTitle + 1);

    AddIcon(w, title, MenuButtonNames::btnScreenShot, "menu.icon.screenshot", "Share", -3.72f);
    AddIcon(w, title, MenuButtonNames::btnInvite, "menu.icon.invite", "Invite", -2.92f);
    GameObject* sibling = menu_ui::Pressable(w, "objIconQuarrelmoor", &title, "menu.icon.sibling",
                                             {2.72f, kIconY, 0}, kOrderTitle + 2, kIconHit);
    menu_ui::Label(w, "Caption", sibling, {0, -0.4f, 0}, 12, "Quarrelmoor", kOrderTitle + 3);
    sibling->SetActive(false);  // shown once the player is far enough in
    controls.objIconQuarrelmoor = sibling;

    GiftSeams seams;
    seams.isGiftVideoReady = RewardedVideos::IsLoadVideoForGiftStatic;
    BuildGiftButton(w, &title, {3.62f, -1.8f, 0}, seams);
}

}  // namespace tf::menu_build
