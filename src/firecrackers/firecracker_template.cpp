/*
 * Registers builder functions with the World that assemble a complete firecracker under a given
 * root object. RegisterShootingFirecrackerTemplates leads through the kind switch to RegisterKind,
 * whose builder adds the component, has BuildFirecrackerParts create what the kinds share, and
 * then copies the burst figures. The rocket also receives its speed and a pool of hidden missiles.
 * Parts are children of the root, and the component keeps handles to those it switches or turns
 * later. Pictures are looked up by name, so the art is registered before the first part is made.
 */
#include "firecrackers/firecracker_template.h"

#include <type_traits>

#include "enemies/enemy_layers.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/minigun_firecracker.h"
#include "firecrackers/rocket_firecracker.h"
#include "firecrackers/rocket_missile.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

// Higher orders draw over lower ones: the ring (19) lies beneath everything, then shadow, body,
// missile and barrel, with the markers and the label on top. A new part needs a value that fits
// this stack.
constexpr int kShadowOrder = 20;
constexpr int kBodyOrder = 21;
constexpr int kMissileOrder = 22;
constexpr int kBarrelOrder = 23;
constexpr int kMarkerOrder = 24;
constexpr int kRingOrder = 19;
constexpr float kBodyRadius = 0.2f;
constexpr Vec3 kShadowOffset{0.03f, -0.05f, 0};
constexpr Vec3 kLabelOffset{0, 0.32f, 0};
constexpr Vec3 kReadyMarkerOffset{0.2f, 0.2f, 0};

GameObject* AddPicture(World& world, GameObject& parent, const std::string& objectName,
                       const std::string& look, int order) {
    GameObject* o = world.CreateObject(objectName, &parent);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->picture = PictureLibrary::Shared().Get(look);
    sprite->sortingOrder = order;
    return o;
}

// Returns its argument so that a creation call can be wrapped in place.
GameObject* AddHidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

// Copies the lists, so the component does not depend on the table after it is built.
void CopyBurst(BurstFirecracker& fc, const BurstTable& burst) {
    fc.timeDelayTurnGunEachLevel = burst.timeDelayTurnGunEachLevel;
    fc.timeDelayOneCartridgeInTurn = burst.timeDelayOneCartridgeInTurn;
    fc.numberCartridgeOfTurnEachLevel = burst.numberCartridgeOfTurnEachLevel;
}

// Creates the rocket's missiles once, inactive, and records them in cartridgeObject in index
// order, Missile0 to Missile5. Each trail is a child of its missile and so is hidden and shown
// with it.
void AddMissiles(World& world, GameObject& root, RocketFirecracker& rocket) {
    const auto impact = GameClips::Current().Get("CartrigdeRocket.clip");
    for (int i = 0; i < kRocketMissiles; ++i) {
        GameObject* m = AddPicture(world, root, "Missile" + std::to_string(i), "fc.missile", kMissileOrder);
        GameObject* trail = world.CreateObject("Trail", m);
        auto* band = trail->AddComponent<TrailRenderer>();
        // 22 - 1 = 21: the trail runs beneath its missile and shares the body's order.
        band->sortingOrder = kMissileOrder - 1;
        band->time = 0.3f;
        band->startWidth = 0.05f;
        band->startColor = Color::Hex(0xfff0c0, 0.8f);
        band->endColor = Color::Hex(0xff8040, 0);
        m->AddComponent<RocketMissile>()->clip = impact;
        rocket.cartridgeObject.emplace_back(AddHidden(m));
    }
}

template <class Kind>
bool RegisterKind(World& world, const FirecrackerKindData& data) {
    // Tested before registering, because the builder below dereferences data.burst
    // unconditionally.
    if (!data.burst) return false;
    // `data` is captured by value, as the builder can run after the caller's figures are gone.
    // `world` is captured by reference and must outlive the registered template.
    world.RegisterTemplate(FirecrackerTemplateName(data.kind), [&world, data](GameObject& root) {
        auto* fc = root.AddComponent<Kind>();
        BuildFirecrackerParts(world, root, *fc, data);
        CopyBurst(*fc, *data.burst);
        // A compile-time branch: AddMissiles takes a RocketFirecracker, so this code would not
        // compile for the other kinds.
        if constexpr (std::is_same_v<Kind, RocketFirecracker>) {
            fc->speedMoveCartridge = data.speedMoveCartridge;
            AddMissiles(world, root, *fc);
        }
    });
    return true;
}

// `kind` must be 1 to 6, as the index is not checked: kind 4 reads entry 3, "FireCrackerRocket".
// The order of the list must follow the kind numbers.
const char* ClipOwner(int kind) {
    static constexpr const char* kOwners[] = {"FireCrackerNormal",   "FireCrackerSlow",
                                              "FireCrackerLaze",     "FireCrackerRocket",
                                              "FireCrackerBurnFire", "FireCrackerLightning"};
    return kOwners[kind - 1];
}

}  // namespace

