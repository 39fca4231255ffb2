// Small pieces the item templates are built of.
#pragma once

#include <string>

#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace tf::items {

// A child of `parent` named `name` showing the picture `look` at `order`.
inline GameObject* Part(World& w, GameObject& parent, const std::string& name, const std::string& look,
                        int order) {
    return CreateSpriteObject(w, name, &parent, look, order);
}

// `o`, inactive until the template's behaviour shows it.
inline GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

}  // namespace tf::items
