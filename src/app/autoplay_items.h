// How the bot uses its items and the HUD's free bomb and air strike, as plain choices that can be
// checked on their own: a player keeps them for a dense wave, drops explosives where the enemies
// crowd, keeps the freeze and the destroy-all for a crowd that threatens the base, and puts the
// gun items on a free build spot near the crowd.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tf::app {

// What the bot sees when it thinks of an item.
struct ItemSituation {
    std::vector<Vec3> enemies;    // living enemies on the field
    std::vector<int> stored;      // owned count of item1..item8 (index 0..7)
    bool barItems = true;         // the bar's items may be used (not the first map's tutorial)
    bool hudBombReady = false;    // the HUD's bomb card holds a charged bomb
    bool hudStrikeReady = false;  // the HUD's air strike is charged
    std::vector<Vec3> freeSpots;  // build spots with nothing on them
    int guns = 0;                 // gun items and cannons already standing
};

// One use: drag from `source` (a bar button or a HUD card) to `at`, or a plain tap on it.
struct ItemUse {
    std::string item;    // "item1".."item8", "bomb", "airStrike"
    std::string source;  // the object to press: "ItemButton<n>", "Button_BuyFireCreacker7" / "8"
    Vec3 at{};
    bool tap = false;  // the freeze and the destroy-all act on release where they are
};

// The densest crowd: the enemy position with the most enemies within `radius` of it, and how
// many (0 without enemies).
struct Crowd {
    Vec3 centre{};
    int count = 0;
};
Crowd DensestCrowd(const std::vector<Vec3>& enemies, float radius);

// The use to make now, if any.
std::optional<ItemUse> ChooseItemUse(const ItemSituation& s);

}  // namespace tf::app
