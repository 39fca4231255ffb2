// The Play scene's settings / end panel and the mission pop-up, built around a level controller
// that has not woken yet, after the controls (BuildPlayControls), whose ButtonGame is awake.
#pragma once

#include <string>
#include "level/game_controller.h"

#include "platform/core/world.h"

namespace tf {

// The panel `youLose` at the panel camera (layer "UI"): its board with the six renamable buttons,
// the sound, music and get-money switches, the panel's Gcoin line and the five stars, plus the
// EndLevelPanel behaviour that opens it and the mission pop-up (kept from an earlier scene or
// made now). Fills the controller's panel fields and its end-panel and mission seams, and the
// controls' settings-panel, mission and hearts-text seams.
void BuildEndPanel(World& w, GameController& level);

// A button of the panel's kind under `parent` at local `at`, its picture scaled by `scale`: the
// panel camera picks it by name (the collider is on the button itself), its picture is child 0
// (the press flash tints it) and its label child 1.
GameObject* AddPanelButton(World& w, const std::string& name, GameObject* parent, Vec2 at, Vec2 scale,
                           const std::string& label);

}  // namespace tf
