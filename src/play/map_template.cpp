/*
 * Turns checked map data into a template that builds the map's object tree under a root.
 * RegisterMapTemplate stores a closure, and Build runs when the world needs the template, adding
 * ground, roads, bases, spots, lands and scenery in turn. The list of build-spot markers is the
 * state passed between the steps: AddBuildSpots starts it, AddLands extends it, and the wave
 * controller takes it over at the end. The other helpers only add children to the root.
 */
#include "play/map_template.h"

#include "content/art/follower_art.h"
#include "content/art/map_background.h"
#include "content/maps/map_field.h"
#include "content/maps/map_scenery.h"
#include "enemies/control_dark_night.h"
#include "enemies/wave_setup.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "play/base_hit.h"
#include "roads/moving_land.h"
#include "roads/passing_scenery.h"
#include "roads/road_arrows.h"
#include "roads/road_set_builder.h"

namespace tf {
namespace {

// Higher orders draw over lower ones. From the bottom up: background -100, lands -60, spot markers
// -50, arrows -40, carts -39, subways 20, birds 30, night 40. A new kind of object needs a number
// that keeps this sequence.
constexpr int kBackgroundOrder = -100;
constexpr int kMarkerOrder = -50;
constexpr int kArrowOrder = -40;  // on the road, under everything that moves on it
constexpr int kLandOrder = -60;   // ground: under the build spots, arrows and all that stands on it
constexpr int kSubwayOrder = 20;  // over the enemies, which pass beneath
constexpr int kFlyingOrder = 30;  // birds pass over everything on the ground
// Far up and to the left of a field centred on the origin, so a passer is out of sight while it
// waits.
constexpr Vec3 kParkedPasser{-100, 100, 0};
constexpr int kNightOrder = 40;

// Returns the renderer so that a caller can go on adjusting it, as AddNight does with the colour.
SpriteRenderer& AddSprite(GameObject& obj, std::shared_ptr<const Picture> picture, int order) {
    auto* sprite = obj.AddComponent<SpriteRenderer>();
    sprite->picture = std::move(picture);
    sprite->sortingOrder = order;
    return *sprite;
}

std::vector<Vec3> ToVec3(const std::vector<Vec2>& points) {
    std::vector<Vec3> out;
    for (Vec2 p : points) out.emplace_back(p);
    return out;
}

// Holders and roads keep the map's order, and each road's holder value is passed on unchanged, so
// reordering either list here would break the link between them.
RoadSetSpec RoadsOf(const MapData& map) {
    RoadSetSpec layout;
    layout.epsilon = map.epsilon;
    for (const std::vector<Vec2>& holder : map.holders) layout.holders.push_back(ToVec3(holder));
    for (const MapRoad& road : map.roads)
        layout.roads.push_back(RoadSpec{ToVec3(road.points), road.isSea, road.holder});
    return layout;
}

void AddBackground(World& world, GameObject& root, const MapData& map, float pixelsPerUnit) {
    // Zero or less skips the rendering as well as the object, so a build that needs no picture
    // does not pay for one.
    if (pixelsPerUnit <= 0) return;
    GameObject* background = world.CreateObject("Background", &root);
    AddSprite(*background, RenderMapBackground(MapLookOf(map, pixelsPerUnit)), kBackgroundOrder);
}

std::shared_ptr<const Picture> BuildSpotLook() {
    return FlatSquare(Color(0.55f, 1, 0.55f, 0.35f), Color(0.7f, 1, 0.7f, 0.9f), 20, 2);
}

// A build spot "LandPut<n>" under `parent` at `at` (local), with its marker; returns the marker.
Handle<GameObject> AddBuildSpot(World& world, GameObject& parent, Vec2 at, size_t n,
                                const std::shared_ptr<const Picture>& look) {
    // The spot itself stays active and carries only the position; the collider and picture sit on
    // the marker below it, which can be hidden and shown alone.
    GameObject* spot = world.CreateObject("LandPut" + std::to_string(n), &parent);
    spot->SetLocalPosition(Vec3(at));
    GameObject* marker = world.CreateObject(kBuildSpotMarkerName, spot);
    marker->SetLayer(kBuildSpotLayer);
    // The collider is a unit square, so this scale alone gives the marker its size in the world.
    marker->SetLocalScale(Vec3(kBuildSpotSize, kBuildSpotSize, 1));
    marker->AddComponent<BoxCollider2D>()->size = {1, 1};
    AddSprite(*marker, look, kMarkerOrder);
    marker->SetActive(false);
    return Handle<GameObject>(marker);
}

std::vector<Handle<GameObject>> AddBuildSpots(World& world, GameObject& root, const MapData& map) {
    // The layer is named only while it has no name, so building another map leaves an existing
    // name alone.
    if (world.layers().LayerToName(kBuildSpotLayer).empty())
        world.layers().SetName(kBuildSpotLayer, kBuildSpotLayerName);
    GameObject* spots = world.CreateObject("BuildSpots", &root);
    const auto look = BuildSpotLook();
    std::vector<Handle<GameObject>> markers;
    // Spots are numbered from 0 in the map's order, so "LandPut<n>" is also entry n of the marker
    // list. AddLands carries on with the same numbering.
    for (size_t i = 0; i < map.buildSpots.size(); ++i)
        markers.push_back(AddBuildSpot(world, *spots, map.buildSpots[i], i, look));
    return markers;
}

void AddSubways(World& world, GameObject& root, const MapData& map) {
    // A map without subways gets no holder object at all, so code that looks for it by name must
    // cope with finding none.
    if (map.subways.empty()) return;
    const auto roof = FlatSquare(Color(0.28f, 0.27f, 0.25f), Color(0.45f, 0.43f, 0.4f), 20, 2);
    GameObject* holder = world.CreateObject(kSubwaysName, &root);
    for (const MapSubway& s : map.subways) {
        GameObject* subway = world.CreateObject(kSubwayName, holder);
        subway->SetLocalPosition(Vec3(s.center));
        // As with the spot markers, the box is one unit wide and high and the scale stretches it
        // together with the picture, so the two cover the same area.
        subway->SetLocalScale(Vec3(s.size.x, s.size.y, 1));
        subway->AddComponent<BoxCollider2D>()->size = {1, 1};
        AddSprite(*subway, roof, kSubwayOrder);
    }
}

// The arrows that run along every road at the level's start: the spawner, and the picture each
// arrow copies (kept inactive under it).
void AddRoadArrows(World& world, GameObject& root) {
    GameObject* spawner = world.CreateObject("RoadDirection", &root);
    GameObject* picture = world.CreateObject("ArrowPicture", spawner);
    AddSprite(*picture, std::make_shared<const Picture>(art::RoadArrowPicture()), kArrowOrder);
    picture->SetActive(false);
    spawner->AddComponent<RoadArrows>()->obj_RoadDirection = picture;
}

// The moving-ground road set, and the lands: each with its picture and its build spots, which
// join the map's other spots.
void AddLands(World& world, GameObject& root, const MapData& map, std::vector<Handle<GameObject>>& markers) {
    // Land roads are built only when there are lands to use them. The markers must already hold
    // the map's own spots, because the new ones are appended and numbered after them.
    if (map.lands.empty()) return;
    if (!map.landRoads.empty()) {
        RoadSetSpec layout;
        layout.epsilon = map.epsilon;
        for (const std::vector<Vec2>& road : map.landRoads) layout.roads.push_back(RoadSpec{ToVec3(road)});
        // This road set is separate from the one the enemies use, which Build makes with false as
        // the last argument.
        BuildRoadSet(world, &root, layout, true);
    }
    GameObject* holder = world.CreateObject("Lands", &root);
    const auto look = BuildSpotLook();
    for (size_t i = 0; i < map.lands.size(); ++i) {
        const MapLand& data = map.lands[i];
        GameObject* land = world.CreateObject("Land" + std::to_string(i), holder);
        land->SetLocalPosition(Vec3(data.position));
        AddSprite(*land, std::make_shared<const Picture>(art::LandPicture(data.size)), kLandOrder);
        // The spots are children of the land, so they travel and turn with it, and their positions
        // are relative to its centre. The list's size before the push is the next free number:
        // after 12 map spots, the first land spot is "LandPut12".
        for (Vec2 at : data.buildSpots)
            markers.push_back(AddBuildSpot(world, *land, at, markers.size(), look));
        auto* mover = land->AddComponent<MovingLand>();
        mover->roadIndex = data.roadIndex;
        mover->isMove = data.isMove;
        mover->speedMove = data.speedMove;
        mover->speedRotate = data.speedRotate;
        mover->directRotateDefault = data.directRotateDefault;
        LandTurn& turn = mover->rotateLand;
        turn.rotateVelocityMin = data.turn.rotateVelocityMin;
        turn.rotateVelocityMax = data.turn.rotateVelocityMax;
        turn.timeWaitVelocity0 = data.turn.timeWaitVelocity0;
        turn.timeWaitVelocityMax = data.turn.timeWaitVelocityMax;
        turn.speedRotate = data.turn.speedRotate;
        turn.angleMax = data.turn.angleMax;
        turn.angleMin = data.turn.angleMin;
        // A land that stays in place but swings starts at the lowest point of its swing. A moving
        // land, or one with a maximum angle of 0, keeps the rotation it was created with.
        if (!data.isMove && turn.angleMax != 0) land->SetLocalRotation(turn.SwingLowest());
    }
}

// Scenery that crosses once along an enemy road: parked off the map until it sets off.
void AddPassingScenery(World& world, GameObject& root, const MapData& map) {
    for (size_t i = 0; i < map.passingScenery.size(); ++i) {
        const MapPasser& data = map.passingScenery[i];
        const bool birds = data.kind == PasserKind::Birds;
        GameObject* passer = world.CreateObject("Passer" + std::to_string(i), &root);
        passer->SetPosition(kParkedPasser);
        // Carts are drawn one step above the road arrows and still below the subways; birds are
        // drawn above both.
        AddSprite(*passer, std::make_shared<const Picture>(birds ? art::BirdsPicture() : art::CartPicture()),
                  birds ? kFlyingOrder : kArrowOrder + 1);
        auto* mover = passer->AddComponent<PassingScenery>();
        mover->speedMove = data.speedMove;
        mover->speedRotate = data.speedRotate;
    }
}

void AddNight(World& world, GameObject& root, const MapNight& night, Vec2 cameraRect) {
    // cameraRect holds half the width and half the height, so the margin is added to each half
    // before doubling. A half-width of 4 with a margin of 0.5 would give a scale of 9.
    GameObject* overlay = world.CreateObject("DarkNight", &root);
    // Night falls on everything the camera can show, the shake's jolts included.
    overlay->SetLocalScale(Vec3(2 * (cameraRect.x + kArtMargin), 2 * (cameraRect.y + kArtMargin), 1));
    SpriteRenderer& sprite = AddSprite(
        *overlay, FlatSquare(Color(0.03f, 0.04f, 0.12f), Color(0.03f, 0.04f, 0.12f), 2, 0), kNightOrder);
    sprite.color = Color(1, 1, 1, 1);  // the level starts dark
    auto* dark = overlay->AddComponent<ControlDarkNight>();
    dark->isStartNight = night.isStartNight;
    dark->speedColor = night.speedColor;
    // The behaviour works on the renderer of its own object, so the two share one lifetime.
    dark->srThis = &sprite;
}

// The order matters for the markers: the map's spots come first, the lands' spots after them, and
// the controller last, once the list is complete. A step added later that creates build spots
// belongs before the controller.
void Build(World& world, GameObject& root, const MapData& map, const MapEnemyTemplates& enemies,
           const MapBuildOptions& options) {
    AddBackground(world, root, map, options.backgroundPixelsPerUnit);
    BuildRoadSet(world, &root, RoadsOf(map), false);
    AddBases(world, root, map);
    std::vector<Handle<GameObject>> markers = AddBuildSpots(world, root, map);
    AddLands(world, root, map, markers);
    AddSubways(world, root, map);
    AddPassingScenery(world, root, map);
    AddRoadArrows(world, root);
    if (map.night) AddNight(world, root, *map.night, map.cameraRect);
    world.CreateObject(kCameraRectName, &root)
        ->SetLocalPosition(Vec3(-map.cameraRect.x, -map.cameraRect.y, 0));

    WaveSetup setup;
    setup.dataMap = map.waves;
    setup.gameObjectMove = enemies.gameObjectMove;
    setup.obj_Sea = enemies.obj_Sea;
    setup.isTurnAutomatic = map.isTurnAutomatic;
    setup.isMapBonus = map.isMapBonus;
    setup.timeNextWave = map.timeNextWave;
    // The list is moved into the controller, so markers must not be read after this line.
    AddEnemyMoveController(world, root, setup).landPutFirecracker = std::move(markers);
}

}  // namespace

// The number is not padded here, unlike in the file name: map 3 is "Map3", while its file is
// map03.json.
std::string MapTemplateName(int n) {
    return "Map" + std::to_string(n);
}

void RegisterMapTemplate(World& world, const std::string& name, const MapData& map,
                         const MapEnemyTemplates& enemies, const MapBuildOptions& options) {
    // The map, enemy names and options are captured by value because the build may run after the
    // caller's copies are gone; LoadMap's map is a local. The world is captured by reference and
    // must outlive the closure.
    world.RegisterTemplate(name, [&world, map, enemies, options](GameObject& root) {
        Build(world, root, map, enemies, options);
    });
}

}  // namespace tf
