/*
 * Answers a tap on a locked menu button with a line that says what opens it. Update pairs a press
 * with its release and drops drags, LineAt finds the locked button under the release point, and
 * MapLine or DifficultyLine words the answer. A button counts as locked while its box collider is
 * disabled, so the answers depend on the state of those colliders.
 */
#include "menu/locked_taps.h"

#include <charconv>
#include <cmath>

#include "menu/map_board.h"
#include "menu/menu_buttons.h"
#include "menu/set_animation_next_scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "play/mission_table.h"
#include "progress/game_state.h"

namespace tf {

namespace {

// A button that takes no taps now, under `point`: its box collider is there but off.
bool LockedUnder(const GameObject* button, Vec3 point) {
    if (!button || !button->activeInHierarchy()) return false;
    const auto* box = button->GetComponent<BoxCollider2D>();
    if (!box || box->enabled()) return false;
    const Vec3 at = button->position(), scale = button->lossyScale();
    // The box is taken as centred on the button: size 2 at scale 0.5 reaches 0.5 to each side,
    // edges included. fabs keeps a mirrored button's negative scale from making the reach
    // negative.
    return std::fabs(point.x - at.x) <= 0.5f * box->size.x * std::fabs(scale.x) &&
           std::fabs(point.y - at.y) <= 0.5f * box->size.y * std::fabs(scale.y);
}

int MapNumber(const std::string& name) {
    int value = 0;
    auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be a number: "12" gives 12, while "12a", an empty name or one too large
    // for int gives 0, which LineAt skips.
    return error == std::errc() && rest == name.data() + name.size() ? value : 0;
}

int StarsOfMapsUpTo(int map) {
    int stars = 0;
    for (int m = 1; m <= map; ++m) stars += GameState::GetStar(m);
    return stars;
}

}  // namespace

std::string MenuLockedTaps::MapLine(int map, int mapMax, int playable, int starsHeld, int starsNeeded) {
    const std::string open = std::to_string(mapMax);
    // The order of the tests decides the answer. With mapMax 4 and playable 10, map 12 is coming
    // soon, map 6 asks for map 4 first, and map 5 names the stars if too few are held, else just
    // the win.
    if (map > playable) return "Map " + std::to_string(map) + " is coming soon";
    if (map > mapMax + 1) return "Maps open one by one: win map " + open + " first";
    if (starsHeld < starsNeeded)
        return "Win map " + open + " and hold " + std::to_string(starsNeeded) + " stars in all to open map " +
               std::to_string(map);
    return "Win map " + open + " to open map " + std::to_string(map);
}

std::string MenuLockedTaps::DifficultyLine(int levelGcoin) {
    const std::string after = std::to_string(MenuButtons::kLevelUnlockAfterMap + 1);
    return levelGcoin == 3 ? "Open map " + after + " of HARD to play VERY HARD"
                           : "Open map " + after + " of NORMAL to play HARD";
}

std::string MenuLockedTaps::LineAt(Vec3 point, const MenuButtons& menu) const {
    // Only once the board has opened: before that the title covers it.
    const SetAnimationNextScene* frame = SetAnimationNextScene::instance.Get();
    if (!frame || !frame->isSelectMap) return {};
    const BtnChooseLevelMap& levels = menu.btnChooseLevelMap;
    if (LockedUnder(levels.objBtnHard.Get(), point)) return DifficultyLine(2);
    if (LockedUnder(levels.objBtnVeryHard.Get(), point)) return DifficultyLine(3);
    const MapBoard* board = MapBoard::instance.Get();
    const GameObject* maps = board ? board->objectSelectMap.Get() : nullptr;
    if (!maps) return {};
    for (const auto& button : maps->children()) {
        const int map = MapNumber(button->name());
        if (map < 1 || !LockedUnder(button.get(), point)) continue;
        const int mapMax = GameState::GetMapMax();
        const MissionTable& table = GameMissionTable();
        // The entry of the highest open map is read, not that of the tapped one: mapMax 4 reads
        // index 3. Outside the table the need is 0, so the star line cannot appear.
        const int needed =
            mapMax >= 1 && mapMax <= kMissionTableEntries ? table[static_cast<size_t>(mapMax - 1)] : 0;
        return MapLine(map, mapMax, board->playableMaps, StarsOfMapsUpTo(mapMax), needed);
    }
    return {};
}

void MenuLockedTaps::Update() {
    const Input* input = Input::Current();
    const MenuButtons* menu = buttons.Get();
    if (!input || !menu || !menu->cameraView || menu->isLoadScene) return;
    if (menu->IsQuitPopUpShown() || menu->IsGiftPanelShown()) return;
    const Vec3 point = menu->cameraView->ScreenToWorld(input->mousePosition());
    if (input->GetMouseButtonDown()) {
        downAt_ = point;
        pressed_ = true;
    }
    // The press is handled above, so a press and release within one frame still make a tap.
    if (!input->GetMouseButtonUp() || !pressed_) return;
    // Cleared before the distance test, so that a drag uses up its press too.
    pressed_ = false;
    if (Distance(point, downAt_) >= MenuButtons::kTapSlack) return;
    const std::string line = LineAt(point, *menu);
    if (TapNote* n = note.Get(); n && !line.empty()) n->Show(line);
}

}  // namespace tf