Handle<GameObject> AddBurstEffect(World& world, GameObject& parent, const std::string& name,
                                  const BurstLook& look) {
    GameObject* o = world.CreateObject(name, &parent);
    auto* burst = o->AddComponent<ParticleSystem>();
    burst->sortingOrder = look.sortingOrder;
    burst->burstCount = look.count;
    // No steady emission, so the particles come from the burst alone.
    burst->emissionRate = 0;
    burst->lifetime = look.lifetime;
    burst->startSize = look.size;
    burst->startSpeedMin = look.speedMin;
    burst->startSpeedMax = look.speedMax;
    // Keeps one colour for the whole life and fades it from opaque to fully transparent.
    burst->colorOverLife = {{0, Color::Hex(look.rgb)}, {1, Color::Hex(look.rgb, 0)}};
    return AddHidden(o);
}

std::string FirecrackerTemplateName(int kind) {
    return "FireCracker" + std::to_string(kind);
}

// Works for kinds outside the shooting ones too, since it never touches data.burst. It expects a
// fresh root: a second run on the same root would add all parts again.
void BuildFirecrackerParts(World& world, GameObject& root, Firecracker& fc, const FirecrackerKindData& data) {
    RegisterFirecrackerArt();
    // Layers are named only while their name is empty, so a name set earlier stays.
    if (world.layers().LayerToName(kFirecrackerLayer).empty())
        world.layers().SetName(kFirecrackerLayer, kFirecrackerLayerName);
    if (world.layers().LayerToName(kEnemyLayer).empty()) world.layers().SetName(kEnemyLayer, kEnemyLayerName);
    root.SetLayer(kFirecrackerLayer);
    root.AddComponent<CircleCollider2D>()->radius = kBodyRadius;

    fc.name = data.name;
    fc.clipFire = GameClips::Current().Get(std::string(ClipOwner(data.kind)) + ".clipFire");
    fc.speedRotation = data.speedRotation;
    fc.priceSellEachLevel = data.priceSellEachLevel;
    fc.moneyUpEachLevel = data.moneyUpEachLevel;
    fc.timeUpEachLevel = data.timeUpEachLevel;
    fc.timeHellfire = data.timeHellfire;
    fc.timeHoldHellfire = data.timeHoldHellfire;
    fc.multiDamageHellfire = data.multiDamageHellfire;
    // A mask with the enemy layer's bit alone; ListEnemy hands it to the circle search, which
    // keeps colliders of other layers out of the candidates.
    fc.enemyLayerMask = Layers::Bit(kEnemyLayer);

    // The parts of every level are made up front and left active here. An upgrade then only moves
    // levelIndex and calls ShowLevelParts, with nothing to create during play.
    for (int i = 0; i < kFirecrackerLevels; ++i) {
        const size_t k = static_cast<size_t>(i);
        const std::string n = std::to_string(i);
        GameObject* shadow = AddPicture(world, root, "Shadow" + n, "fc.shadow", kShadowOrder);
        shadow->SetLocalPosition(kShadowOffset);
        fc.firecrackerShadow[k] = shadow;
        fc.firecrackerObject[k] =
            AddPicture(world, root, "Body" + n, FirecrackerPictureName(data.kind, "base", i), kBodyOrder);
        // Barrels of all levels share the root as parent, which lets CompleteUpgrade carry a local
        // angle from one barrel to the next unchanged.
        fc.firecrackerRotate[k] = AddPicture(world, root, "Barrel" + n,
                                             FirecrackerPictureName(data.kind, "barrel", i), kBarrelOrder);
    }
    fc.sphereFire = AddHidden(AddPicture(world, root, "sphereFire", "fc.ring", kRingOrder));
    fc.objectPictureHellFire = AddHidden(AddPicture(world, root, "HellFire", "fc.hellfire", kMarkerOrder));
    GameObject* ready =
        AddHidden(AddPicture(world, root, "HellFireReady", "fc.hellfire.ready", kMarkerOrder));
    ready->SetLocalPosition(kReadyMarkerOffset);
    fc.objHellfire = ready;
    // In the order of BurstLook: 20 particles living 0.6, size 0.06, speeds from 0.3 to 0.9, then
    // colour and drawing order.
    fc.effectUpgrade =
        AddBurstEffect(world, root, "effectUplevel", {20, 0.6f, 0.06f, 0.3f, 0.9f, 0xffe080, kMarkerOrder});
    // Starts without text; TimeDelayUpgrade writes the percentage and CompleteUpgrade clears it.
    GameObject* label = world.CreateObject("textPhanTramUpLevel", &root);
    label->SetLocalPosition(kLabelOffset);
    auto* text = label->AddComponent<TextRenderer>();
    text->sortingOrder = kMarkerOrder;
    text->fontSize = 20;
    fc.textUpgradePercent = text;
}

bool RegisterShootingFirecrackerTemplate(World& world, const FirecrackerKindData& data) {
    switch (data.kind) {
        case 1:
            return RegisterKind<MinigunFirecracker>(world, data);
        case 4:
            return RegisterKind<RocketFirecracker>(world, data);
        default:
            return false;
    }
}

// The tables must hold kinds 1 and 4, since both pointers are dereferenced directly.
void RegisterShootingFirecrackerTemplates(World& world, const FirecrackerTables& tables) {
    RegisterShootingFirecrackerTemplate(world, *tables.Kind(1));
    RegisterShootingFirecrackerTemplate(world, *tables.Kind(4));
}

}  // namespace tf
