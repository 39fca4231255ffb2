#include "play/play_scene.h"

#include "camera/camera_rig.h"
#include "content/art/game_art.h"
#include "content/art/hud_art.h"
#include "firecrackers/firecracker_seams.h"
#include "firecrackers/information_board.h"
#include "items/item_events.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/level_design.h"
#include "level/tutorial_state.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "play/base_hit.h"
#include "play/end_panel_scene.h"
#include "play/load_map.h"
#include "play/play_scene_hud.h"
#include "play/play_scene_online.h"
#include "play/play_scene_signals.h"
#include "play/play_scene_status.h"
#include "play/play_scene_tutorial.h"
#include "play/play_scene_ui.h"
#include "play/play_scene_video_hints.h"
#include "presentation/ui_game.h"
#include "progress/settings_access.h"
#include "sound/sound_builders.h"

namespace tf {

namespace {

// The templates of the maps by number; only the map to be played is read (and registered, once
// per process). A map whose data is invalid stays out, and choosing it says why instead of
// starting.
struct MapSet {
    std::vector<std::string> templates;
    std::vector<int> startMoney;          // by map number (entry 0 is never a map)
    std::string refusal;                  // why the map to be played cannot be
    std::optional<MapTutorial> tutorial;  // the played map's tutorial points, if it teaches
};

MapSet LoadPlayedMap(World& w, const PlaySceneOptions& o, int played) {
    MapSet set{std::vector<std::string>(static_cast<size_t>(o.maps)),
               std::vector<int>(static_cast<size_t>(o.maps) + 1, 0), "", std::nullopt};
    if (played < 1) {
        set.refusal = "map " + std::to_string(played) + " cannot be played: there is no such map";
        log::Error(set.refusal);
        return set;
    }
    MapLoadResult r = LoadMap(o.dataDir, played, w);
    if (!r.ok) {
        set.refusal = r.refusal;
        return set;
    }
    set.templates[static_cast<size_t>(played - 1)] = r.templateName;
    set.startMoney[static_cast<size_t>(played)] = r.setMoney;
    set.tutorial = r.tutorial;
    return set;
}

// The player reads it on screen; a bot or a script hears the event and ends its run.
void ShowRefusal(World& w, int map, const std::string& refusal) {
    UiLabel(w, "Refusal", nullptr, {0, 0, 0}, art::ui::kFontHud, TextAlign::Center)->text =
        "Map " + std::to_string(map) + " cannot be played: its data is invalid (see the log)";
    TF_TRACE("levelRefused", {"map", map}, {"problem", refusal});
}

void Build(World& w, const PlaySceneOptions& options) {
    RegisterGameArt();
    RegisterHudArt();
    w.time().SetTimeScale(1);
    TutorialState::Reset();
    items::ResetUsedCounts();
    BuildCameraRig(w);
    BuildSoundManager(w);

    PlaySceneOptions counted = options;
    if (counted.maps <= 0) counted.maps = CountMapFiles(counted.dataDir);
    const int map = ReadSetting(keys::Map());
    const int placed = std::min(map, counted.maps);
    MapSet maps = LoadPlayedMap(w, counted, placed);
    if (!maps.refusal.empty()) {
        ShowRefusal(w, map, maps.refusal);
        return;
    }

    // The pulses and count-ups of the HUD, the end panel and the action menu run on it.
    w.CreateObject("UiGame")->AddComponent<UiGame>();
    GameObject* holder = w.CreateObject("GameController");
    holder->SetActive(false);  // configured before it wakes
    auto* gc = holder->AddComponent<GameController>();
    LoadLevelDesign().ApplyTo(*gc);
    gc->objectMap = maps.templates;
    gc->setMoney = maps.startMoney;
    BuildStatusHud(w, *gc);
    BuildHeartsFlash(w, *gc);
    BuildPausedVeil(w);
    BuildPlayControls(w, *gc);
    // The first firecracker placed starts the HUD's bomb and air-strike charges, as the wave
    // button does: a player who never taps it still gets them.
    FirecrackerSeams::Current().callFly = [] {
        if (ButtonGame* buttons = ButtonGame::instance.Get()) buttons->CallFly();
    };
    BuildFastForwardMark(w);
    BuildEndPanel(w, *gc);
    gc->seams.heartLostAt = [&w](Vec3 where) { BaseHit::HitNearest(w, where); };
    gc->seams.resetCamera = [] {
        if (CameraController* camera = CameraController::instance.Get()) camera->SetDefaultCamera();
    };
    BuildPlayOnline(w, *gc);
    BuildVideoHints(w, *gc);
    holder->SetActive(true);
    CameraController& camera = BuildCameraControl(w, LoadCameraDesign(CameraDesignPath(options.dataDir)),
                                                  w.Find("Button_BuyFireCreacker1"));
    camera.seams.isInformationBoardShown = [] { return BoardInformation::IsShown(); };
    if (options.firstMapTutorial) BuildTutorial(w, *gc, maps.tutorial);
}

}  // namespace

void RegisterPlayScene(World& world, PlaySceneOptions options) {
    world.RegisterScene(kPlayScene, [options](World& w) { Build(w, options); });
}

}  // namespace tf
