/*
 * Assembles the item templates from picture parts, components and design values, and registers
 * each under the name by which it is copied. Mine and bombs share one shape: Carrier dresses the
 * root and Payload hangs an inactive object under it, which the builder then fills. The two walls
 * share WallTemplate and the two air strikes AirStrikeTemplate, differing only in names and
 * pictures. Objects that act as soon as they are enabled, such as the plane and its shells, are
 * switched off while the template is built.
 */
#include "items/item_templates.h"
#include "items/template_parts.h"

#include "content/maps/map_field.h"
#include "firecrackers/firecracker_carrier.h"
#include "items/air_strike_carrier.h"
#include "items/blast.h"
#include "items/blast_effect.h"
#include "items/bomb.h"
#include "items/bomb_carrier.h"
#include "items/growing_bomb.h"
#include "items/item_art.h"
#include "items/item_names.h"
#include "items/mine.h"
#include "items/strike_plane.h"
#include "items/strike_shell.h"
#include "items/sweep_mover.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

constexpr int kMineOrder = 8;  // under the enemies
constexpr int kBombOrder = 15;
constexpr int kWallOrder = 35;
constexpr int kCarrierOrder = 30;
constexpr float kMineRadius = 0.14f;
constexpr float kWallMargin = 0.6f;  // walls start and end off the field
constexpr int kShadowOrder = 45;     // the plane's shadow falls on enemies and towers alike
// Between the shadow (45) and the plane (60), so a shell appears from under the plane yet covers
// its shadow.
constexpr int kShellOrder = 55;
constexpr int kPlaneOrder = 60;
// The sun stands high on the left: the shadow falls below and to the right of the plane.
constexpr Vec3 kPlaneShadowOffset{-0.32f, 0.55f, 0};

// The carrier around its payload: an aim ring and the payload's picture follow the finger.
BombCarrier& Carrier(World& w, GameObject& root, const char* picture) {
    // Called by each builder that can come first, so no builder depends on another having
    // registered the pictures.
    RegisterItemArt();
    root.SetTag(kToBuyTag);
    auto* carrier = root.AddComponent<BombCarrier>();
    carrier->clipPut = GameClips::Current().Get("BombCalledFirst.clipPutBomb");
    items::Part(w, root, "Aim", "item.drop", kCarrierOrder);
    // One order above the aim ring, so the ring never covers the payload's picture.
    items::Part(w, root, "Preview", picture, kCarrierOrder + 1);
    return *carrier;
}

// The payload is a child of the carrier's root and starts inactive, so its behaviours do not run
// while it is still being dragged. `objOn` is the carrier's link to it; a builder that skips this
// step leaves the carrier with nothing to put down.
GameObject& Payload(World& w, GameObject& root, BombCarrier& carrier, const char* name) {
    GameObject* payload = w.CreateObject(name, &root);
    payload->SetActive(false);
    carrier.objOn = payload;
    return *payload;
}

void MineTemplate(World& w, GameObject& root, const ItemDesign& d) {
    BombCarrier& carrier = Carrier(w, root, "item.mine");
    GameObject& payload = Payload(w, root, carrier, items::kMineName);
    auto* mine = payload.AddComponent<Mine>();
    mine->damage = d.mine.damage;
    items::Part(w, payload, "Body", "item.mine", kMineOrder);
    // The collider sits on the payload itself, beside Mine, because Mine handles the trigger
    // contact and then deactivates its own object.
    payload.AddComponent<CircleCollider2D>()->radius = kMineRadius;
    mine->objEfx = AddBlastEffect(w, payload, "Efx", 0.45f, 0.7f);
}

