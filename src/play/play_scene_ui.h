// Building blocks of the Play scene's interface: objects on the interface layer that only the
// interface cameras see, styled labels and sprites, and the blink of warning signs. Positions
// are local to `parent` (the world when it is null).
#pragma once

#include <initializer_list>
#include <string>

#include "content/art/ui_style.h"
#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/text_renderer.h"

namespace tf {

inline constexpr const char* kUiLayerName = "UI";

GameObject* UiObject(World& w, const std::string& name, GameObject* parent, Vec3 local);
GameObject* UiSprite(World& w, const std::string& name, GameObject* parent, const std::string& picture,
                     Vec3 local, int order);
// A bold label in the interface's text style: outlined and shadowed, so it reads on any map.
Handle<TextRenderer> UiLabel(World& w, const std::string& name, GameObject* parent, Vec3 local, int size,
                             TextAlign align, Color colour = art::ui::kText);
// A camera that draws on top of the field, `depth` deciding among the interface cameras, and sees
// only the interface layer.
Handle<Camera> UiCamera(World& w, const std::string& name, Vec3 position, int depth);
// A part of a blinking sign: a child of the sign's root, by name, that fades once per period and,
// with `swell`, also grows a little at its brightest.
struct BlinkPart {
    std::string child;
    bool swell = true;
};
// The parts flash while `root` is shown, in game time, so a paused game holds them still.
void AddBlink(GameObject& root, float period, std::initializer_list<BlinkPart> parts);

}  // namespace tf
