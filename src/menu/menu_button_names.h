// The names of the Menu scene's named buttons; a press is recognised by the name of the object
// hit.
#pragma once

namespace tf {

struct MenuButtonNames {
    static constexpr const char* btnScreenShot = "btnScreenShot";
    static constexpr const char* btnInvite = "btnInvite";
    static constexpr const char* btnGift = "btnGift";
    static constexpr const char* btnGiftYes = "btnGiftYes";
    static constexpr const char* btnGiftNo = "btnGiftNo";
};

// Further fixed names of the Menu scene.
namespace menu_names {
inline constexpr const char* kPlay = "ButtonPlay";
inline constexpr const char* kMapBonus = "MapBonus";
inline constexpr const char* kQuitYes = "Yes";
inline constexpr const char* kMoreGame = "Moregame";
}  // namespace menu_names

}  // namespace tf
