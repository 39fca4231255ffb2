/*
 * Builds the end panel's objects once, hidden, and ties them to the level controller, the controls
 * and the mission pop-up. BuildEndPanel registers the pictures, has BuildPanel create the object
 * tree, stores the parts the level needs, and then adds the EndLevelPanel component that works on
 * them. Calls come back through seams, small functions that look their target up each time and do
 * nothing once it is gone. The order in which children are created matters, because EndLevelPanel
 * finds its groups by position.
 */
#include "play/end_panel_scene.h"

#include <string>

#include "content/art/game_art.h"
#include "content/art/lettering.h"
#include "content/art/panel_art.h"
#include "content/art/ui_style.h"
#include "level/button_game.h"
#include "level/button_game_names.h"
#include "level/end_level_rules.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "play/end_level_panel.h"
#include "play/mission_popup.h"
#include "play/play_scene_hud.h"
#include "play/switch_look.h"
#include "sound/sound_manager.h"
#include "sound/sound_switches.h"

namespace tf {
namespace {

// The setStarMission seam carries a plain int, so nothing else would notice these two separately
// declared constants drifting apart.
static_assert(kStarMissionYouLose == MissionPopup::youLose,
              "a lost level stores the mission pop-up's own code");

using namespace art::ui;

// The panel camera looks down z from kPanelCameraPosition; the panel lies on z = 0 in front of it.
constexpr Vec3 kPanelCentre{kPanelCameraPosition.x, kPanelCameraPosition.y, 0};
// Buttons stand nearer the camera than the board, so a tap picks them first.
constexpr float kButtonZ = -0.1f;
// The gaps keep the stars over the board, the button pictures over the stars, and each label over
// its own button.
constexpr int kOrderBoard = kOrderPanel, kOrderStar = kOrderPanel + 4, kOrderButton = kOrderPanel + 10,
              kOrderButtonText = kOrderPanel + 12;
constexpr int kFontMainButton = 18;
constexpr int kFontSmallButton = 14;
constexpr int kFontGcoin = 26;

struct ButtonPlace {
    Vec2 at;
    Vec2 scale;  // of the button picture
    const char* label;
};
// The six renamable buttons: the main action and "Back To Map" side by side, the four social
// ones in a row below. Positions are on the board, in world units.
constexpr ButtonPlace kEndButtons[] = {
    {{-0.86f, -0.45f}, {1.02f, 0.9f}, ButtonEndGame::restartMission},
    {{0.86f, -0.45f}, {1.02f, 0.9f}, "Back To Map"},
    {{-1.56f, -1.15f}, {0.62f, 0.65f}, "Rate Game"},
    {{-0.52f, -1.15f}, {0.62f, 0.65f}, "More Games"},
    {{0.52f, -1.15f}, {0.62f, 0.65f}, "Invite"},
    {{1.56f, -1.15f}, {0.62f, 0.65f}, "Facebook"},
};
constexpr Vec2 kSwitchScale{0.6f, 0.7f};
constexpr float kSwitchY = 0.75f;
constexpr float kSwitchX[] = {-1.56f, -0.52f, 0.52f, 1.56f};  // in line with the social buttons
constexpr Vec3 kGcoinLine{0.1f, 0.1f, 0};
constexpr int kFontHeading = 28;

GameObject* Node(World& w, const std::string& name, GameObject* parent, Vec3 at) {
    GameObject* o = w.CreateObject(name, parent);
    o->SetLocalPosition(at);
    return o;
}

GameObject* SpriteNode(World& w, const std::string& name, GameObject* parent, const std::string& picture,
                       Vec3 at, int order) {
    GameObject* o = CreateSpriteObject(w, name, parent, picture, order);
    o->SetLocalPosition(at);
    return o;
}

Handle<TextRenderer> Label(World& w, const std::string& name, GameObject* parent, Vec3 at, int size) {
    return &AddLettering(*Node(w, name, parent, at), size, kText, kOrderButtonText);
}

// A panel button (see AddPanelButton); its label.
Handle<TextRenderer> Button(World& w, const std::string& name, GameObject* parent, Vec2 at, Vec2 scale,
                            const std::string& label, int fontSize) {
    GameObject* button = Node(w, name, parent, {at.x, at.y, kButtonZ});
    GameObject* picture = SpriteNode(w, "Picture", button, "ui.button", {}, kOrderButton);
    // The scale goes on the picture child and not on the button, so the label beside it is not
    // stretched.
    picture->SetLocalScale({scale.x, scale.y, 1});
    const Vec2 size = PictureLibrary::Shared().Get("ui.button")->worldSize();
    // The collider sits on the unscaled button, so the picture's scale is multiplied in by hand. A
    // picture of 2 by 1 units at scale 1.02 by 0.9 would need a box of 2.04 by 0.9.
    button->AddComponent<BoxCollider2D>()->size = {size.x * scale.x, size.y * scale.y};
    Handle<TextRenderer> text = Label(w, "Label", button, {}, fontSize);
    text->text = label;
    return text;
}

struct PanelParts {
    GameObject* youLose = nullptr;
    Handle<TextRenderer> gcoin, getHearts, soundNormal, soundTrack, heading;
};

// A switch's button shows its state: the game's green while on, slate grey while off.
void FollowSwitch(const Handle<TextRenderer>& label, bool music) {
    // Button returns the label, whose parent is the button object itself.
    GameObject* button = label ? label->gameObject()->parent() : nullptr;
    if (!button) return;
    auto* look = button->AddComponent<SwitchLook>();
    look->music = music;
    // The child is looked up by the name that Button gives its picture, so the two must change
    // together.
    look->picture = button->FindChild("Picture")->GetComponent<SpriteRenderer>();
    look->on = PictureLibrary::Shared().Get("ui.button");
    look->off = PictureLibrary::Shared().Get("ui.button.off");
}

PanelParts BuildPanel(World& w) {
    PanelParts parts;
    parts.youLose = Node(w, "youLose", nullptr, kPanelCentre);
    GameObject* board = SpriteNode(w, "Board", parts.youLose, art::kBoardPause, {}, kOrderBoard);
    // Taps on the board itself hit something, so they never count as a tap beside the panel.
    board->AddComponent<BoxCollider2D>()->size = {4.24f, 3.13f};

    // This group must be created before the switches: EndLevelPanel takes child 0 of the board as
    // the renamable buttons and child 1 as the group it hides on a win. The heading and the Gcoin
    // line follow them and are reached through handles instead.
    GameObject* buttons = Node(w, "ButtonEndGame", board, {});
    for (size_t i = 0; i < std::size(kEndButtons); ++i) {
        const ButtonPlace& b = kEndButtons[i];
        // The settings names are only a starting point, since each opening renames the buttons.
        // The list must hold a name for each entry of kEndButtons, as the index is not checked.
        const std::string name = EndPanelButtons(EndPanelKind::settings, {})[i];
        Button(w, name, buttons, b.at, b.scale, b.label, i < 2 ? kFontMainButton : kFontSmallButton);
    }

    GameObject* switches = Node(w, "SettingSwitches", board, {});
    parts.soundNormal = Button(w, ButtonEndGame::soundNormal, switches, {kSwitchX[0], kSwitchY}, kSwitchScale,
                               EffectsLabel(EffectsSwitchOn()), kFontSmallButton);
    parts.soundTrack = Button(w, ButtonEndGame::soundtrack, switches, {kSwitchX[1], kSwitchY}, kSwitchScale,
                              MusicLabel(MusicSwitchOn()), kFontSmallButton);
    parts.getHearts = Button(w, ButtonEndGame::getMoney, switches, {kSwitchX[2], kSwitchY}, kSwitchScale,
                             "Get money", kFontSmallButton);
    // The information board's way in that also works on the first map, where the HUD's own
    // button stays shut.
    Button(w, ButtonEndGame::showInformation, switches, {kSwitchX[3], kSwitchY}, kSwitchScale, "Information",
           kFontSmallButton);

    FollowSwitch(parts.soundNormal, false);
    FollowSwitch(parts.soundTrack, true);

    parts.heading =
        Label(w, "Heading", board, {art::kPanelHeadingAt.x, art::kPanelHeadingAt.y, 0}, kFontHeading);
    parts.heading->gameObject()->SetActive(false);

    parts.gcoin = Label(w, "tex_GCoin", board, kGcoinLine, kFontGcoin);
    parts.gcoin->alignment = TextAlign::Left;
    parts.gcoin->color = kTextTitle;
    // The icon is a child of the label, so showing or hiding tex_GCoin takes the icon with it.
    SpriteNode(w, "GcoinIcon", parts.gcoin->gameObject(), "ui.gcoin", {-0.25f, 0, 0}, kOrderStar);

    // Created after the board, this becomes child 1 of youLose, where StarGroup looks for it. The
    // stars inside must keep their order too, because StarWin shows them by index.
    GameObject* stars = Node(w, "Stars", parts.youLose, {});
    for (size_t i = 0; i < std::size(art::kWinStarPlaces); ++i) {
        const Vec2 at = art::kWinStarPlaces[i];
        GameObject* star =
            SpriteNode(w, "Star" + std::to_string(i + 1), stars, "ui.star", {at.x, at.y, 0}, kOrderStar);
        star->SetLocalScale({art::kWinStarScale, art::kWinStarScale, 1});
        star->SetActive(false);
    }
    // This comes after the whole tree is built, because the recursion reaches only children that
    // already exist.
    parts.youLose->SetLayerRecursively(w.layers().NameToLayer("UI"));
    // The panel has to start inactive: ButtonWinPauseFail would treat an active one as open, and
    // its first call would close it.
    parts.youLose->SetActive(false);
    return parts;
}

void ConnectControls(const Handle<EndLevelPanel>& panel) {
    ButtonGame* buttons = ButtonGame::instance.Get();
    // Without the controls only these seams stay unset; BuildEndPanel carries on, and the level
    // can still open the panel for a win or a loss.
    if (!buttons) {
        log::Warning("Play scene: no ButtonGame; the settings button cannot open the settings panel");
        return;
    }
    buttons->seams.pauseGameToSetting = [panel] {
        if (EndLevelPanel* p = panel.Get()) p->PauseGameToSetting();
    };
    buttons->seams.setStarMissionLeft = [] { MissionPopup::SetStarMission(MissionPopup::mapNotMax); };
    buttons->seams.heartsTextNormalColour = [panel] {
        if (EndLevelPanel* p = panel.Get()) p->TextGetHeartsNormal();
    };
}

}  // namespace

GameObject* AddPanelButton(World& w, const std::string& name, GameObject* parent, Vec2 at, Vec2 scale,
                           const std::string& label) {
    // Callers get the button object, one level above the label that Button returns.
    return Button(w, name, parent, at, scale, label, kFontSmallButton)->gameObject()->parent();
}

void BuildEndPanel(World& w, GameController& level) {
    RegisterGameArt();
    // Both registrations must precede BuildPanel, which looks up the button picture and reads its
    // size straight away.
    art::RegisterPanelArt();
    PanelParts parts = BuildPanel(w);
    PictureLibrary& pictures = PictureLibrary::Shared();
    level.youLose = parts.youLose;
    level.spriteWin = pictures.Get(art::kBoardWin);
    level.spritePause = pictures.Get(art::kBoardPause);
    level.spriteYouLose = pictures.Get(art::kBoardLose);
    level.tex_GCoin = parts.gcoin;
    level.textGetHearts = parts.getHearts;
    if (SoundManager* sound = SoundManager::instance.Get())
        sound->ShowSwitchLabels(parts.soundNormal, parts.soundTrack);

    // The component lives on an object of its own, apart from youLose, so hiding the panel does
    // not deactivate the object that runs its coroutines. WinPanel, for one, waits while youLose
    // is still inactive.
    auto* panel = w.CreateObject("EndLevelPanel")->AddComponent<EndLevelPanel>();
    panel->level = &level;
    panel->heading = parts.heading;
    // The seam captures a handle and not the raw pointer, so a call made after the panel is
    // destroyed finds nothing and returns.
    const Handle<EndLevelPanel> handle(panel);
    level.seams.buttonWinPauseFail = [handle](const std::string& type) {
        if (EndLevelPanel* p = handle.Get()) p->ButtonWinPauseFail(type);
    };
    ConnectControls(handle);

    Handle<MissionPopup> missionPopup = EnsureMissionPopup(w);
    if (MissionPopup* p = missionPopup.Get()) {
        p->PlaceAt(kPanelCentre);
        // This sets the map count from the start; OpenWin sets it again just before SetAddMap.
        p->numberMapTemplates = static_cast<int>(level.objectMap.size());
    }
    // The pop-up is looked up at each call, so the seam follows whichever instance is current at
    // that moment.
    level.seams.displayMissionPopup = [] {
        if (MissionPopup* p = MissionPopup::instance.Get()) p->DisplayMissionPopup();
    };
    level.seams.setStarMission = [](int code) { MissionPopup::SetStarMission(code); };
}

}  // namespace tf
