/*
 * Builds the Menu's objects in layers: Sprite makes and places a picture, and Pressable and Sheet
 * start from it, adding a collider or a stretched, tinted fill. Label makes its own object and
 * hands back the text renderer, from which a caller reaches the object.
 */
#include "menu/menu_ui.h"

#include "content/art/lettering.h"
#include "platform/core/camera.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace tf::menu_ui {

GameObject* Sprite(World& w, const std::string& name, GameObject* parent, const std::string& picture, Vec3 at,
                   int order) {
    GameObject* o = CreateSpriteObject(w, name, parent, picture, order);
    o->SetLocalPosition(at);
    return o;
}

TextRenderer& Label(World& w, const std::string& name, GameObject* parent, Vec3 at, int fontSize,
                    const std::string& text, int order, Color color) {
    GameObject* o = w.CreateObject(name, parent);
    o->SetLocalPosition(at);
    TextRenderer& t = art::ui::AddLettering(*o, fontSize, color, order);
    t.text = text;
    return t;
}

GameObject* Pressable(World& w, const std::string& name, GameObject* parent, const std::string& picture,
                      Vec3 at, int order, Vec2 hitSize) {
    GameObject* o = Sprite(w, name, parent, picture, at, order);
    o->AddComponent<BoxCollider2D>()->size = hitSize;
    return o;
}

GameObject* Sheet(World& w, const std::string& name, GameObject* parent, Color colour, int order) {
    GameObject* o = Sprite(w, name, parent, "menu.white", {}, order);
    // At 100 pixels to a world unit this is the view's size plus 0.2, so a width of 800 would give
    // 8.2. The extra keeps the edges of a centred sheet out of sight.
    o->SetLocalScale({Screen::kWidth / 100.0f + 0.2f, Screen::kHeight / 100.0f + 0.2f, 1});
    o->GetComponent<SpriteRenderer>()->color = colour;
    return o;
}

}  // namespace tf::menu_ui
