/*
 * Turns named animation events into mission pop-up calls and scene loads. Awake binds each handler
 * to the string an event carries, and the pop-up calls all go through CallMissionPopup, which
 * copes with an absent or throwing pop-up. OnPopUp and WhenCloseLoadScenePlay are linked through
 * GameData::isSetSelectLevelMap: the first clears it, and its value when the board closes picks
 * the next scene.
 */
#include "menu/set_animation_next_scene.h"

#include <exception>
#include <string>

#include "level/game_data.h"
#include "level/load_scene_play.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "play/mission_popup.h"

namespace tf {

void CallMissionPopup(const char* what, const std::function<void(MissionPopup&)>& call) {
    MissionPopup* missionPopup = MissionPopup::instance.Get();
    if (!missionPopup) return;
    try {
        call(*missionPopup);
    } catch (const std::exception& e) {
        log::Warning(std::string("Menu: the mission pop-up failed in ") + what + ": " + e.what());
    }
}

void SetAnimationNextScene::Awake() {
    // These strings are the binding keys, so renaming a method here does not rename the event that
    // reaches it.
    BindMethod("FinishAnimationSelectMap", &SetAnimationNextScene::FinishAnimationSelectMap);
    BindMethod("OnPopUp", &SetAnimationNextScene::OnPopUp);
    BindMethod("OffPopup", &SetAnimationNextScene::OffPopup);
    BindMethod("WhenCloseLoadScenePlay", &SetAnimationNextScene::WhenCloseLoadScenePlay);
}

void SetAnimationNextScene::Start() {
    ClaimInstance(instance, this);
}

void SetAnimationNextScene::FinishAnimationSelectMap() {
    isSelectMap = true;
    TF_TRACE("panel", {"name", "board"}, {"open", true});
    CallMissionPopup("DisplayPobupMission", [](MissionPopup& p) { p.DisplayMissionPopup(); });
}

void SetAnimationNextScene::OnPopUp() {
    // Cleared as the frame opens, so only a choice made after this event can send the closing
    // board back to the Menu.
    GameData::isSetSelectLevelMap = false;
    CallMissionPopup("OnPobopUp", [](MissionPopup& p) { p.OnPopup(); });
}

void SetAnimationNextScene::OffPopup() {
    CallMissionPopup("OffPobopUp", [](MissionPopup& p) { p.OffPopup(); });
}

void SetAnimationNextScene::WhenCloseLoadScenePlay() {
    TF_TRACE("panel", {"name", "board"}, {"open", false});
    gameObject()->world()->LoadScene(GameData::isSetSelectLevelMap ? kMenuScene : kLoadingScene);
}

}  // namespace tf
