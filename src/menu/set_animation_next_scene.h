// Receives the events of the board frame's opening and closing animation: the board has opened
// (the mission pop-up speaks), the pop-up frame shows or hides, and the closed board loads the
// next scene.
#pragma once

#include <functional>

#include "content/scene_names.h"
#include "platform/core/component.h"

namespace tf {

class MissionPopup;

class SetAnimationNextScene : public ComponentT<SetAnimationNextScene, Behaviour> {
  public:
    static inline Handle<SetAnimationNextScene> instance;

    bool isSelectMap = false;  // the opening animation has finished

    void Awake() override;  // binds the animation events
    void Start() override;

    void FinishAnimationSelectMap();
    void OnPopUp();
    void OffPopup();
    // "Menu" again after a difficulty change, else the loading scene on the way to play.
    void WhenCloseLoadScenePlay();
};

// Runs `call` on the mission pop-up when there is one; what it throws is logged and dropped, so
// a failing pop-up never stops the Menu.
void CallMissionPopup(const char* what, const std::function<void(MissionPopup&)>& call);

}  // namespace tf