void GrowingBombTemplate(World& w, GameObject& root, const ItemDesign& d) {
    BombCarrier& carrier = Carrier(w, root, "item.bomb");
    GameObject& payload = Payload(w, root, carrier, items::kGrowingBombName);
    auto* bomb = payload.AddComponent<GrowingBomb>();
    const ItemDesign::GrowingBomb& g = d.growingBomb;
    bomb->damage = g.damage;
    bomb->radiusMax = g.radiusMax;
    bomb->disStep = g.disStep;
    bomb->timeWaitStep = g.timeWaitStep;
    bomb->minusScale = g.minusScale;
    bomb->layerEnemy = items::EnemyMask();
    bomb->pictureBom = items::Part(w, payload, "Picture", "item.bomb", kBombOrder);
    // The effect gets the same `radiusMax` as the bomb, so a change in the design moves the blast
    // and its picture together.
    bomb->objEfx = AddBlastEffect(w, payload, "Efx", g.radiusMax, 1.2f);
    bomb->clipBombEfx = GameClips::Current().Get("Item2.clipBombEfx");
}

void HudBombTemplate(World& w, GameObject& root, const ItemDesign& d) {
    BombCarrier& carrier = Carrier(w, root, "item.hudbomb");
    GameObject& payload = Payload(w, root, carrier, "Bomb");
    auto* bomb = payload.AddComponent<Bomb>();
    bomb->radius = d.bomb.radius;
    bomb->damage = d.bomb.damage;
    bomb->fuseSeconds = d.bomb.fuseSeconds;
    bomb->layerEnemy = items::EnemyMask();
    items::Part(w, payload, "Body", "item.hudbomb", kBombOrder);
    // Drawn one order above the body so the spark stays visible, and also handed to the bomb as
    // `objFuse`, which gives the bomb a hold on it apart from the body.
    GameObject* fuse = items::Part(w, payload, "Fuse", "item.spark", kBombOrder + 1);
    fuse->SetLocalPosition({0.1f, 0.16f, 0});
    bomb->objFuse = fuse;
    bomb->objEfx = AddBlastEffect(w, payload, "Efx", d.bomb.radius, 1.0f);
    bomb->clipBombStart = GameClips::Current().Get("Bomb.clipBombStart");
    bomb->clipBombEfx = GameClips::Current().Get("Bomb.clipBombEfx");
}

// A wall as tall as the field, sweeping from beyond its left edge to beyond its right one.
void WallTemplate(World& w, GameObject& root, const ItemDesign& d, const char* wallName,
                  const char* picture) {
    RegisterItemArt();
    // Half the field plus the margin, to the left of the centre: a half width of 9 would give
    // -9.6, and the target below would then stand at 9.6.
    const float startX = -kFieldHalfWidth - kWallMargin;
    GameObject* wall = items::Part(w, root, wallName, picture, kWallOrder);
    wall->SetLocalPosition({startX, 0, 0});
    // Picture and collider are both taken as 5.4 high, and the scale stretches them to the field
    // plus a margin at each end. With a half height of 4.8 it would be 2 * 5.4 / 5.4 = 2, a wall
    // 10.8 high. Change the 5.4 here and in the collider together, or the wall no longer spans the
    // field.
    wall->SetLocalScale({1, 2 * (kFieldHalfHeight + kWallMargin) / 5.4f, 1});
    wall->AddComponent<BoxCollider2D>()->size = {0.5f, 5.4f};
    // A child of the root and not of the wall: under the wall it would move along with it, and the
    // sweep would never arrive.
    GameObject* target = w.CreateObject("PosTarget", &root);
    target->SetLocalPosition({-startX, 0, 0});
    auto* mover = wall->AddComponent<SweepMover>();
    // Passed on in hundredths of a unit; SweepMover divides it by 100 in its Awake, so it must not
    // be scaled here as well.
    mover->speedMove = d.sweep.speedMove;
    mover->tra_PosTarget = target;
}

