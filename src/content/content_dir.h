// The folder of designer data the game plays with: the shipped data folder unless the command
// line names another (--content DIR), so that edited maps can be played without a rebuild.
#pragma once

#include <string>

namespace tf {

const std::string& ContentDir();
// Set before anything is loaded; a trailing '/' is dropped.
void SetContentDir(std::string dir);

}  // namespace tf
