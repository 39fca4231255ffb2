/*
 * Passes the board animation's events on to the mission pop-up and picks the scene to load once
 * the board has closed. Awake ties the handlers to their event names, and the pop-up handlers all
 * go through CallPobup. GameData::isSetSelectLevelMap links two of the events: OnPopUp clears it,
 * and its value when the board closes decides the scene.
 */
#include "menu/set_animation_next_scene.h"

#include <exception>
#include <string>

#include "level/game_data.h"
#include "level/load_scene_play.h"
#include "menu/pobup.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"

namespace tf {

void CallPobup(const char* what, const std::function<void(Pobup&)>& call) {
    Pobup* pobup = Pobup::instan.Get();
    // Without a pop-up the event is dropped silently; `what` only serves the log line below.
    if (!pobup) return;
    try {
        call(*pobup);
    } catch (const std::exception& e) {
        log::Warning(std::string("Menu: the mission pop-up failed in ") + what + ": " + e.what());
    }
}

void SetAnimationNextScene::Awake() {
    // The strings are the names the events use, so they must change together with the animation's
    // events.
    BindMethod("FinishAnimationSelectMap", &SetAnimationNextScene::FinishAnimationSelectMap);
    BindMethod("OnPopUp", &SetAnimationNextScene::OnPopUp);
    BindMethod("OffPopup", &SetAnimationNextScene::OffPopup);
    BindMethod("WhenCloseLoadScenePlay", &SetAnimationNextScene::WhenCloseLoadScenePlay);
}

void SetAnimationNextScene::Start() {
    ClaimInstance(instan, this);
}

void SetAnimationNextScene::FinishAnimationSelectMap() {
    isSelectMap = true;
    CallPobup("DisplayPobupMission", [](Pobup& p) { p.DisplayPobupMission(); });
}

void SetAnimationNextScene::OnPopUp() {
    // Cleared outside CallPobup, so it happens even when there is no pop-up or the pop-up fails.
    GameData::isSetSelectLevelMap = false;
    CallPobup("OnPobopUp", [](Pobup& p) { p.OnPobopUp(); });
}

void SetAnimationNextScene::OffPopup() {
    CallPobup("OffPobopUp", [](Pobup& p) { p.OffPobopUp(); });
}

void SetAnimationNextScene::WhenCloseLoadScenePlay() {
    gameObject()->world()->LoadScene(GameData::isSetSelectLevelMap ? kMenuScene : kLoadingScene);
}

}  // namespace tf
