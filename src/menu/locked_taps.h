// A tap on the Menu that reaches something locked still answers: one short line over the
// difficulty bar says what opens it. A locked map button names the map to win (and the stars the
// unlock asks for), a map still to come says so, and a locked difficulty names the map that
// opens it. Locked buttons take no taps (their colliders are off), so this looks where the tap
// landed itself, and only acts on a tap the board would otherwise ignore.
#pragma once

#include <string>

#include "menu/map_board_records.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "presentation/tap_note.h"

namespace tf {

class MenuButtons;
class MapBoard;

class MenuLockedTaps : public ComponentT<MenuLockedTaps, Behaviour> {
  public:
    Handle<MenuButtons> buttons;
    Handle<TapNote> note;

    void Update() override;

    // What a tap on map `map` says while maps 1..mapMax are open and 1..playable exist;
    // `starsHeld` of `starsNeeded` are the stars of maps 1..mapMax and what the unlock asks.
    static std::string MapLine(int map, int mapMax, int playable, int starsHeld, int starsNeeded);
    // What a tap on the locked difficulty `levelGcoin` (2 hard, 3 very hard) says.
    static std::string DifficultyLine(int levelGcoin);

  private:
    // The line for whatever locked thing lies under `point` (world); empty for nothing locked.
    std::string LineAt(Vec3 point, const MenuButtons& menu) const;
    Vec3 downAt_{};
    bool pressed_ = false;
};

}  // namespace tf
