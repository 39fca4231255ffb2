/*
 * Builds the firecracker templates for kinds 1 and 4. Registering checks the figures and hands the
 * world a closure; the building itself happens when that closure receives a root object. It adds
 * the kind's component first, because the shared parts, the burst tables and, for the rocket, the
 * missile pool are then stored into that component. The helpers create child objects under the
 * root, and those that start out of sight are deactivated once their components are in place.
 */
#include "firecrackers/firecracker_template.h"

#include <type_traits>

#include "enemies/enemy_layers.h"
#include "firecrackers/cartrigde_rocket.h"
#include "firecrackers/fire_cracker_normal.h"
#include "firecrackers/fire_cracker_rocket.h"
#include "firecrackers/firecracker_art.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

// One stacking scale for everything under a firecracker's root, from the range ring at 19 up to
// the markers and label at 24. A new part needs a value that fits between its neighbours here.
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

// Returns the object it was given, so a creation call can be wrapped in it and the result stored
// in one expression.
GameObject* AddHidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

// Takes the FireStraight base rather than the concrete kind, so one function serves both
// registered kinds. The tables are handed over whole, with the entries for every level.
void CopyBurst(FireStraight& fc, const BurstTable& burst) {
    fc.timeDelayTurnGunEachLevel = burst.timeDelayTurnGunEachLevel;
    fc.timeDelayOneCartrigdeInTurn = burst.timeDelayOneCartrigdeInTurn;
    fc.numberCartrigdeOfTurnEachLevel = burst.numberCartrigdeOfTurnEachLevel;
}

void AddMissiles(World& world, GameObject& root, FireCrackerRocket& rocket) {
    // The impact clip is looked up once per build and given to every missile of the pool.
    const auto impact = GameClips::Current().Get("CartrigdeRocket.clip");
    for (int i = 0; i < kRocketMissiles; ++i) {
        GameObject* m = AddPicture(world, root, "Missile" + std::to_string(i), "fc.missile", kMissileOrder);
        GameObject* trail = world.CreateObject("Trail", m);
        auto* band = trail->AddComponent<TrailRenderer>();
        // One below the missile's own order, 22 - 1 = 21, which puts the trail on the same order
        // as the bodies.
        band->sortingOrder = kMissileOrder - 1;
        band->time = 0.3f;
        band->startWidth = 0.05f;
        band->startColor = Color::Hex(0xfff0c0, 0.8f);
        band->endColor = Color::Hex(0xff8040, 0);
        m->AddComponent<CartrigdeRocket>()->clip = impact;
        // The missile is deactivated only after its trail and component are attached, and the
        // rocket keeps it in its pool. The pool therefore starts with kRocketMissiles inactive
        // entries.
        rocket.cartrigdeObject.emplace_back(AddHidden(m));
    }
}

template <class Kind>
bool RegisterKind(World& world, const FireCrackerKindData& data) {
    // Has to come before the registration: the closure dereferences the burst table without
    // testing it again, and a refused kind leaves no template name behind.
    if (!data.burst) return false;
    // The figures struct is captured by value, so the caller's own struct may go away after this
    // call. The world is captured by reference and must still exist whenever the closure runs.
    world.RegisterTemplate(FireCrackerTemplateName(data.kind), [&world, data](GameObject& root) {
        auto* fc = root.AddComponent<Kind>();
        BuildFireCrackerParts(world, root, *fc, data);
        CopyBurst(*fc, *data.burst);
        // Resolved at compile time. For the other kind this branch is discarded, so that class
        // needs neither a missile speed nor a missile pool to compile.
        if constexpr (std::is_same_v<Kind, FireCrackerRocket>) {
            fc->speedMoveCartrigde = data.speedMoveCartrigde;
            AddMissiles(world, root, *fc);
        }
    });
    return true;
}

// Maps a kind to the prefix of its clip name. Kinds count from 1 and the array from 0, so kind 4
// reads index 3, "FireCrackerRocket"; the kind must lie in 1 to 6.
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
    // With no continuous emission, the particles come from the burst count alone.
    burst->emissionRate = 0;
    burst->lifetime = look.lifetime;
    burst->startSize = look.size;
    burst->startSpeedMin = look.speedMin;
    burst->startSpeedMax = look.speedMax;
    // The colour stays the same over a particle's life while its alpha ends at 0, so particles
    // fade out instead of vanishing abruptly.
    burst->colorOverLife = {{0, Color::Hex(look.rgb)}, {1, Color::Hex(look.rgb, 0)}};
    return AddHidden(o);
}

