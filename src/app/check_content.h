// The content check behind "tallowfort --check-content [DIR]": the enemy kinds and every map
// file of a data folder, read and checked against their format and content rules.
#pragma once

#include <ostream>
#include <string>

namespace tf {

// Prints every problem as "<file>: <JSON path>: <reason>", then one summary line; returns the
// number of problems (0: all content is sound). Maps are "maps/map01.json", "maps/map02.json",
// ... numbered from 1 without gaps; any other file in "maps/" is a problem too.
int CheckContent(const std::string& dataDir, std::ostream& out);

}  // namespace tf
