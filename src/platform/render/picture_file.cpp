/*
 * Loads an image file through SDL_image, converts it to RGBA and copies the rows into a Picture,
 * freeing each surface as soon as it is done with.
 */
#include "platform/render/picture_file.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/core/log.h"

namespace tf {

std::optional<Picture> LoadPicture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log::Error("cannot read the picture \"" + path + "\": " + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means bytes in the order r, g, b, a on any endianness, matching Rgba8.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log::Error("cannot convert the picture \"" + path + "\": " + SDL_GetError());
        return std::nullopt;
    }
    // Rows are copied singly because a surface's pitch may exceed width * 4.
    Picture pic(rgba->w, rgba->h);
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    // File rows run top first, and so do the picture's bytes.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&pic.At(0, rgba->h - 1 - row), rows + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return pic;
}

}  // namespace tf