std::string FireCrackerTemplateName(int kind) {
    return "FireCracker" + std::to_string(kind);
}

void BuildFireCrackerParts(World& world, GameObject& root, ParentFireCreacker& fc,
                           const FireCrackerKindData& data) {
    // Comes ahead of the picture lookups below, which ask for the art by name.
    RegisterFireCrackerArt();
    // A layer is named only while its name is empty, so a name set earlier is kept and building
    // further firecrackers changes nothing.
    if (world.layers().LayerToName(kFireCreackerLayer).empty())
        world.layers().SetName(kFireCreackerLayer, kFireCreackerLayerName);
    if (world.layers().LayerToName(kEnemyLayer).empty()) world.layers().SetName(kEnemyLayer, kEnemyLayerName);
    root.SetLayer(kFireCreackerLayer);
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
    // The mask has the enemy layer's bit as its only bit.
    fc.enemyLayerMask = Layers::Bit(kEnemyLayer);

    // Creates one shadow, body and barrel per upgrade level, with the same index in all three
    // arrays. Unlike the ring and the hellfire pictures below, they are not hidden here;
    // CompleteUpgrade calls ShowLevelParts after changing the level.
    for (int i = 0; i < kFireCrackerLevels; ++i) {
        const size_t k = static_cast<size_t>(i);
        const std::string n = std::to_string(i);
        GameObject* shadow = AddPicture(world, root, "Shadow" + n, "fc.shadow", kShadowOrder);
        shadow->SetLocalPosition(kShadowOffset);
        fc.fireCreackerShadow[k] = shadow;
        fc.fireCreackerObject[k] =
            AddPicture(world, root, "Body" + n, FireCrackerPictureName(data.kind, "base", i), kBodyOrder);
        fc.fireCreackerRotat[k] = AddPicture(world, root, "Barrel" + n,
                                             FireCrackerPictureName(data.kind, "barrel", i), kBarrelOrder);
    }
    fc.sphereFire = AddHidden(AddPicture(world, root, "sphereFire", "fc.ring", kRingOrder));
    fc.objectPictureHellFire = AddHidden(AddPicture(world, root, "HellFire", "fc.hellfire", kMarkerOrder));
    GameObject* ready =
        AddHidden(AddPicture(world, root, "HellFireReady", "fc.hellfire.ready", kMarkerOrder));
    ready->SetLocalPosition(kReadyMarkerOffset);
    fc.objHellfire = ready;
    // The braces follow the field order of BurstLook: 20 particles living 0.6, size 0.06, speeds
    // from 0.3 to 0.9, then colour and sorting order.
    fc.effectUplevel =
        AddBurstEffect(world, root, "effectUplevel", {20, 0.6f, 0.06f, 0.3f, 0.9f, 0xffe080, kMarkerOrder});
    GameObject* label = world.CreateObject("textPhanTramUpLevel", &root);
    label->SetLocalPosition(kLabelOffset);
    auto* text = label->AddComponent<TextRenderer>();
    text->sortingOrder = kMarkerOrder;
    text->fontSize = 20;
    fc.textPhanTramUpLevel = text;
}

bool RegisterShootingFireCrackerTemplate(World& world, const FireCrackerKindData& data) {
    // Each supported kind number is tied to its component class here. Another number returns false
    // before anything is registered.
    switch (data.kind) {
        case 1:
            return RegisterKind<FireCrackerNormal>(world, data);
        case 4:
            return RegisterKind<FireCrackerRocket>(world, data);
        default:
            return false;
    }
}

void RegisterShootingFireCrackerTemplates(World& world, const FireCrackerTables& tables) {
    // The tables must contain kinds 1 and 4, as both lookups are dereferenced directly. The
    // results are dropped, so a kind without a burst table is passed over and the other is still
    // registered.
    RegisterShootingFireCrackerTemplate(world, *tables.Kind(1));
    RegisterShootingFireCrackerTemplate(world, *tables.Kind(4));
}

}  // namespace tf
