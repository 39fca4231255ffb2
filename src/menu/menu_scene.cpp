/*
 * Builds the start scene and the Menu scene in code, as functions that the World runs when either
 * scene is loaded. The Menu's builder registers the pictures first, then creates the sliding frame
 * and lets the board, title and pop-up builders fill it and the MenuButtons controller. The
 * controller's object stays inactive until its references, clips, links and services are set,
 * because switching it on starts it.
 */
#include "menu/menu_scene.h"

#include <algorithm>

#include "content/art/game_art.h"
#include "content/art/menu_art.h"
#include "menu/locked_taps.h"
#include "menu/menu_animations.h"
#include "menu/menu_board_layout.h"
#include "menu/menu_scene_parts.h"
#include "menu/menu_ui.h"
#include "menu/set_animation_next_scene.h"
#include "menu/start_services.h"
#include "platform/core/camera.h"
#include "platform/render/animator.h"
#include "play/mission_popup.h"
#include "sound/game_clips.h"
#include "sound/sound_builders.h"
#include "sound/welcome_sounds.h"

namespace tf {

namespace {

Camera& MainCamera(World& w) {
    GameObject* o = w.CreateObject("Main Camera");
    o->SetTag("MainCamera");
    // Set back along z, so the scene's objects at z 0 lie in front of the camera.
    o->SetLocalPosition({0, 0, -10});
    auto* camera = o->AddComponent<Camera>();
    camera->clear = true;
    camera->background = art::ui::kCurtain;
    return *camera;
}

void BuildStart(World& w) {
    art::RegisterMenuArt();
    MainCamera(w);
    menu_ui::Label(w, "Title", nullptr, {}, 60, "TALLOWFORT 2", menu_build::kOrderTitle, art::ui::kTextTitle);
    w.CreateObject("GameStart")->AddComponent<GameStart>();
}

// The board frame: the view (title screen, and the board one screen below it) that slides up
// when the board opens, the curtain, and the animation that drives both.
GameObject& Frame(World& w, GameObject*& title, GameObject*& board) {
    // The curtain hangs on the frame and not on the view, so it stays in place while title and
    // board slide.
    GameObject* frame = w.CreateObject("SelectMap");
    GameObject* view = w.CreateObject("View", frame);
    title = w.CreateObject("Title", view);
    board = w.CreateObject("Board", view);
    // Starts lower by exactly the animation's rise, so the board ends at height 0 when the view
    // has moved up by kViewRise.
    board->SetLocalPosition({0, -menu_animations::kViewRise, 0});
    menu_ui::Sheet(w, "Curtain", frame, art::ui::kCurtain, menu_build::kOrderCurtain);
    return *frame;
}

void Animate(GameObject& frame) {
    frame.AddComponent<SetAnimationNextScene>();
    AddMenuWelcomeSounds(frame);
    auto* animator = frame.AddComponent<Animator>();
    animator->controller = menu_animations::BoardFrame();
    // Unscaled time keeps the slide running even when game time is slowed or stopped.
    animator->unscaledTime = true;
}

// The line over the difficulty bar that answers a tap on something locked.
void AddLockedTaps(World& w, GameObject& board, MenuButtons& controls) {
    constexpr Vec3 kNoteAt{0, -1.5f, 0};
    constexpr int kNoteFont = 17;
    GameObject* holder = w.CreateObject("LockedTaps", &board);
    auto* note = holder->AddComponent<TapNote>();
    TextRenderer& line = menu_ui::Label(w, "Line", holder, kNoteAt, kNoteFont, "", menu_build::kOrderBar + 8,
                                        art::ui::kTextWarning);
    // Hidden until there is something to say; TapNote keeps a pointer to the label.
    line.gameObject()->SetActive(false);
    note->label = &line;
    auto* taps = holder->AddComponent<MenuLockedTaps>();
    taps->buttons = &controls;
    taps->note = note;
}

void BuildMenu(World& w, const MenuSceneOptions& o) {
    RegisterGameArt();
    art::RegisterMenuArt();
    // Must precede BuildBoards, which fetches pictures by name while it builds.
    menu_build::RegisterMenuLandscapes(o.design.boardPixelsPerUnit);
    Camera& camera = MainCamera(w);
    BuildMenuSound(w);
    Handle<MissionPopup> missionPopup = EnsureMissionPopup(w);
    missionPopup->PlaceAt({0, 0, 0});
    // Needs the mission pop-up made above, which supplies the count when the option is 0: with 12
    // map templates, 12 maps are playable. The clamp keeps the number within the buttons the board
    // has.
    const int playable = std::clamp(o.playableMaps > 0 ? o.playableMaps : missionPopup->numberMapTemplates, 0,
                                    menu_layout::kMapButtons);

    GameObject* title = nullptr;
    GameObject* board = nullptr;
    GameObject& frame = Frame(w, title, board);
    GameObject* holder = w.CreateObject("ButtonSceneBegin");
    holder->SetActive(false);  // configured before it starts
    auto* controls = holder->AddComponent<MenuButtons>();
    // The builders write their buttons and panels into controls, so they have to run before the
    // holder is switched on.
    menu_build::BuildBoards(w, *board, *controls, o.design, playable);
    menu_build::BuildTitle(w, *title, *controls);
    menu_build::BuildPopUps(w, *controls);
    Animate(frame);

    controls->SelectMap = &frame;
    controls->cameraView = &camera;
    const GameClips clips = GameClips::Current();
    controls->clipButton = clips.Get("ButtonSceneBegin.clipButton");
    controls->clipTakeScreenShot = clips.Get("ButtonSceneBegin.clipTakeScreenShot");
    controls->linkQuarrelmoor = o.design.SiblingGameStorePageKey();
    controls->linkMoreGame = o.design.DeveloperPageKey();
    controls->services = o.services;
    // Last step of the wiring: a field set after this would be missed by whatever the controller
    // does on starting.
    holder->SetActive(true);
    AddLockedTaps(w, *board, *controls);
}

}  // namespace

void RegisterMenuScenes(World& world, MenuSceneOptions options) {
    world.RegisterScene(kStartScene, BuildStart);
    // The closure owns the options, so each load of the Menu builds from the same values, whatever
    // the caller did with its own copy.
    world.RegisterScene(kMenuScene, [options = std::move(options)](World& w) { BuildMenu(w, options); });
}

}  // namespace tf
