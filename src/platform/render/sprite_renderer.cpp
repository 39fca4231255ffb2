/*
 * Places a picture's rectangle around its pivot, carries it into the world with the object's pose
 * and submits it as one tinted quad. CreateSpriteObject builds an object with such a renderer from
 * a library name.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/picture_library.h"

#include "platform/core/game_object.h"

namespace tf {

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
    Pose pose = Pose::Of(*gameObject());
    // Without a picture the size is zero and all four corners fall on one point.
    Vec2 size = picture ? picture->worldSize() : Vec2{};
    Vec2 pivot = picture ? picture->pivot : Vec2{0.5f, 0.5f};
    float left = -pivot.x * size.x, right = left + size.x;
    float bottom = -pivot.y * size.y, top = bottom + size.y;
    // Mirroring swaps the picture's left and right edges about the pivot.
    if (flipX) {
        // With pivot 0.25 and width 4 the edges -1 and 3 become 1 and -3.
        left = -left;
        right = -right;
    }
    return {pose.Apply({left, bottom}), pose.Apply({right, bottom}), pose.Apply({right, top}),
            pose.Apply({left, top})};
}

void SpriteRenderer::Draw(DrawTarget& target) const {
    if (!picture || picture->empty() || color.a <= 0) return;
    target.Quad(*picture, WorldCorners(), color);
}

GameObject* CreateSpriteObject(World& world, const std::string& name, GameObject* parent,
                               const std::string& picture, int sortingOrder) {
    GameObject* o = world.CreateObject(name, parent);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    // Looked up once: registering the name again later does not change this sprite.
    sprite->picture = PictureLibrary::Shared().Get(picture);
    sprite->sortingOrder = sortingOrder;
    return o;
}

}  // namespace tf
