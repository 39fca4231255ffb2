// The outro scene: the fort at dusk under slow-motion fireworks, wrecks smoking on the road,
// the closing text rolling up a dark band on the right, a skip button and the closing doors.
#include <string>
#include <vector>

#include "content/art/game_art.h"
#include "content/art/hud_art.h"
#include "content/art/lettering.h"
#include "content/art/outro_art.h"
#include "content/art/ui_style.h"
#include "level/name_enemy_firecracker.h"
#include "menu/outro.h"
#include "menu/outro_curtain.h"
#include "menu/outro_fireworks.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

namespace {

constexpr float kBandX = 2.27f;       // the band runs from here 2 units either way, to the right edge
constexpr float kTextStartY = -1.1f;  // the title's height when the outro opens
constexpr float kScreenTop = 2.4f;

// The dusk layer darkens what lies below it, from the backdrop to the smoke, while the sparks, the
// band and the texts are drawn over it and keep their own colours. A new layer's number decides on
// which side of the dusk it falls.
enum class Order {
    Backdrop = 0,
    Ground = 5,
    Fort = 8,
    Smoke = 20,
    Dusk = 25,
    Sparks = 30,
    Band = 40,
    Text = 50,
    Skip = 60,
    SkipLabel = 61,
    Curtain = art::ui::kOrderCurtain
};

int OrderOf(Order o) {
    return static_cast<int>(o);
}

TextRenderer* Text(World& w, const std::string& name, GameObject* parent, Vec3 at, int size, Color colour,
                   Order order = Order::Text) {
    GameObject* o = w.CreateObject(name, parent);
    o->SetLocalPosition(at);
    return &art::ui::AddLettering(*o, size, colour, OrderOf(order));
}

// The picture's name also becomes the object's name, so an object that needs another one must be
// renamed afterwards, as SkipButton does.
GameObject* Sprite(World& w, const std::string& picture, Vec3 at, Order order, float scale = 1) {
    GameObject* o = CreateSpriteObject(w, picture, nullptr, picture, OrderOf(order));
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale, 1});
    return o;
}

Camera* MainCamera(World& w) {
    GameObject* o = w.CreateObject("Main Camera");
    // The outro's controls look for this tag when they hold no camera of their own.
    o->SetTag("MainCamera");
    o->SetLocalPosition({0, 0, -10});
    auto* camera = o->AddComponent<Camera>();
    camera->clear = true;
    camera->background = Color::Hex(0x0b1220);
    return camera;
}

// The closing text, a line each; headings stand out. Two names a line for the rolls of honour.
struct Line {
    std::string text;
    bool heading = false;
};

// Takes the names in pairs. With an odd count the last one gets a line to itself: three names give
// one line of two and one line of one, and the test on i + 1 keeps the read inside the array.
template <size_t N>
void AddRoll(std::vector<Line>& lines, const std::array<const char*, N>& names) {
    for (size_t i = 0; i < N; i += 2)
        lines.push_back({i + 1 < N ? std::string(names[i]) + "  \u00b7  " + names[i + 1] : names[i]});
}

std::vector<Line> ClosingText() {
    // An empty text is a spacer: it moves the next line down but creates no object.
    std::vector<Line> lines = {{"TALLOWFORT STANDS", true},
                               {""},
                               {"The last column has broken"},
                               {"on the walls. Tanks from the hills,"},
                               {"carriers from the coast and"},
                               {"monsters of the air lie still."},
                               {""},
                               {"The guns cool in the evening air,"},
                               {"the lamps along the roads are lit,"},
                               {"and after fifty battles"},
                               {"the fort can sleep."},
                               {""},
                               {"THE DEFENDERS", true}};
    AddRoll(lines, NameEnemyFirecracker::firecrackerNames);
    lines.push_back({""});
    lines.push_back({"THE MACHINES THAT FELL", true});
    AddRoll(lines, NameEnemyFirecracker::enemyNames);
    lines.push_back({""});
    lines.push_back({"THANK YOU FOR PLAYING", true});
    lines.push_back({"Tallowfort 2"});
    return lines;
}

