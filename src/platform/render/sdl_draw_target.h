// Internal to the render library: draws what drawables submit with an SDL renderer. World
// points go through the camera and the letterbox to window pixels; consecutive pieces that
// share a texture are sent to SDL together.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/letterbox.h"
#include "platform/render/text_cache.h"

namespace tf {

class Camera;

class SdlDrawTarget final : public DrawTarget {
  public:
    explicit SdlDrawTarget(SDL_Renderer* renderer);
    ~SdlDrawTarget() override;
    SdlDrawTarget(const SdlDrawTarget&) = delete;
    SdlDrawTarget& operator=(const SdlDrawTarget&) = delete;

    // Black over the whole target: what the cameras leave uncovered are the bars.
    void BeginFrame(const Letterbox& box);
    // Points drawing at the camera's view and viewport; clears the viewport if it asks.
    void BeginCamera(const Camera& camera);
    void EndCamera();
    // Frees textures not drawn for a while.
    void EndFrame();

    void Quad(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint) override;
    void Strip(std::span<const Vec2> points, std::span<const Color> colors) override;
    void Text(const TextRenderer& text, const Pose& pose) override;

  private:
    // World to window pixels.
    struct Affine {
        float xx = 1, xy = 0, yx = 0, yy = 1, tx = 0, ty = 0;
        Vec2 operator()(Vec2 p) const { return {xx * p.x + yx * p.y + tx, xy * p.x + yy * p.y + ty}; }
    };
    struct CachedTexture {
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    SDL_Texture* TextureOf(const Picture& picture);
    void TexturedQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, Color tint);
    // An upright, unmirrored quad as a plain copy; false when the quad is not one.
    bool Blit(SDL_Texture* texture, const std::array<Vec2, 4>& window, SDL_Color tint);
    void Flush();

    SDL_Renderer* renderer_;
    // SDL's software triangles are slow per pixel, its blitters fast: upright quads are copied.
    bool blitUpright_ = false;
    TextCache text_;
    Letterbox box_;
    Affine toWindow_;
    float pixelsPerUnit_ = 1;  // window pixels per world unit, for text sharpness
    SDL_Rect clip_{};
    uint64_t frame_ = 0;
    std::unordered_map<uint64_t, CachedTexture> textures_;  // by picture serial
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
};

}  // namespace tf
