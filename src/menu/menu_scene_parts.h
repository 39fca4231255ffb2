// The parts of the Menu scene's builder, each filling in what the Menu behaviours need of it.
#pragma once

#include "content/art/ui_style.h"
#include "menu/map_board.h"
#include "menu/menu_buttons.h"
#include "menu/menu_design.h"
#include "platform/core/world.h"

namespace tf::menu_build {

// Sorting orders of the Menu, back to front.
inline constexpr int kOrderLandscape = -100;
inline constexpr int kOrderBoard = 10;  // map buttons and their stars, markers, badges: 10..29
inline constexpr int kOrderTitle = 40;  // the title screen's plate, buttons and labels: 40..59
inline constexpr int kOrderBar = 60;    // the difficulty bar: 60..69
inline constexpr int kOrderPopUp = art::ui::kOrderPanel;
inline constexpr int kOrderCurtain = art::ui::kOrderCurtain;
inline constexpr int kOrderFlash = art::ui::kOrderCurtain + 10;

// The pop-ups are nearer the camera than anything else, so a press on them is theirs.
inline constexpr float kPopUpZ = -1;

// The part of the board page `page` covers, with the strip where it fades in over the page
// before it.
Rect BoardPageArea(int page);
// The landscape of board page `page`, rendered once per run at the design's detail.
std::string BoardPagePicture(int page);
std::string TitleBackgroundPicture();
void RegisterMenuLandscapes(float pixelsPerUnit);

// The title screen under `title`: background, name, Play button, share, invite, sibling icon
// and the gift button.
void BuildTitle(World& w, GameObject& title, MenuButtons& controls);
// The three boards, the difficulty bar and the markers under `board`, and the board's
// controller, awake (its board chosen) when this returns. Also wires the scroll.
MapBoard& BuildBoards(World& w, GameObject& board, MenuButtons& controls, const MenuDesign& design,
                      int playableMaps);
// The quit pop-up, the gift panel and the screenshot flash, as root objects.
void BuildPopUps(World& w, MenuButtons& controls);

}  // namespace tf::menu_build
