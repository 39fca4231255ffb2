// The window's cache of painted pictures: its folder, and the version its files must carry.
#pragma once

#include <optional>
#include <string>

namespace tf::app {

// What a picture may be painted from: the game's version, every data file it plays with (names
// and contents) and the executable itself (its art is code).
std::string PictureVersion();

// The shared picture library keeps what it paints in `folder` (the per-user cache folder when
// none is given; nothing when there is none either).
void KeepPicturesOnDisk(const std::optional<std::string>& folder);

}  // namespace tf::app