// The air strike: a target marker under the finger, and its plane (inactive until the drop) with
// its shadow and its salvo of shells.
void AirStrikeTemplate(World& w, GameObject& root, const ItemDesign& d, const char* planeName,
                       const char* item) {
    RegisterItemArt();
    root.SetTag(kToBuyTag);
    auto* carrier = root.AddComponent<AirStrikeCarrier>();
    items::Part(w, root, "Marker", "item.marker", kCarrierOrder);
    GameObject* plane = w.CreateObject(planeName, &root);
    // Must be inactive until the drop: StrikePlane::OnEnable detaches the plane, hides the carrier
    // and starts the plane's lifetime.
    plane->SetActive(false);
    carrier->fireCreackObject = plane;
    auto* fly = plane->AddComponent<StrikePlane>();
    const ItemDesign::AirStrike& a = d.airStrike;
    // Stored as a std::string, so the plane keeps its own copy and the caller's text may be a
    // temporary.
    fly->item = item;
    fly->clipFlyFly = GameClips::Current().Get("Fly.clipFlyFly");
    fly->speedMoveFlight = a.speedMoveFlight;
    fly->sphereFireFlight = a.sphereFireFlight;
    fly->speedMoveShellFlight = a.speedMoveShellFlight;
    fly->damageShellFlight = a.damageShellFlight;
    fly->timePluseCartrige = a.timePluseCartrige;
    items::Part(w, *plane, "Body", "item.plane", kPlaneOrder);
    // The component sits on the plane, so its delay starts when the plane is enabled, while the
    // picture it moves is a separate child.
    auto* shadow = plane->AddComponent<ShadowFly>();
    shadow->parent = plane;
    shadow->shadow = items::Part(w, *plane, "Shadow", "item.plane.shadow", kShadowOrder);
    // SetPosShadow subtracts this offset, hence the negative x for a shadow on the right: a plane
    // at (1, 2) puts its shadow at (1.32, 1.45).
    shadow->posShadow = kPlaneShadowOffset;
    // Shells are dropped in the order they are added here. A design with 0 shells leaves the list
    // empty, and the plane then ends its salvo on its first update and reports 0 kills.
    for (int i = 0; i < a.shells; ++i) {
        GameObject* shell =
            items::Part(w, *plane, ("Shell" + std::to_string(i + 1)).c_str(), "item.shell", kShellOrder);
        // An active shell would start flying at once; the plane enables it after setting its
        // speed, damage and target.
        shell->SetActive(false);
        auto* flight = shell->AddComponent<StrikeShell>();
        flight->clipBombRocket = GameClips::Current().Get("CartrigdeFly.clipBombRocket");
        flight->radius = a.radius;
        flight->layerEnemy = items::EnemyMask();
        // Sized by the radius that also decides who is hurt. It is a child of the shell only until
        // the shell explodes and detaches it.
        flight->efxShellBlast = AddBlastEffect(w, *shell, "Efx", a.radius, 0.8f);
        fly->shellObjects.emplace_back(shell);
    }
}

}  // namespace

void RegisterItemTemplates(World& world, const ItemDesign& design) {
    // Takes the builders that need nothing beyond world, root and design. The inner lambda holds
    // its own copy of the design, so the caller's may go after registration, but the world is held
    // by reference and must outlive the templates.
    const auto reg = [&](const std::string& name, void (*build)(World&, GameObject&, const ItemDesign&)) {
        world.RegisterTemplate(name,
                               [&world, design, build](GameObject& root) { build(world, root, design); });
    };
    reg(items::TemplateName(NameItem::item1), MineTemplate);
    reg(items::TemplateName(NameItem::item2), GrowingBombTemplate);
    reg(items::kHudBombTemplate, HudBombTemplate);
    world.RegisterTemplate(items::kHudAirStrikeTemplate, [&world, design](GameObject& root) {
        AirStrikeTemplate(world, root, design, items::kHudPlaneName, "airStrike");
    });
    world.RegisterTemplate(items::TemplateName(NameItem::item4), [&world, design](GameObject& root) {
        // The temporary string behind c_str() lives until this call returns, which is long enough
        // because the plane copies the text.
        AirStrikeTemplate(world, root, design, items::kItemPlaneName,
                          items::KindName(NameItem::item4).c_str());
    });
    world.RegisterTemplate(items::TemplateName(NameItem::item3), [&world, design](GameObject& root) {
        WallTemplate(world, root, design, items::kFreezeName, "item.wall.frost");
    });
    world.RegisterTemplate(items::TemplateName(NameItem::item5), [&world, design](GameObject& root) {
        WallTemplate(world, root, design, items::kDestroyAllName, "item.wall.fire");
    });
    RegisterCannonTemplate(world, design);
    RegisterGunTemplates(world, design);
}

}  // namespace tf
