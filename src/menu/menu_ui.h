// Small builders of the Menu scene's objects in the interface style: pictures, labels and
// pressable pictures.
#pragma once

#include <string>

#include "content/art/ui_style.h"
#include "platform/core/world.h"
#include "platform/render/text_renderer.h"

namespace tf::menu_ui {

// A picture of the shared library under `parent` (the root when null) at local `at`.
GameObject* Sprite(World& w, const std::string& name, GameObject* parent, const std::string& picture, Vec3 at,
                   int order);
// Text in the interface's cream with its ink outline and shadow.
TextRenderer& Label(World& w, const std::string& name, GameObject* parent, Vec3 at, int fontSize,
                    const std::string& text, int order, Color color = art::ui::kText);
// A picture with a box collider of `hitSize` (world units at scale 1), pressed by name.
GameObject* Pressable(World& w, const std::string& name, GameObject* parent, const std::string& picture,
                      Vec3 at, int order, Vec2 hitSize);

// A plain sheet of `colour` over the whole view (a little beyond its edges), under `parent`.
GameObject* Sheet(World& w, const std::string& name, GameObject* parent, Color colour, int order);

}  // namespace tf::menu_ui