// The rolling text; its object's height runs from kTextStartY to where the last line has left
// the top of the screen.
TextOutroMove& RollingText(World& w, const Handle<Camera>& camera) {
    GameObject* roll = w.CreateObject("TextOutTro");
    roll->SetLocalPosition({kBandX, kTextStartY, 0});
    // The running y is local to the roll and goes down from 0. The first heading sits at 0, the
    // blank after it at -0.42 and the next text at -0.72. Later headings get 0.12 more space above
    // them.
    float y = 0;
    int n = 0;
    for (const Line& line : ClosingText()) {
        if (line.heading && n > 0) y -= 0.12f;
        if (!line.text.empty())
            Text(w, "Line" + std::to_string(n), roll, {0, y, 0}, line.heading ? 24 : 17,
                 line.heading ? art::ui::kTextTitle : art::ui::kText)
                ->text = line.text;
        y -= line.heading ? 0.42f : 0.3f;
        ++n;
    }
    auto* move = roll->AddComponent<TextOutroMove>();
    move->cameraView = camera;
    // Without this floor the default of minus infinity would let a downward swipe carry the text
    // away without end.
    move->lowestY = kTextStartY;
    // After the loop y is the height just below the last line, so the object must rise to
    // kScreenTop - y to bring that point to the top, and 0.2 more to clear it. If y ended at -12,
    // endY would be 14.6. Lines added to the text move this end by themselves.
    move->endY = kScreenTop - y + 0.2f;
    return *move;
}

ParticleSystem& Smoke(World& w, Vec3 at) {
    GameObject* o = w.CreateObject("Smoke");
    o->SetLocalPosition(at);
    auto* p = o->AddComponent<ParticleSystem>();
    p->picture = PictureLibrary::Shared().Get("fx.smoke");
    // Nine puffs a second living 3.6 s keep about 32 in the air for each wreck.
    p->emissionRate = 9;
    p->lifetime = 3.6f;
    p->startSpeedMin = 0.14f;
    p->startSpeedMax = 0.3f;
    p->startSize = 0.42f;
    p->sizeOverLife = {{0, 0.5f}, {1, 2.6f}};
    // Alpha is 0 at both ends, so puffs fade in and out instead of popping.
    p->colorOverLife = {{0, Color(0.2f, 0.19f, 0.2f, 0)},
                        {0.1f, Color(0.22f, 0.21f, 0.23f, 0.8f)},
                        {0.6f, Color(0.38f, 0.38f, 0.42f, 0.45f)},
                        {1, Color(0.5f, 0.5f, 0.55f, 0)}};
    p->gravity = {0.06f, 0.05f};
    p->direction = 80;
    p->spread = 30;
    // Starting is left to OutroFireworks, which holds the handle and has its own setting for the
    // smoke already out when the scene opens.
    p->playOnActivation = false;
    p->sortingOrder = OrderOf(Order::Smoke);
    return *p;
}

// A burnt-out enemy on the road, with its smoke.
Handle<ParticleSystem> Wreck(World& w, int kind, Vec3 at, float turn) {
    // The wreck is the ordinary enemy picture darkened by a tint. Its smoke is a separate root
    // object, so turning the body doesn't turn the smoke or shift its offset.
    GameObject* body = Sprite(w, "enemy." + std::to_string(kind), at, Order::Ground);
    body->SetLocalRotation(turn);
    body->GetComponent<SpriteRenderer>()->color = Color(0.34f, 0.31f, 0.3f, 1);
    return &Smoke(w, at + Vec3{0, 0.05f, 0});
}

ParticleSystem& Shell(World& w) {
    GameObject* o = w.CreateObject("Shell");
    auto* p = o->AddComponent<ParticleSystem>();
    p->picture = PictureLibrary::Shared().Get("fx.spark");
    // With no steady emission, the sparks come from the burst alone, and the particle limit
    // matches it, so there is room for one whole burst at a time.
    p->burstCount = 110;
    p->maxParticles = 110;
    p->emissionRate = 0;
    p->duration = 0.05f;
    p->lifetime = 2.1f;
    p->startSpeedMin = 0.8f;
    p->startSpeedMax = 1.05f;  // close together: the sparks fly out as a ring
    p->startSize = 0.13f;
    p->sizeOverLife = {{0, 2.2f}, {0.15f, 1.1f}, {1, 0.4f}};
    p->gravity = {0, -0.45f};
    p->playOnActivation = false;
    p->sortingOrder = OrderOf(Order::Sparks);
    return *p;
}

