// The content check behind "tallowfort --check-content [DIR]": every data file the game loads
// (enemy kinds, maps, missions, the level, Menu, gift, camera, item, firecracker and sound files),
// read and checked against its format and content rules.
#pragma once

#include <ostream>
#include <string>

namespace tf {

// Prints every problem as "<file>: <JSON path>: <reason>", then one summary line; returns the
// number of problems (0: all content is sound). Maps are "maps/map01.json", "maps/map02.json",
// ... numbered from 1 without gaps through the bonus map (map 50) at least; a missing one is named,
// and any other file in "maps/" is a problem too.
int CheckContent(const std::string& dataDir, std::ostream& out);

}  // namespace tf
