/*
 * Checks an enemy's spec and, if it has no problems, registers a world template that builds the
 * enemy from it. A spec with problems has each of them logged and registers nothing. The
 * registered builder carries its own copy of the spec and hands it to Build, which puts the body,
 * collider, health bar, shadow and hidden effects on the root. Build then links those parts to the
 * Enemy component, which moves and shows them during play.
 */
#include "enemies/enemy_template.h"

#include <cmath>
#include <sstream>

#include "enemies/enemy.h"
#include "enemies/enemy_layers.h"
#include "enemies/upright_health_bar.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

// The orders in use are shadow 9, body 10, bar back 11, bar fill 12 and effects 13. Build takes 11
// as kBarOrder - 1, so keep that gap when changing these.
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

// Hits and death are a single burst with no steady emission; the slowed and burning looks have no
// burst and emit steadily instead.
constexpr EffectLook kBulletHit{Color(1, 0.9f, 0.4f), 6, 0.25f, 0.05f, 0};
constexpr EffectLook kRocketHit{Color(1, 0.5f, 0.1f), 14, 0.45f, 0.1f, 0};
constexpr EffectLook kSlowed{Color(0.4f, 0.7f, 1), 0, 0.6f, 0.08f, 12};
constexpr EffectLook kBurning{Color(1, 0.35f, 0.05f), 0, 0.5f, 0.09f, 20};
constexpr EffectLook kDeath{Color(1, 0.6f, 0.2f), 30, 0.8f, 0.14f, 0};

// The spray is a child of the enemy and starts hidden. The caller keeps a handle and shows the
// object when the effect is wanted.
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
    // The colour stays the same while its alpha runs to 0, so particles fade out instead of
    // vanishing.
    spray->colorOverLife = {{0, look.color}, {1, look.color.WithAlpha(0)}};
    o->SetActive(false);
    return Handle<GameObject>(o);
}

// Adds a message such as "speedMove 0 is not a positive speed" when ok is false. The value serves
// the message only, which is why callers may cast whole numbers to float.
void Check(std::vector<std::string>& problems, bool ok, const std::string& field, float value,
           const char* want) {
    if (ok) return;
    std::ostringstream s;
    s << field << " " << value << " is not " << want;
    problems.push_back(s.str());
}

// The range comparisons already fail for NaN, so there this adds the rejection of infinity. The
// shadow offsets have no range and rely on it for both.
bool Finite(float v) {
    return std::isfinite(v);
}

// Expects a layout that EnemySpecProblems found no fault with. The bar and shadow are made before
// the Enemy component because its fields point at them.
void Build(World& world, GameObject& root, const EnemySpec& layout) {
    root.SetLayer(kEnemyLayer);
    root.SetTag(kEnemyTag);
    auto* body = root.AddComponent<SpriteRenderer>();
    body->picture = PictureLibrary::Shared().Get(layout.look);
    body->sortingOrder = kBodyOrder;
    root.AddComponent<CircleCollider2D>()->radius = layout.radius;

    // The bar's holder stands upright above the enemy; the fill's left end is offset inside it.
    GameObject* holder = world.CreateObject("HealthBar", &root);
    auto* upright = holder->AddComponent<UprightHealthBar>();
    // The offset is split: the holder carries the height, while back and fill take only the
    // sideways part and stay at y 0 inside it.
    upright->height = layout.healthBarOffset.y;
    GameObject* back = CreateSpriteObject(world, "Back", holder, layout.healthBarBackLook, kBarOrder - 1);
    back->SetLocalPosition({layout.healthBarOffset.x, 0, 0});
    back->SetActive(false);
    GameObject* bar = CreateSpriteObject(world, "Heart", holder, layout.healthBarLook, kBarOrder);
    bar->SetLocalPosition({layout.healthBarOffset.x, 0, 0});
    bar->SetActive(false);
    upright->fill = bar;
    upright->back = back;
    GameObject* shadow = CreateSpriteObject(world, "Shadow", &root, layout.shadowLook, kShadowOrder);
    // The minus sign matches Enemy::MoveByList, which puts the shadow at the enemy's position
    // minus posShadow, so the shadow does not jump when the walk begins.
    shadow->SetLocalPosition(-layout.posShadow);

    auto* enemy = root.AddComponent<Enemy>();
    enemy->kind = layout.kind;
    enemy->speedMove = layout.speedMove;
    enemy->speedRotation = layout.speedRotation;
    enemy->timeWaitBoat = layout.timeWaitBoat;
    enemy->heart = layout.heart;
    enemy->isBoat = layout.isBoat;
    enemy->getMoney = layout.getMoney;
    enemy->timeBurn = layout.timeBurn;
    enemy->posShadow = layout.posShadow;
    enemy->heartObject = bar;
    enemy->objectShadow = shadow;
    enemy->clipEnemyDie = GameClips::Current().List(layout.clipEnemyDie);
    // A count of 3 makes EfxStraight0 to EfxStraight2. The spec check demands at least 1, so the
    // list is not empty.
    for (int i = 0; i < layout.straightEffects; ++i)
        enemy->efxHitStraight.push_back(
            AddEffect(world, root, "EfxStraight" + std::to_string(i), kBulletHit));
    enemy->efxHitRocket = AddEffect(world, root, "EfxRocket", kRocketHit);
    enemy->efxHitSlow = AddEffect(world, root, "EfxSlow", kSlowed);
    enemy->efxHitBurnFire = AddEffect(world, root, "EfxBurnFire", kBurning);
    enemy->efxWhenDie = AddEffect(world, root, "EfxDie", kDeath);
}

}  // namespace

