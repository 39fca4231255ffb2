// Pictures from image files (PNG, and whatever else SDL_image reads).
#pragma once

#include <optional>
#include <string>

#include "platform/render/picture.h"

namespace tf {

// Nothing (and an error line naming the file) when it is missing or not a readable image.
std::optional<Picture> LoadPicture(const std::string& path);

}  // namespace tf
