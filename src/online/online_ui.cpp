/*
 * Builds the cameras, sprites, labels and buttons that the online screens are put together from.
 * Screen makes a camera and a root below it, and the other builders hang their objects under the
 * parent they are given. The root and these objects pass through OnUi, which sets the "UI" layer;
 * the camera's mask holds only that layer, so an object added to a screen in another way needs it
 * too.
 */
#include "online/online_ui.h"

#include "content/art/game_art.h"
#include "content/art/lettering.h"
#include "platform/physics/collider.h"
#include "platform/render/canvas.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"

namespace tf::online_ui {

namespace {

constexpr const char* kUiLayer = "UI";
constexpr const char* kWhite = "online.white";
constexpr float kButtonScale = 0.8f;

// Screen and Sprite both call this, so the pictures are there whichever runs first. The Has check
// keeps the white picture from being registered again.
void RegisterPictures() {
    RegisterGameArt();
    PictureLibrary& library = PictureLibrary::Shared();
    if (library.Has(kWhite)) return;
    library.Register(kWhite, [] {
        Picture p(8, 8);
        Canvas(p).Clear(Color::White());
        // 8 pixels at 8 per unit make the picture 1 x 1 unit, so a sheet's scale is also its size
        // in units.
        p.pixelsPerUnit = 8;  // one world unit
        return p;
    });
}

GameObject* OnUi(World& w, GameObject* o, Vec3 local) {
    o->SetLocalPosition(local);
    o->SetLayer(w.layers().NameToLayer(kUiLayer));
    return o;
}

}  // namespace

GameObject* Screen(World& w, const std::string& name, Vec3 at, int depth, GameObject** cameraObject) {
    RegisterPictures();
    GameObject* cam = w.CreateObject(name + "Camera");
    cam->SetLocalPosition(at);
    auto* camera = cam->AddComponent<Camera>();
    camera->depth = static_cast<float>(depth);
    camera->cullingMask = w.layers().Mask(kUiLayer);
    // The root is a child of the camera, 10 units further along z: with a camera at z -10 it lies
    // at z 0. Moving the camera moves the whole screen.
    GameObject* root = OnUi(w, w.CreateObject(name, cam), {0, 0, 10});
    if (cameraObject) *cameraObject = cam;
    return root;
}

GameObject* Sprite(World& w, const std::string& name, GameObject* parent, const std::string& picture,
                   Vec3 local, int order) {
    RegisterPictures();
    return OnUi(w, CreateSpriteObject(w, name, parent, picture, order), local);
}

GameObject* Sheet(World& w, const std::string& name, GameObject* parent, Color colour, int order) {
    GameObject* o = Sprite(w, name, parent, kWhite, {}, order);
    // The screen's size at 100 to the unit, plus 0.2 so that a centred sheet reaches 0.1 past each
    // edge.
    o->SetLocalScale({tf::Screen::kWidth / 100.0f + 0.2f, tf::Screen::kHeight / 100.0f + 0.2f, 1});
    o->GetComponent<SpriteRenderer>()->color = colour;
    return o;
}

GameObject* Veil(World& w, const std::string& name, GameObject* parent, Color colour, int order) {
    GameObject* o = Sheet(w, name, parent, colour, order);
    o->SetLocalPosition({0, 0, 0.1f});                // behind the screen's buttons, which a tap picks first
    o->AddComponent<BoxCollider2D>()->size = {1, 1};  // in the sheet's own, screen-sized scale
    return o;
}

Handle<TextRenderer> Label(World& w, const std::string& name, GameObject* parent, Vec3 local, int size,
                           Color colour, int order) {
    return &art::ui::AddLettering(*OnUi(w, w.CreateObject(name, parent), local), size, colour, order);
}

GameObject* Button(World& w, const std::string& name, GameObject* parent, const std::string& label,
                   Vec3 local, int order) {
    GameObject* o = Sprite(w, name, parent, "ui.button", local, order);
    o->SetLocalScale({kButtonScale, kButtonScale, 1});
    const auto& picture = o->GetComponent<SpriteRenderer>()->picture;
    // The collider's size is in the button's own space and shrinks with its scale: the fallback of
    // 1.6 x 0.56, used when there is no picture, covers 1.28 x 0.448 units.
    o->AddComponent<BoxCollider2D>()->size = picture ? picture->worldSize() : Vec2{1.6f, 0.56f};
    // As a child of the button the label is scaled by 0.8 too. The order one higher draws it over
    // the button's picture.
    Label(w, "Label", o, {0, 0, 0}, art::ui::kFontButton + 4, art::ui::kText, order + 1);
    o->FindChild("Label")->GetComponent<TextRenderer>()->text = label;
    return o;
}

}  // namespace tf::online_ui
