/*
 * Rasterises text with SDL_ttf and keeps the textures under their string and look. Get returns a
 * stored image or has Draw make one, stamping it with the caller's frame number, and Evict frees
 * those whose stamp is too old. Fonts are opened on first need, one per weight, and adjusted to
 * the look before each rasterising.
 */
#include "platform/render/text_cache.h"

#include "platform/core/log.h"

namespace tf {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) log::Error(std::string("cannot start text drawing: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, image] : images_)
        if (image.texture) SDL_DestroyTexture(image.texture);
    // Fonts must be closed while SDL_ttf is still running, so before TTF_Quit.
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
    TTF_Quit();
}

size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    // Different looks may give the same number here; Equal then tells them apart.
    size_t look = static_cast<size_t>(k.look.pixelSize) * 131 + static_cast<size_t>(k.look.outline) * 7 +
                  static_cast<size_t>(k.look.align) * 3 + (k.look.bold ? 1 : 0);
    return h ^ (look + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

TTF_Font* TextCache::Font(bool bold) {
    // A reference to the member, so opening the font below also stores it.
    TTF_Font*& font = bold ? bold_ : regular_;
    if (font) return font;
    const char* path = bold ? TF_FONT_BOLD_PATH : TF_FONT_PATH;
    // The 16 is only a starting size, as Draw sets the real one before rendering. A failed open
    // leaves null, so the next cache miss tries again, but the error is logged once per weight.
    font = TTF_OpenFont(path, 16);
    if (!font && !fontReported_[bold]) {
        fontReported_[bold] = true;
        log::Error(std::string("cannot open the font \"") + path + "\": " + TTF_GetError() +
                   "; text is not drawn");
    }
    return font;
}

TextImage TextCache::Draw(std::string_view text, const TextLook& look) {
    TTF_Font* font = Font(look.bold);
    if (!font) return {};
    // One font object a weight, set to the look on each (rare) miss of the cache.
    TTF_SetFontSize(font, look.pixelSize);
    TTF_SetFontOutline(font, look.outline);
    TTF_SetFontWrappedAlign(font, look.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : look.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_CENTER);
    // A string_view need not end in a zero byte, which SDL_ttf's C string does.
    std::string copy(text);
    // A wrap width of 0 breaks lines only at newlines.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) {
        log::Error("cannot draw the text \"" + copy + "\": " + TTF_GetError());
        return {};
    }
    TextImage image;
    image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Read before the surface is freed below.
    image.width = surface->w;
    image.height = surface->h;
    SDL_FreeSurface(surface);
    if (!image.texture) {
        log::Error("cannot upload the text \"" + copy + "\": " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    return image;
}

const TextImage& TextCache::Get(std::string_view text, const TextLook& look, uint64_t frame) {
    // Looking up by view avoids building a std::string on every hit.
    auto it = images_.find(KeyView{text, look});
    // A failed image is stored too, so the same text is not retried and logged again each frame.
    // The returned reference stays good until Evict removes the entry.
    if (it == images_.end()) it = images_.emplace(Key{std::string(text), look}, Draw(text, look)).first;
    it->second.lastUsed = frame;
    return it->second;
}

void TextCache::Evict(uint64_t frame, uint64_t idleFrames) {
    std::erase_if(images_, [&](auto& entry) {
        // Unsigned subtraction: `frame` must come from the same rising counter as the stamps given
        // to Get, or the difference wraps to a huge age.
        if (frame - entry.second.lastUsed <= idleFrames) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace tf
