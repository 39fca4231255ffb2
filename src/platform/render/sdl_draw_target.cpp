#include "platform/render/sdl_draw_target.h"

#include <algorithm>
#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/render/picture.h"

namespace tf {

namespace {
// Textures and text unused for this many frames are freed; the sweep runs once a second.
constexpr uint64_t kIdleFrames = 300;
constexpr uint64_t kSweepEvery = 60;
// Text is rasterised at its size on screen, within these bounds.
constexpr int kMinTextPixels = 2;
constexpr int kMaxTextPixels = 400;

SDL_Color ToSdl(Color c) {
    // Rounds rather than truncates: 0.5 gives 127.5 and so 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

SdlDrawTarget::SdlDrawTarget(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {
    SDL_RendererInfo info;
    // If the query fails this stays false and everything goes through triangles.
    blitUpright_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlDrawTarget::~SdlDrawTarget() {
    for (auto& [serial, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

void SdlDrawTarget::BeginFrame(const Letterbox& box) {
    ++frame_;
    box_ = box;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlDrawTarget::BeginCamera(const Camera& camera) {
    // The camera's own mapping, read off at three points, then the letterbox's.
    Vec2 o = camera.WorldToScreen({0, 0, 0});
    // How far one world unit along x, and below along y, moves a point on the screen. With the
    // origin these fix the whole affine map, camera rotation included.
    Vec2 ex = camera.WorldToScreen({1, 0, 0}) - o;
    Vec2 ey = camera.WorldToScreen({0, 1, 0}) - o;
    float s = box_.scale;
    Vec2 origin = box_.ToWindow(o);
    // Screen y runs up and window y down, hence the negated y terms; the origin was already turned
    // over by ToWindow. With ey = (0, 50) and s = 2, yy is -100: one unit up in the world is 100
    // pixels up in the window.
    toWindow_ = {ex.x * s, -ex.y * s, ey.x * s, -ey.y * s, origin.x, origin.y};
    // The length, not ey.y, so a rotated camera gives the same text size.
    pixelsPerUnit_ = ey.Length() * s;

    const Rect& vp = camera.viewport;
    // The viewport is in fractions of the screen measured from the bottom left, so its top edge is
    // y + h.
    Vec2 topLeft = box_.ToWindow({vp.x * Screen::kWidth, (vp.y + vp.h) * Screen::kHeight});
    Vec2 bottomRight = box_.ToWindow({(vp.x + vp.w) * Screen::kWidth, vp.y * Screen::kHeight});
    int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
    // The edges are rounded and the size taken from them, so viewports meeting at 100.5 both use
    // 101 and leave no gap or overlap. A reversed viewport gets size 0 instead of a negative one.
    clip_ = {x0, y0, std::max(0, static_cast<int>(std::lround(bottomRight.x)) - x0),
             std::max(0, static_cast<int>(std::lround(bottomRight.y)) - y0)};
    SDL_RenderSetClipRect(renderer_, &clip_);
    if (camera.clear) {
        SDL_Color bg = ToSdl(camera.background);
        // The background must replace what is there, even when its alpha is below 1.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(renderer_, &clip_);
    }
    // Untextured geometry uses the renderer's blend mode, so strips depend on this; textures carry
    // their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawTarget::EndCamera() {
    // Must happen before the next camera sets its clip rectangle, which would otherwise cut this
    // camera's pending geometry.
    Flush();
}

void SdlDrawTarget::EndFrame() {
    if (frame_ % kSweepEvery != 0) return;
    std::erase_if(textures_, [&](auto& entry) {
        // A texture last used in frame 10 is 290 frames idle at the sweep of frame 300 and stays;
        // at frame 360 it is 350 idle and goes.
        if (frame_ - entry.second.lastUsed <= kIdleFrames) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    text_.Evict(frame_, kIdleFrames);
}

SDL_Texture* SdlDrawTarget::TextureOf(const Picture& picture) {
    // The entry goes in with a null texture before the upload. A failed upload leaves it so, and
    // later calls return null without retrying or logging until the entry is swept out.
    auto [it, added] = textures_.try_emplace(picture.serial(), CachedTexture{nullptr, frame_});
    it->second.lastUsed = frame_;
    if (!added) return it->second.texture;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       picture.width(), picture.height());
    if (!t || SDL_UpdateTexture(t, nullptr, picture.bytes(), picture.pitch()) != 0) {
        log::Error("cannot upload a " + std::to_string(picture.width()) + " x " +
                   std::to_string(picture.height()) + " picture: " + SDL_GetError());
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    it->second.texture = t;
    return t;
}

void SdlDrawTarget::Quad(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint) {
    if (picture.empty()) return;
    if (SDL_Texture* t = TextureOf(picture)) TexturedQuad(t, corners, tint);
}

void SdlDrawTarget::TexturedQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, Color tint) {
    std::array<Vec2, 4> w;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // Corners become window pixels here, so a batch no longer depends on toWindow_.
        w[i] = toWindow_(corners[i]);
        minX = std::min(minX, w[i].x);
        maxX = std::max(maxX, w[i].x);
        minY = std::min(minY, w[i].y);
        maxY = std::max(maxY, w[i].y);
    }
    // Wholly outside the viewport (or not a number): nothing to send.
    if (!(maxX >= clip_.x && minX <= clip_.x + clip_.w && maxY >= clip_.y && minY <= clip_.y + clip_.h))
        return;
    SDL_Color c = ToSdl(tint);
    if (blitUpright_ && Blit(texture, w, c)) return;
    // Flush sets batchTexture_ to null, so the new texture is stored after it.
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
    // Corners start at the bottom left and texture v runs down, so the bottom two take v = 1.
    static constexpr SDL_FPoint kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Taken after a possible flush, so indices count from the start of the current batch: its
    // third quad has base 8 and indices 8, 9, 10, 8, 10, 11.
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({{w[i].x, w[i].y}, c, kUv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

bool SdlDrawTarget::Blit(SDL_Texture* texture, const std::array<Vec2, 4>& w, SDL_Color tint) {
    constexpr float kSlack = 1e-3f;
    bool upright = std::fabs(w[0].y - w[1].y) < kSlack && std::fabs(w[1].x - w[2].x) < kSlack &&
                   std::fabs(w[2].y - w[3].y) < kSlack && std::fabs(w[3].x - w[0].x) < kSlack;
    // Window y runs down: the picture's top edge must be above its bottom edge, left of right.
    if (!upright || !(w[1].x > w[0].x) || !(w[3].y < w[0].y)) return false;
    Flush();  // keeps the drawing order
    // Whole pixels: a picture drawn at its own size then takes SDL's unscaled blit, by far its fastest.
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    // Sizes come from rounded edges so neighbouring copies still meet: edges at 10.4 and 20.6
    // become 10 and 21, 11 pixels wide.
    SDL_Rect dst{px(w[3].x), px(w[3].y), px(w[1].x) - px(w[0].x), px(w[0].y) - px(w[3].y)};
    // These stay set on the texture, so every copy sets them again, even for a white tint.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    return true;
}

void SdlDrawTarget::Strip(std::span<const Vec2> points, std::span<const Color> colors) {
    size_t n = std::min(points.size(), colors.size());
    if (n < 4) return;
    // A null batchTexture_ means that anything pending is also untextured, so consecutive strips
    // share a batch.
    if (batchTexture_) Flush();
    batchTexture_ = nullptr;
    int base = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < n; ++i) {
        Vec2 w = toWindow_(points[i]);
        vertices_.push_back({{w.x, w.y}, ToSdl(colors[i]), {0, 0}});
    }
    // Each point from the third on closes a triangle with the two before it: four points give 0,
    // 1, 2 and 1, 2, 3.
    for (int i = 0; i + 2 < static_cast<int>(n); ++i)
        for (int k : {0, 1, 2}) indices_.push_back(base + i + k);
}

void SdlDrawTarget::Text(const TextRenderer& text, const Pose& pose) {
    // Window pixels one font pixel covers: the size the glyphs are drawn at.
    float fontPixel = text.characterSize * std::fabs(pose.scale.y) * pixelsPerUnit_;
    int size = static_cast<int>(std::lround(text.fontSize * fontPixel));
    if (size < kMinTextPixels) return;
    size = std::min(size, kMaxTextPixels);
    // World units (before the object's scale) one pixel of the drawn text covers.
    float unit = text.fontSize * text.characterSize / static_cast<float>(size);
    TextLook look{size, text.bold, 0, text.alignment};
    if (text.maxWidth > 0) {
        // Shrunk to fit: the glyphs drawn at fewer pixels an em, each pixel still covering the
        // same world units, so the text stays as sharp as the screen.
        const TextImage& full = text_.Get(text.text, look, frame_);
        const float width = full.width * unit;
        if (full.texture && width > text.maxWidth) {
            const int fitted = static_cast<int>(std::floor(size * text.maxWidth / width));
            if (fitted < kMinTextPixels) return;
            fontPixel *= static_cast<float>(fitted) / static_cast<float>(size);
            size = look.pixelSize = fitted;
        }
    }

    auto place = [&](const TextImage& image, Vec2 shift, Color color) {
        if (!image.texture || color.a <= 0) return;
        float w = image.width * unit, h = image.height * unit;
        float left = text.alignment == TextAlign::Left    ? 0
                     : text.alignment == TextAlign::Right ? -w
                                                          : -w * 0.5f;
        left += shift.x;
        float bottom = -h * 0.5f + shift.y;
        TexturedQuad(image.texture,
                     {pose.Apply({left, bottom}), pose.Apply({left + w, bottom}),
                      pose.Apply({left + w, bottom + h}), pose.Apply({left, bottom + h})},
                     color);
    };
    const TextImage& plain = text_.Get(text.text, look, frame_);
    place(plain, text.shadowOffset * text.characterSize, text.shadowColor);
    if (text.outlineColor.a > 0 && text.outlineWidth > 0) {
        look.outline = std::max(1, static_cast<int>(std::lround(text.outlineWidth * fontPixel)));
        // The outlined glyphs reach out by the outline on every side, so an end-anchored text
        // moves its outline back by that much to keep the glyphs on top of each other.
        float reach = look.outline * unit;
        float shift = text.alignment == TextAlign::Left    ? -reach
                      : text.alignment == TextAlign::Right ? reach
                                                           : 0;
        place(text_.Get(text.text, look, frame_), {shift, 0}, text.outlineColor);
    }
    place(plain, {}, text.color);
}

// Harmless with nothing pending. A null batchTexture_ makes SDL draw with the vertex colours
// alone.
void SdlDrawTarget::Flush() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace tf
