/*
 * Creates the interface's objects, sprites, labels and cameras, and builds the looping clip behind
 * a blinking sign. Objects and cameras agree on one layer name, which is what makes the one
 * visible to the other. AddBlink works on children that already exist, so a sign's parts have to
 * be built and scaled before it is called.
 */
#include "play/play_scene_ui.h"

#include <memory>

#include "content/art/lettering.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

namespace {

constexpr float kBlinkFaded = 0.3f;   // alpha at the dim end of a blink
constexpr float kBlinkSwell = 1.12f;  // size at the bright end, times the sign's own size

}  // namespace

GameObject* UiObject(World& w, const std::string& name, GameObject* parent, Vec3 local) {
    GameObject* o = w.CreateObject(name, parent);
    o->SetLocalPosition(local);
    o->SetLayer(w.layers().NameToLayer(kUiLayerName));
    return o;
}

GameObject* UiSprite(World& w, const std::string& name, GameObject* parent, const std::string& picture,
                     Vec3 local, int order) {
    GameObject* o = CreateSpriteObject(w, name, parent, picture, order);
    o->SetLocalPosition(local);
    o->SetLayer(w.layers().NameToLayer(kUiLayerName));
    return o;
}

Handle<TextRenderer> UiLabel(World& w, const std::string& name, GameObject* parent, Vec3 local, int size,
                             TextAlign align, Color colour) {
    TextRenderer& t =
        art::ui::AddLettering(*UiObject(w, name, parent, local), size, colour, art::ui::kOrderText);
    t.alignment = align;
    return &t;
}

Handle<Camera> UiCamera(World& w, const std::string& name, Vec3 position, int depth) {
    GameObject* o = w.CreateObject(name);
    o->SetLocalPosition(position);
    auto* camera = o->AddComponent<Camera>();
    camera->depth = static_cast<float>(depth);
    // The mask holds the interface layer alone, so an object left on another layer will not appear
    // through this camera.
    camera->cullingMask = w.layers().Mask(kUiLayerName);
    return camera;
}

// Puts one Animator on the root, whose clip addresses the parts by child name. With a period of
// 0.5, alpha goes from 1 at 0 to 0.3 at 0.25 and back to 1 at 0.5, so the loop closes without a
// jump.
void AddBlink(GameObject& root, float period, std::initializer_list<BlinkPart> parts) {
    AnimationClip clip;
    clip.name = root.name() + " blink";
    clip.loop = true;
    for (const BlinkPart& part : parts) {
        const GameObject* child = root.FindChild(part.child);
        // A name that matches no child is skipped silently: a misspelt part simply does not blink.
        if (!child) continue;
        clip.Key(part.child, AnimProperty::ColorA, 0, 1)
            .Key(part.child, AnimProperty::ColorA, period * 0.5f, kBlinkFaded)
            .Key(part.child, AnimProperty::ColorA, period, 1);
        if (!part.swell) continue;
        // The scale is read once, here, and written into the keys. A sign scaled to 0.7 swings
        // between 0.784 when bright and 0.7 when dim; a scale set later would be overwritten by
        // the clip.
        const Vec3 s = child->localScale();
        for (auto [axis, size] : {std::pair{AnimProperty::ScaleX, s.x}, {AnimProperty::ScaleY, s.y}})
            clip.Key(part.child, axis, 0, size * kBlinkSwell)
                .Key(part.child, axis, period * 0.5f, size)
                .Key(part.child, axis, period, size * kBlinkSwell);
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Blink", {}, std::move(clip));
    root.AddComponent<Animator>()->controller = controller;
}

}  // namespace tf
