// The level's number rules: start money, stars from the hearts kept and the Gcoin label's font
// size. All divisions are integer divisions, truncated.
#pragma once

#include <optional>
#include <vector>

namespace tf {

// Start money of map `mapIndex`: setMoney[mapIndex] where the table covers it (entry 0 is never a
// map), else 120; times xGcoin and levelGcoin; a product of 4000 or more becomes 2 × product / 3.
int StartMoney(int mapIndex, const std::vector<int>& setMoney, int xGcoin, int levelGcoin);

// Stars of a won level with `hearts` left of `heartsAtStart`: 5 when none was lost, then 4, 3, 2
// above 9/10, 7/10 and 5/10 of the start, else 1.
int StarsForHearts(int hearts, int heartsAtStart);

// Font size of the Gcoin label showing `gcoin`: none (the size stays) below 100,000; 16, 14, 12
// from 100,000, 1,000,000 and 10,000,000; 10 from 100,000,000.
std::optional<int> GcoinFontSize(int gcoin);

// The highest map that is neither the bonus map nor beyond the content: the map before the bonus
// map, or fewer when only `mapTemplates` maps exist (0: unknown, no such limit).
int LastRegularMap(int mapTemplates);

}  // namespace tf
