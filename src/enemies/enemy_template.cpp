#include "enemies/enemy_template.h"

#include <cmath>
#include <sstream>

#include "enemies/enemy.h"
#include "enemies/enemy_layers.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

constexpr int kBodyOrder = 10;
constexpr int kShadowOrder = kBodyOrder - 1;
constexpr int kBarOrder = kBodyOrder + 2;
constexpr int kEffectOrder = kBodyOrder + 3;

// A spray that plays each time its object is shown.
struct EffectLook {
    Color color;
    int burst;
    float lifetime;
    float size;
    float emissionRate;  // 0: the burst only
};

constexpr EffectLook kBulletHit{Color(1, 0.9f, 0.4f), 6, 0.25f, 0.05f, 0};
constexpr EffectLook kRocketHit{Color(1, 0.5f, 0.1f), 14, 0.45f, 0.1f, 0};
constexpr EffectLook kSlowed{Color(0.4f, 0.7f, 1), 0, 0.6f, 0.08f, 12};
constexpr EffectLook kBurning{Color(1, 0.35f, 0.05f), 0, 0.5f, 0.09f, 20};
constexpr EffectLook kDeath{Color(1, 0.6f, 0.2f), 30, 0.8f, 0.14f, 0};

Handle<GameObject> AddEffect(World& world, GameObject& parent, const std::string& name,
                             const EffectLook& look) {
    GameObject* o = world.CreateObject(name, &parent);
    auto* spray = o->AddComponent<ParticleSystem>();
    spray->sortingOrder = kEffectOrder;
    spray->burstCount = look.burst;
    spray->emissionRate = look.emissionRate;
    spray->lifetime = look.lifetime;
    spray->startSize = look.size;
    spray->startSpeedMin = 0.2f;
    spray->startSpeedMax = 0.8f;
    spray->colorOverLife = {{0, look.color}, {1, look.color.WithAlpha(0)}};
    o->SetActive(false);
    return Handle<GameObject>(o);
}

void Check(std::vector<std::string>& problems, bool ok, const std::string& field, float value,
           const char* want) {
    if (ok) return;
    std::ostringstream s;
    s << field << " " << value << " is not " << want;
    problems.push_back(s.str());
}

bool Finite(float v) {
    return std::isfinite(v);
}

void Build(World& world, GameObject& root, const EnemySpec& spec) {
    root.SetLayer(kEnemyLayer);
    root.SetTag(kEnemyTag);
    auto* body = root.AddComponent<SpriteRenderer>();
    body->picture = PictureLibrary::Shared().Get(spec.look);
    body->sortingOrder = kBodyOrder;
    root.AddComponent<CircleCollider2D>()->radius = spec.radius;

    GameObject* bar = CreateSpriteObject(world, "Heart", &root, spec.healthBarLook, kBarOrder);
    bar->SetLocalPosition(spec.healthBarOffset);
    bar->SetActive(false);
    GameObject* shadow = CreateSpriteObject(world, "Shadow", &root, spec.shadowLook, kShadowOrder);
    shadow->SetLocalPosition(-spec.posShadow);

    auto* enemy = root.AddComponent<Enemy>();
    enemy->speedMove = spec.speedMove;
    enemy->speedRotation = spec.speedRotation;
    enemy->timeWaiteBoat = spec.timeWaiteBoat;
    enemy->heart = spec.heart;
    enemy->isBoat = spec.isBoat;
    enemy->getMoney = spec.getMoney;
    enemy->timeBurn = spec.timeBurn;
    enemy->posShadow = spec.posShadow;
    enemy->heartObject = bar;
    enemy->objectShadow = shadow;
    enemy->clipEnemyDie = GameClips::Current().List(spec.clipEnemyDie);
    for (int i = 0; i < spec.straightEffects; ++i)
        enemy->efxCartrigdedStraight.push_back(
            AddEffect(world, root, "EfxStraight" + std::to_string(i), kBulletHit));
    enemy->efxCartrigdedRocket = AddEffect(world, root, "EfxRocket", kRocketHit);
    enemy->efxCartrigdedSlow = AddEffect(world, root, "EfxSlow", kSlowed);
    enemy->efxCartrigdedBurnFire = AddEffect(world, root, "EfxBurnFire", kBurning);
    enemy->efxWhenDie = AddEffect(world, root, "EfxDie", kDeath);
}

}  // namespace

std::vector<std::string> EnemySpecProblems(const EnemySpec& spec) {
    std::vector<std::string> problems;
    if (spec.name.empty()) problems.push_back("the template has no name");
    Check(problems, Finite(spec.speedMove) && spec.speedMove > 0, "speedMove", spec.speedMove,
          "a positive speed");
    Check(problems, Finite(spec.speedRotation) && spec.speedRotation >= 0, "speedRotation",
          spec.speedRotation, "a turning factor of 0 or more");
    Check(problems, Finite(spec.timeWaiteBoat) && spec.timeWaiteBoat >= 0, "timeWaiteBoat",
          spec.timeWaiteBoat, "a time of 0 s or more");
    Check(problems, Finite(spec.heart) && spec.heart >= 1, "heart", spec.heart, "a health of 1 or more");
    Check(problems, spec.getMoney >= 0, "getMoney", static_cast<float>(spec.getMoney),
          "a reward of 0 or more");
    Check(problems, Finite(spec.timeBurn) && spec.timeBurn >= 0, "timeBurn", spec.timeBurn,
          "a time of 0 s or more");
    Check(problems, Finite(spec.radius) && spec.radius > 0, "radius", spec.radius, "a positive radius");
    Check(problems, Finite(spec.posShadow.x), "posShadow.x", spec.posShadow.x, "a finite offset");
    Check(problems, Finite(spec.posShadow.y), "posShadow.y", spec.posShadow.y, "a finite offset");
    Check(problems, spec.straightEffects >= 1, "straightEffects", static_cast<float>(spec.straightEffects),
          "1 or more");
    return problems;
}

bool RegisterEnemyTemplate(World& world, const EnemySpec& spec) {
    const std::vector<std::string> problems = EnemySpecProblems(spec);
    for (const std::string& p : problems) log::Error("enemy template \"" + spec.name + "\": " + p);
    if (!problems.empty()) return false;
    if (world.layers().LayerToName(kEnemyLayer).empty()) world.layers().SetName(kEnemyLayer, kEnemyLayerName);
    world.RegisterTemplate(spec.name, [&world, spec](GameObject& root) { Build(world, root, spec); });
    return true;
}

}  // namespace tf