// Gathers every problem instead of stopping at the first, so one run reports them all. An empty
// result means the spec may be registered.
std::vector<std::string> EnemySpecProblems(const EnemySpec& layout) {
    std::vector<std::string> problems;
    if (layout.name.empty()) problems.push_back("the template has no name");
    // A speed of 0 would make MoveByList treat the enemy as frozen from its first step.
    Check(problems, Finite(layout.speedMove) && layout.speedMove > 0, "speedMove", layout.speedMove,
          "a positive speed");
    Check(problems, Finite(layout.speedRotation) && layout.speedRotation >= 0, "speedRotation",
          layout.speedRotation, "a turning factor of 0 or more");
    Check(problems, Finite(layout.timeWaitBoat) && layout.timeWaitBoat >= 0, "timeWaitBoat",
          layout.timeWaitBoat, "a time of 0 s or more");
    // ScaledHealth truncates, so a health of 0.5 would become 0 on a map without a health bonus.
    Check(problems, Finite(layout.heart) && layout.heart >= 1, "heart", layout.heart,
          "a health of 1 or more");
    Check(problems, layout.getMoney >= 0, "getMoney", static_cast<float>(layout.getMoney),
          "a reward of 0 or more");
    Check(problems, Finite(layout.timeBurn) && layout.timeBurn >= 0, "timeBurn", layout.timeBurn,
          "a time of 0 s or more");
    Check(problems, Finite(layout.radius) && layout.radius > 0, "radius", layout.radius, "a positive radius");
    Check(problems, Finite(layout.posShadow.x), "posShadow.x", layout.posShadow.x, "a finite offset");
    Check(problems, Finite(layout.posShadow.y), "posShadow.y", layout.posShadow.y, "a finite offset");
    Check(problems, layout.straightEffects >= 1, "straightEffects",
          static_cast<float>(layout.straightEffects), "1 or more");
    return problems;
}

// The world is touched only after the check has passed, so a false return leaves its layers and
// templates as they were.
bool RegisterEnemyTemplate(World& world, const EnemySpec& layout) {
    const std::vector<std::string> problems = EnemySpecProblems(layout);
    for (const std::string& p : problems) log::Error("enemy template \"" + layout.name + "\": " + p);
    if (!problems.empty()) return false;
    // A name the layer already has is kept, which also makes this step harmless when several
    // templates are registered.
    if (world.layers().LayerToName(kEnemyLayer).empty()) world.layers().SetName(kEnemyLayer, kEnemyLayerName);
    world.layers().IgnoreCollisionAmong({kEnemyLayer, kDeadEnemyLayer});  // no contact rule pairs enemies
    // The layout is captured by value, so the caller's spec may go away after this call. The world
    // is captured by reference and must outlive the builder.
    world.RegisterTemplate(layout.name, [&world, layout](GameObject& root) { Build(world, root, layout); });
    return true;
}

}  // namespace tf