BtnSkipOutro& SkipButton(World& w, const Handle<Camera>& camera) {
    GameObject* o = Sprite(w, "ui.button", {-3.45f, -2.02f, 0}, Order::Skip, 0.6f);
    o->SetName("BtnSkip");
    // The button's scale of 0.6 applies to the box too, which makes the area to tap about 0.96 by
    // 0.34 world units.
    o->AddComponent<BoxCollider2D>()->size = {1.6f, 0.56f};
    Text(w, "Label", o, {0, 0.03f, 0}, 34, art::ui::kText, Order::SkipLabel)->text = "SKIP  \u25b8";
    auto* skip = o->AddComponent<BtnSkipOutro>();
    skip->cameraView = camera;
    return *skip;
}

// The gate doors of a scene change; the right one is the left one mirrored.
GameObject* Curtain(World& w, const char* name, bool opening) {
    GameObject* curtain = w.CreateObject(name);
    // Switched off before the component is added, so the doors and the direction are set by the
    // time the curtain is first shown.
    curtain->SetActive(false);
    auto* doors = curtain->AddComponent<OutroCurtain>();
    doors->opening = opening;
    doors->leftDoor = CreateSpriteObject(w, "DoorLeft", curtain, "hud.curtain", OrderOf(Order::Curtain));
    GameObject* right = CreateSpriteObject(w, "DoorRight", curtain, "hud.curtain", OrderOf(Order::Curtain));
    right->GetComponent<SpriteRenderer>()->flipX = true;
    doors->rightDoor = right;
    return curtain;
}

void Build(World& w) {
    RegisterGameArt();
    RegisterHudArt();
    RegisterOutroArt();
    Handle<Camera> camera = MainCamera(w);
    Sprite(w, "outro.backdrop", {0, 0, 0}, Order::Backdrop);
    Sprite(w, "outro.fort", {-2.3f, 0.45f, 0}, Order::Fort, 0.95f);

    GameObject* show = w.CreateObject("Fireworks");
    auto* fireworks = show->AddComponent<OutroFireworks>();
    fireworks->smokes = {Wreck(w, 8, {-0.1f, -0.95f, 0}, 28), Wreck(w, 5, {-1.05f, -0.82f, 0}, 75),
                         Wreck(w, 6, {-3.35f, -0.55f, 0}, -40)};
    // Shells are reused in turn. Eight of them at one burst every 0.35 s give each 2.8 s between
    // its bursts, longer than the 2.1 s its sparks live. Fewer shells, a shorter interval or
    // longer-lived sparks can break this: six shells would leave exactly 2.1 s.
    for (int i = 0; i < 8; ++i) fireworks->shells.push_back(&Shell(w));

    Sprite(w, "outro.dusk", {0, 0, 0}, Order::Dusk);
    Sprite(w, "outro.band", {kBandX, 0, 0}, Order::Band);
    Text(w, "Title", nullptr, {-2.3f, 2.05f, 0}, 44, art::ui::kTextTitle)->text = "VICTORY";
    TextOutroMove& text = RollingText(w, camera);
    BtnSkipOutro& skip = SkipButton(w, camera);
    // This curtain must stay inactive here: ReturnToMenu takes an active one as already closing
    // and then loads no scene.
    skip.welcomeClose = Curtain(w, "wellcomClose", false);
    // The text is built before the button, so the link is made here. Without it the text would
    // pass its end height and nothing would lead back to the Menu.
    text.skipButton = &skip;
    Curtain(w, "wellcomOpen", true)->SetActive(true);

    // Its Start slows game time for the whole scene. The doors run on real time and the text moves
    // by frames, so neither is slowed.
    w.CreateObject("OutTro")->AddComponent<Outro>();
}

}  // namespace

void RegisterOutroScene(World& world) {
    world.RegisterScene(kOutroScene, Build);
}

}  // namespace tf
