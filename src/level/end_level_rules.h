// The end panel's choices that depend on nothing but numbers: which six buttons a panel offers
// and whether a win leads to the outro.
#pragma once

#include <string>
#include <vector>

namespace tf {

enum class EndPanelKind { win, fail, settings };

// What the first button depends on.
struct EndPanelPlay {
    bool ordinary = true;         // CurrentPlay::xGcoin == 1
    bool nextMapOpen = false;     // the map played is below the highest unlocked one
    bool giftVideoReady = false;  // a gift play could be restarted through a video
};

// The six button names of a panel, in order: the first by kind and play, then "Back To Map",
// "Rate Game", "More_Game", "InviteFace", "FaceBook".
std::vector<std::string> EndPanelButtons(EndPanelKind kind, const EndPanelPlay& play);

// Winning the last regular map leads to the outro. The bonus map after it is never unlocked as a
// regular map, so the rule looks at the last regular map rather than at "one map before the
// highest unlocked one".
bool LeadsToOutro(int mapWon, int mapMax, int lastRegularMap);

}  // namespace tf
