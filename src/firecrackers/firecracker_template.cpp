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

GameObject* AddHidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

Handle<GameObject> AddUpgradeEffect(World& world, GameObject& root) {
    GameObject* o = world.CreateObject("effectUplevel", &root);
    auto* spray = o->AddComponent<ParticleSystem>();
    spray->sortingOrder = kMarkerOrder;
    spray->burstCount = 20;
    spray->emissionRate = 0;
    spray->lifetime = 0.6f;
    spray->startSize = 0.06f;
    spray->startSpeedMin = 0.3f;
    spray->startSpeedMax = 0.9f;
    spray->colorOverLife = {{0, Color::Hex(0xffe080)}, {1, Color::Hex(0xffe080, 0)}};
    return AddHidden(o);
}

void CopyBurst(FireStraight& fc, const BurstTable& burst) {
    fc.timeDelayTurnGunEachLevel = burst.timeDelayTurnGunEachLevel;
    fc.timeDelayOneCartrigdeInTurn = burst.timeDelayOneCartrigdeInTurn;
    fc.numberCartrigdeOfTurnEachLevel = burst.numberCartrigdeOfTurnEachLevel;
}

void AddMissiles(World& world, GameObject& root, FireCrackerRocket& rocket) {
    const auto impact = GameClips::Current().Get("CartrigdeRocket.clip");
    for (int i = 0; i < kRocketMissiles; ++i) {
        GameObject* m = AddPicture(world, root, "Missile" + std::to_string(i), "fc.missile", kMissileOrder);
        GameObject* trail = world.CreateObject("Trail", m);
        auto* band = trail->AddComponent<TrailRenderer>();
        band->sortingOrder = kMissileOrder - 1;
        band->time = 0.3f;
        band->startWidth = 0.05f;
        band->startColor = Color::Hex(0xfff0c0, 0.8f);
        band->endColor = Color::Hex(0xff8040, 0);
        m->AddComponent<CartrigdeRocket>()->clip = impact;
        rocket.cartrigdeObject.emplace_back(AddHidden(m));
    }
}

template <class Kind>
bool RegisterKind(World& world, const FireCrackerKindData& data) {
    if (!data.burst) return false;
    world.RegisterTemplate(FireCrackerTemplateName(data.kind), [&world, data](GameObject& root) {
        auto* fc = root.AddComponent<Kind>();
        BuildFireCrackerParts(world, root, *fc, data);
        CopyBurst(*fc, *data.burst);
        if constexpr (std::is_same_v<Kind, FireCrackerRocket>) {
            fc->speedMoveCartrigde = data.speedMoveCartrigde;
            AddMissiles(world, root, *fc);
        }
    });
    return true;
}

const char* ClipOwner(int kind) {
    static constexpr const char* kOwners[] = {"FireCrackerNormal",   "FireCrackerSlow",
                                              "FireCrackerLaze",     "FireCrackerRocket",
                                              "FireCrackerBurnFire", "FireCrackerLightning"};
    return kOwners[kind - 1];
}

}  // namespace

std::string FireCrackerTemplateName(int kind) {
    return "FireCracker" + std::to_string(kind);
}

void BuildFireCrackerParts(World& world, GameObject& root, ParentFireCreacker& fc,
                           const FireCrackerKindData& data) {
    RegisterFireCrackerArt();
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
    fc.enemyLayerMask = Layers::Bit(kEnemyLayer);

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
    fc.effectUplevel = AddUpgradeEffect(world, root);
    GameObject* label = world.CreateObject("textPhanTramUpLevel", &root);
    label->SetLocalPosition(kLabelOffset);
    auto* text = label->AddComponent<TextRenderer>();
    text->sortingOrder = kMarkerOrder;
    text->fontSize = 20;
    fc.textPhanTramUpLevel = text;
}

bool RegisterShootingFireCrackerTemplate(World& world, const FireCrackerKindData& data) {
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
    RegisterShootingFireCrackerTemplate(world, *tables.Kind(1));
    RegisterShootingFireCrackerTemplate(world, *tables.Kind(4));
}

}  // namespace tf
