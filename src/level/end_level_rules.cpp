/*
 * Decides end-panel choices from plain values alone, so the same arguments give the same answer
 * and no scene object is touched.
 */
#include "level/end_level_rules.h"

#include "level/button_game_names.h"

namespace tf {

std::vector<std::string> EndPanelButtons(EndPanelKind kind, const EndPanelPlay& play) {
    // Restart stands unless a case replaces it: a loss keeps it, and so does an ordinary win with
    // no next map open.
    const char* first = ButtonEndGame::restartMission;
    switch (kind) {
        case EndPanelKind::win:
            if (!play.ordinary)
                first = ButtonEndGame::back;
            else if (play.nextMapOpen)
                first = ButtonEndGame::nextMap;
            break;
        case EndPanelKind::fail:
            break;
        case EndPanelKind::settings:
            if (!play.ordinary && !play.giftVideoReady) first = ButtonEndGame::back;
            break;
    }
    return {first,
            ButtonEndGame::back,
            ButtonEndGame::rate,
            ButtonEndGame::moreGame,
            ButtonEndGame::inviteFace,
            ButtonEndGame::faceBook};
}

// With 30 as the last regular map, winning 30 gives true once mapMax is 30 or more; winning 29
// gives false.
bool LeadsToOutro(int mapWon, int mapMax, int lastRegularMap) {
    return mapWon == lastRegularMap && mapMax >= lastRegularMap;
}

}  // namespace tf
