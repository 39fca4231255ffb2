/*
 * Builds a small scene in code: a camera, a field picture, four towers and two labels.
 * RegisterStartScene only hands Build to the world under the scene's name; when Build runs, it
 * registers the two pictures if they are missing and then creates the objects. A press on the one
 * tower with a collider goes to TapLight, which looks up the sprite and the sound on its own
 * object.
 */
#include "app/start_scene.h"

#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/physics/collider.h"
#include "platform/render/canvas.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "sound/game_clips.h"

namespace tf::app {

namespace {

constexpr Color kGrassTop = Color::Hex(0x5f9e4a), kGrassBottom = Color::Hex(0x3d6f33);
constexpr Color kRoad = Color::Hex(0xc9a86a), kRoadEdge = Color::Hex(0x8c6d3a);
constexpr Color kTower = Color::Hex(0x4a6fa5), kTowerLit = Color::Hex(0xe0a030);

Picture Field() {
    Picture p(Screen::kWidth, Screen::kHeight);
    Canvas c(p);
    c.Fill(Shape::Rect({0, 0}, {854, 480}), Paint::Linear({0, 480}, kGrassTop, {0, 0}, kGrassBottom));
    // The road starts at x -20 and ends at 874, past both sides of the 854-wide picture, so its
    // ends stay out of sight.
    std::vector<Vec2> road{{-20, 330}, {200, 330}, {300, 150}, {560, 150}, {640, 360}, {874, 360}};
    // The wider stroke goes first; the 50-wide one covers its middle and leaves an edge of (62 -
    // 50) / 2 = 6 pixels on either side.
    c.Fill(Shape::Polyline(road, 62), kRoadEdge);
    c.Fill(Shape::Polyline(road, 50), kRoad);
    return p;
}

Picture Tower() {
    Picture p(72, 72);
    Canvas c(p);
    c.Shadow(Shape::Circle({36, 33}, 28), {3, -4}, 4, Color(0, 0, 0, 0.45f));
    // White, so that the renderer's colour can make the same picture blue or amber.
    c.Fill(Shape::Circle({36, 36}, 30), Color::White());
    c.Stroke(Shape::Circle({36, 36}, 30), 4, Color::Hex(0x1d2b3a));
    c.Fill(Shape::Line({36, 36}, {36, 66}, 10), Color::Hex(0x1d2b3a));
    return p;
}

// Turns its tower amber while pressed, with a click, back when released.
class TapLight : public ComponentT<TapLight, Behaviour> {
  public:
    void OnPointerDown() override {
        SetColour(kTowerLit);
        if (auto* source = gameObject()->GetComponent<AudioSource>()) source->Play();
    }
    void OnPointerUp() override { SetColour(kTower); }

  private:
    void SetColour(Color c) {
        if (auto* s = gameObject()->GetComponent<SpriteRenderer>()) s->color = c;
    }
};

GameObject* Sprite(World& w, const std::string& name, const std::string& picture, Vec3 pos, int order) {
    GameObject* o = CreateSpriteObject(w, name, nullptr, picture, order);
    o->SetLocalPosition(pos);
    return o;
}

GameObject* Label(World& w, const std::string& text, Vec3 pos, int size, Color colour) {
    GameObject* o = w.CreateObject("Label");
    o->SetLocalPosition(pos);
    auto* t = o->AddComponent<TextRenderer>();
    t->text = text;
    t->fontSize = size;
    t->color = colour;
    t->bold = true;
    t->outlineColor = Color::Hex(0x1d2b3a);
    t->sortingOrder = 10;
    return o;
}

void Build(World& w) {
    PictureLibrary& pics = PictureLibrary::Shared();
    // The library is shared, so a rebuilt scene finds its pictures there and does not register
    // them again.
    if (!pics.Has("start.field")) {
        pics.Register("start.field", Field);
        pics.Register("start.tower", Tower);
    }
    GameObject* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->clear = true;
    camera->background = Color::Hex(0x101820);

    // z 1 puts the field behind the towers at 0, seen from the camera at -10; the sorting orders
    // 0, 5 and 10 stack field, towers and labels.
    Sprite(w, "Field", "start.field", {0, 0, 1}, 0);
    for (Vec3 p : {Vec3{-2.2f, -0.2f, 0}, Vec3{1.4f, 0.9f, 0}, Vec3{2.9f, -0.4f, 0}})
        Sprite(w, "Tower", "start.tower", p, 5)->GetComponent<SpriteRenderer>()->color = kTower;
    GameObject* tap = Sprite(w, "TapTower", "start.tower", {0.2f, 1.3f, 0}, 5);
    tap->GetComponent<SpriteRenderer>()->color = kTower;
    // 0.36 units is half of the 72-pixel picture at 100 pixels to the unit.
    tap->AddComponent<CircleCollider2D>()->radius = 0.36f;
    tap->AddComponent<AudioSource>()->clip = GameClips::Current().Get("ButtonGame.clipButton");
    tap->AddComponent<TapLight>();

    Label(w, "TALLOWFORT 2", {0, 1.95f, 0}, 44, Color::Hex(0xffe27a));
    Label(w, "tap the tower", {0, -2.0f, 0}, 24, Color::White());
}

}  // namespace

void RegisterStartScene(World& world) {
    world.RegisterScene(kStartScene, Build);
}

}  // namespace tf::app
