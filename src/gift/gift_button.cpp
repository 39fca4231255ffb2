/*
 * Assembles the gift button as a small object tree: the root carries the picture, collider and
 * Gift, with the badge and countdown as its children. The root stays inactive during assembly, so
 * the Gift cannot wake before its design values, handles and seams are in place.
 */
#include "gift/gift_button.h"

#include <utility>

#include "gift/gift_art.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

namespace {
constexpr int kSortingOrder = 60;
}  // namespace

Gift& BuildGiftButton(World& world, GameObject* parent, Vec3 position, GiftSeams seams,
                      const GiftDesign& design) {
    // Comes first because the sprites below ask for these pictures by name.
    RegisterGiftArt();
    GameObject* button = CreateSpriteObject(world, kGiftButtonName, parent, "gift.box", kSortingOrder);
    button->SetActive(false);  // wired before the Gift wakes
    button->SetLocalPosition(position);
    // Slightly inside the picture, which is 0.6 units wide (120 px at 200 px/unit).
    button->AddComponent<BoxCollider2D>()->size = {0.56f, 0.56f};

    GameObject* badge = CreateSpriteObject(world, "objNote", button, "gift.badge", kSortingOrder + 2);
    badge->SetLocalPosition({0.24f, 0.24f, 0});
    badge->SetActive(false);

    GameObject* countdown = world.CreateObject("tex_Time", button);
    countdown->SetLocalPosition({0, -0.38f, 0});
    auto* text = countdown->AddComponent<TextRenderer>();
    text->fontSize = 20;
    text->bold = true;
    text->color = Color::Hex(0xfff4d6);
    text->outlineColor = Color::Hex(0x1d2b3a);
    text->sortingOrder = kSortingOrder + 1;

    auto* gift = button->AddComponent<Gift>();
    design.ApplyTo(*gift);
    gift->objNote = badge;
    gift->tex_Time = text;
    gift->seams = std::move(seams);
    button->SetActive(true);
    return *gift;
}

}  // namespace tf
