/*
 * Assembles the Play scene's controls around one ButtonGame, which is created on an inactive
 * object, filled by the builders in turn and woken last. The firecracker templates are registered
 * before the buy bar is built, and a refusal of the tables skips only that bar. The level gets its
 * seams here too, which is why it has to be still asleep.
 */
#include "play/play_scene_hud.h"

#include "firecrackers/beam_firecracker_template.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/firecracker_carrier.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/pos_put_firecracker_index.h"
#include "level/button_game.h"
#include "platform/core/log.h"
#include "play/action_menu_scene.h"
#include "play/play_scene_buy_bar.h"
#include "play/play_scene_controls.h"
#include "play/play_scene_curtain.h"
#include "play/play_scene_item_bar.h"
#include "play/board_scene.h"
#include "play/play_scene_ui.h"
#include "play/shop_scene.h"

namespace tf {

namespace {

// The shooting and beam templates and the carriers the buy buttons copy; false when the tables
// were refused.
bool RegisterFirecrackers(World& w) {
    // Checked before anything is registered, so refused tables leave no half-made set of templates
    // behind.
    const FirecrackerTables* tables = GameFirecrackerTables();
    if (!tables) {
        log::Error("Play scene: the firecracker tables were refused, so no firecracker can be bought");
        return false;
    }
    RegisterFirecrackerArt();
    RegisterShootingFirecrackerTemplates(w, *tables);
    RegisterBeamFirecrackerTemplates(w, *tables);
    // Kinds count from 1, so the last one is kFirecrackerKinds itself.
    for (int kind = 1; kind <= kFirecrackerKinds; ++kind) RegisterFirecrackerCarrierTemplate(w, kind);
    return true;
}

}  // namespace

void BuildPlayControls(World& w, GameController& level) {
    GameObject* holder = w.CreateObject("ButtonGame");
    holder->SetActive(false);  // configured before it wakes
    auto* game = holder->AddComponent<ButtonGame>();
    game->cameraButtonFirecracker1 = UiCamera(w, "cameraButtonFireCreacker1", kBuyCameraPosition, 1);
    game->cameraButtonFirecracker = UiCamera(w, "cameraButtonFireCreacker", kPanelCameraPosition, 2);
    BuildActionMenu(w, game->cameraButtonFirecracker, PlayFieldCamera(w));
    game->objectFirecrackerParent = w.CreateObject("FireCrackers");
    game->colorButtonEndGame = art::ui::kPressFlash;
    BuildControlButtons(w, *game);
    // The dereference relies on RegisterFirecrackers returning true only when the tables exist.
    if (RegisterFirecrackers(w)) BuildBuyBar(w, *GameFirecrackerTables(), *game, level);
    BuildItemBar(w, *game);
    BuildCurtain(w, *game);
    BuildShop(w, *game);
    BuildInformationBoard(w, *game);

    level.seams.pauseGame = ButtonGamePauseSeam();
    // The seam holds a handle, not the reference, so a call after the level is gone answers -1.
    level.seams.posPutFirecrackerIndex = [self = Handle<GameController>(&level)] {
        const GameController* gc = self.Get();
        return gc ? PosPutFirecrackerIndex(*gc) : -1;
    };
    holder->SetActive(true);
}

}  // namespace tf
