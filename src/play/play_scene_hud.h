// The Play scene's controls: the firecracker templates and their placement carriers, the two ray
// cameras, the buy bar, the four control buttons, the curtain, and the ButtonGame behaviour that
// routes taps on them. The level controller gets its pause and tutorial-spot seams and the
// buy-button tint records.
#pragma once

#include "level/game_controller.h"
#include "platform/core/world.h"

namespace tf {

// Where the buy-button camera looks: far from the play field, so the main camera never sees the
// buttons. It draws on top of the field and sees only the layer "UI": the buy bar and the HUD.
inline constexpr Vec3 kBuyCameraPosition{100, 0, -10};
// Where the panel camera "cameraButtonFireCreacker" looks: the control buttons, the settings and
// end panel. It draws above the buy-button camera and also sees only the layer "UI".
inline constexpr Vec3 kPanelCameraPosition{200, 0, -10};

// Builds the controls around `level`, which must not be awake yet. Without the firecracker
// tables nothing can be bought: the buy buttons stay out, with an error line.
void BuildPlayControls(World& w, GameController& level);

}  // namespace tf
