/*
 * Builds the Play scene in one pass: camera and sound first, then the map templates, then the HUD
 * and the level controller. The stored map number decides whether a level is set up at all; if its
 * template is missing, the scene ends with a message and no controller. Otherwise the controller
 * is filled in on an inactive object and activated as the very last step, once its labels, maps
 * and controls are in place.
 */
#include "level/play_scene.h"

#include "content/art/game_art.h"
#include "content/maps/load_map.h"
#include "level/game_controller.h"
#include "level/level_design.h"
#include "level/play_scene_hud.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "progress/settings_access.h"
#include "sound/sound_builders.h"

namespace tf {

namespace {

constexpr Color kHudText = Color::Hex(0xfff4d6);
constexpr Color kHudOutline = Color::Hex(0x1d2b3a);

Handle<TextRenderer> Label(World& w, const std::string& name, Vec3 pos, int size, TextAlign align) {
    GameObject* o = w.CreateObject(name);
    o->SetLocalPosition(pos);
    auto* t = o->AddComponent<TextRenderer>();
    t->fontSize = size;
    t->alignment = align;
    t->bold = true;
    t->color = kHudText;
    t->outlineColor = kHudOutline;
    t->sortingOrder = 100;
    return t;
}

void Icon(World& w, const std::string& picture, Vec3 pos) {
    // The picture's name also serves as the object's name.
    CreateSpriteObject(w, picture, nullptr, picture, 100)->SetLocalPosition(pos);
}

// Registers every map's template once per process; a map whose data is invalid stays out,
// and choosing it says why instead of starting.
struct MapSet {
    // By map number - 1, unlike startMoney: map 3 is templates[2] but startMoney[3], because
    // startMoney begins with an unused 0.
    std::vector<std::string> templates;
    std::vector<int> startMoney{0};  // by map number
};

MapSet LoadMaps(World& w, const PlaySceneOptions& o) {
    MapSet set;
    for (int n = 1; n <= o.maps; ++n) {
        MapLoadResult r = LoadMap(o.dataDir, n, w);
        // A refused map still adds an entry to both lists, an empty name and 0 money, so the maps
        // after it keep their positions.
        set.templates.push_back(r.ok ? r.templateName : std::string());
        set.startMoney.push_back(r.ok ? r.setMoney : 0);
    }
    return set;
}

void ShowRefusal(World& w, int map) {
    Label(w, "Refusal", {0, 0, 0}, 26, TextAlign::Center)->text =
        "Map " + std::to_string(map) + " cannot be played: its data is invalid (see the log)";
}

void Build(World& w, const PlaySceneOptions& options) {
    RegisterGameArt();
    // The level opens at normal speed whatever scale was in force before.
    w.time().SetTimeScale(1);
    GameObject* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->clear = true;
    camera->background = Color::Hex(0x101820);
    BuildSoundManager(w);

    MapSet maps = LoadMaps(w, options);
    const int map = ReadSetting(keys::Map());
    // A stored number above the last map is checked as the last one: 12 with 10 maps looks at
    // templates[9]. The test for placed < 1 must come first, as it keeps 0 and negative numbers
    // from indexing the list.
    const int placed = std::min(map, options.maps);
    if (placed < 1 || maps.templates[static_cast<size_t>(placed - 1)].empty()) {
        ShowRefusal(w, map);
        return;
    }

    // The HUD along the top edge of the field.
    Icon(w, "ui.coin", {-4.0f, 2.18f, 0});
    Icon(w, "ui.heart", {-2.75f, 2.18f, 0});
    GameObject* holder = w.CreateObject("GameController");
    holder->SetActive(false);  // configured before it wakes
    auto* gc = holder->AddComponent<GameController>();
    LoadLevelDesign().ApplyTo(*gc);
    gc->objectMap = maps.templates;
    gc->setMoney = maps.startMoney;
    gc->labelMoney = Label(w, "labelMoney", {-3.78f, 2.18f, 0}, 24, TextAlign::Left);
    gc->labelHealth = Label(w, "labelHealth", {-2.53f, 2.18f, 0}, 24, TextAlign::Left);
    gc->labelWave = Label(w, "labelWave", {0, 2.18f, 0}, 24, TextAlign::Center);
    gc->labelMap = Label(w, "labelMap", {3.9f, 2.18f, 0}, 22, TextAlign::Right);
    gc->labelCountTimeNextWave = Label(w, "labelCountTimeNextWave", {0, 1.8f, 0}, 22, TextAlign::Center);
    gc->tex_NumberEnemyInWave = Label(w, "tex_NumberEnemyInWave", {0, 1.8f, 0}, 20, TextAlign::Center);
    gc->labelGcoin = Label(w, "labelGcoin", {2.6f, 2.18f, 0}, 22, TextAlign::Right);
    // Needs to run while the controller is still inactive, because it fills in the controller's
    // seams and buy-button list.
    BuildPlayControls(w, *gc);
    holder->SetActive(true);
}

}  // namespace

void RegisterPlayScene(World& world, PlaySceneOptions options) {
    // The options are captured by value, since the scene is built after this function has returned
    // and possibly more than once.
    world.RegisterScene(kPlayScene, [options](World& w) { Build(w, options); });
}

}  // namespace tf
