// Internal to the render library: text drawn by SDL_ttf into textures, kept while in use.
// Text is drawn white and tinted when drawn, so a colour change costs nothing.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/text_renderer.h"

namespace tf {

struct TextImage {
    SDL_Texture* texture = nullptr;  // null: this text cannot be drawn
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
};

struct TextLook {
    int pixelSize;
    bool bold;
    int outline;  // pixels; 0: the plain glyphs
    TextAlign align;
    bool operator==(const TextLook&) const = default;
};

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at that look; its texture is null when it cannot be drawn (said once).
    const TextImage& Get(std::string_view text, const TextLook& look, uint64_t frame);
    // Frees text not drawn during the last `idleFrames` frames.
    void Evict(uint64_t frame, uint64_t idleFrames);

  private:
    struct Key {
        std::string text;
        TextLook look;
    };
    struct KeyView {
        std::string_view text;
        TextLook look;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.look}); }
    };
    struct Equal {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.look == b.look && std::string_view(a.text) == std::string_view(b.text);
        }
    };
    TTF_Font* Font(bool bold);
    TextImage Draw(std::string_view text, const TextLook& look);

    SDL_Renderer* renderer_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    bool fontReported_[2] = {false, false};
    std::unordered_map<Key, TextImage, Hash, Equal> images_;
};

}  // namespace tf
