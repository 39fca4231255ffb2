// The shop's pictures, in the interface style, at 200 px/unit with their drop shadow drawn in
// (sizes in world units at scale 1):
//
//   shop.board.items, shop.board.gcoin   6.60 x 4.00  the panel, its item or Gcoin tab lit
//   shop.card                            1.34 x 1.50  an item entry
//   shop.card.video                      3.20 x 1.80  the Gcoin tab's video entry
//   shop.marker                          1.46 x 1.76  the confirm marker round an entry, a ribbon on top
//   shop.flash                           1.34 x 1.50  the click mark over a tapped entry
//   shop.tab.glow                        2.00 x 0.56  the highlight flickered on the Gcoin tab
//   shop.close                           0.56 x 0.56  the close button
//   shop.icon.item1 .. shop.icon.item8   0.72 x 0.72  what each item is
//   shop.icon.video                      0.72 x 0.72  the video that pays Gcoin
//   shop.veil                            0.10 x 0.10  white, stretched and tinted behind the panel
//   hud.button.shop                      0.92 x 0.40  the HUD's shop button, under the Gcoin counter
#pragma once

#include <string>

#include "platform/core/math.h"
#include "progress/name_item.h"

namespace tf::art {

inline constexpr Vec2 kShopBoardSize{6.6f, 4.0f};
inline constexpr Vec2 kShopCardSize{1.3f, 1.46f};
inline constexpr Vec2 kShopVideoCardSize{3.16f, 1.76f};
inline constexpr Vec2 kShopTabSize{1.9f, 0.5f};
// Where the tabs sit on the board, from its centre.
inline constexpr Vec2 kShopItemTab{-1.2f, 1.56f};
inline constexpr Vec2 kShopGcoinTab{1.2f, 1.56f};
inline constexpr float kShopCloseSize = 0.52f;
inline constexpr Vec2 kHudShopButtonSize{0.88f, 0.36f};

std::string ShopIconName(NameItem item);

// Registers every name above in PictureLibrary::Shared() (a name already registered is kept).
void RegisterShopArt();

}  // namespace tf::art
