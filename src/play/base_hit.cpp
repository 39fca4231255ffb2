#include "play/base_hit.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/art/lettering.h"
#include "content/art/ui_style.h"
#include "content/maps/map_data.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/shown.h"

namespace tf {

namespace {

constexpr int kBaseOrder = 15;          // over the enemies, which drive in through the gate and are gone
constexpr int kLostHeartOrder = 45;     // over the night as well: a loss always shows
constexpr float kBaseSize = 1.0f;       // world units across, its picture at scale 1
constexpr float kShareDistance = 0.6f;  // road ends nearer than this share one base
constexpr float kViewMargin = 0.45f;    // a base's half size: it stands wholly inside the view
constexpr Color kHitTint{1, 0.5f, 0.45f, 1};

// The road's points as enemies drive them: a road with a holder drives the holder's.
const std::vector<Vec2>& DrivenPoints(const MapData& map, const MapRoad& road) {
    const bool held = road.holder >= 0 && static_cast<size_t>(road.holder) < map.holders.size();
    return held ? map.holders[static_cast<size_t>(road.holder)] : road.points;
}

bool Inside(Vec2 p, Vec2 half) {
    return std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y;
}

// The end of the road, or where it last leaves the view (margin kept) when it ends outside.
Vec2 BasePlace(const std::vector<Vec2>& points, Vec2 viewHalf) {
    const Vec2 room{viewHalf.x - kViewMargin, viewHalf.y - kViewMargin};
    for (size_t i = points.size(); i-- > 0;) {
        if (!Inside(points[i], room)) continue;
        if (i + 1 == points.size()) return points[i];
        // Between an inside point and the next one outside: the last inside spot on that leg.
        const Vec2 a = points[i], b = points[i + 1];
        float t = 0;
        for (float step = 0.5f; step > 0.001f; step *= 0.5f)
            if (Inside(a + (b - a) * (t + step), room)) t += step;
        return a + (b - a) * t;
    }
    return points.empty() ? Vec2{} : points.back();
}

GameObject* LostHeart(World& world, GameObject& base) {
    GameObject* holder = world.CreateObject("LostHeart", &base);
    holder->SetLocalPosition({0, 0.3f, 0});
    GameObject* heart = CreateSpriteObject(world, "Heart", holder, "ui.heart", kLostHeartOrder);
    heart->SetLocalPosition({-0.12f, 0, 0});
    GameObject* minus = world.CreateObject("Minus", holder);
    minus->SetLocalPosition({0.1f, 0, 0});
    art::ui::AddLettering(*minus, 24, art::palette::kHeart, kLostHeartOrder + 1).text = "-1";
    holder->SetActive(false);
    return holder;
}

}  // namespace

void BaseHit::Awake() {
    rest_ = gameObject()->localPosition();
    if (const GameObject* h = lostHeart.Get()) heartRest_ = h->localPosition();
}

void BaseHit::HitNearest(World& world, Vec3 where) {
    BaseHit* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (BaseHit* base : world.FindObjectsOfType<BaseHit>()) {
        const float d = Distance(base->gameObject()->position(), where);
        if (d < best) {
            best = d;
            nearest = base;
        }
    }
    if (nearest) nearest->Hit();
}

void BaseHit::Hit() {
    ++hits_;
    shakeLeft_ = kShakeSeconds;
    riseLeft_ = kRiseSeconds;
    SetShown(lostHeart, true);
}

void BaseHit::Update() {
    const float dt = gameObject()->world()->time().deltaTime();
    if (shakeLeft_ > 0) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        const float strength = kShake * shakeLeft_ / kShakeSeconds;
        // A fixed wobble, not a random one: the game's random numbers stay the level's own.
        const float phase = shakeLeft_ * 90;
        gameObject()->SetLocalPosition(
            rest_ + Vec3{std::sin(phase) * strength, std::cos(phase * 1.3f) * strength, 0});
        if (SpriteRenderer* b = body.Get()) b->color = shakeLeft_ > 0 ? kHitTint : Color::White();
    }
    if (riseLeft_ > 0) {
        riseLeft_ = std::max(0.0f, riseLeft_ - dt);
        GameObject* h = lostHeart.Get();
        if (!h) return;
        const float done = 1 - riseLeft_ / kRiseSeconds;
        h->SetLocalPosition(heartRest_ + Vec3{0, kRise * done, 0});
        const float alpha = std::min(1.0f, 3 * (1 - done));
        for (const auto& part : h->children()) {
            if (auto* s = part->GetComponent<SpriteRenderer>()) s->color = Color::White().WithAlpha(alpha);
            if (auto* t = part->GetComponent<TextRenderer>()) {
                t->color = t->color.WithAlpha(alpha);
                t->outlineColor = t->outlineColor.WithAlpha(alpha);
                t->shadowColor = t->shadowColor.WithAlpha(alpha * art::ui::kTextShadow.a);
            }
        }
        if (riseLeft_ <= 0) h->SetActive(false);
    }
}

void AddBases(World& world, GameObject& mapRoot, const MapData& map) {
    GameObject* bases = world.CreateObject("Bases", &mapRoot);
    std::vector<Vec2> placed;
    for (const MapRoad& road : map.roads) {
        const std::vector<Vec2>& points = DrivenPoints(map, road);
        if (points.empty()) continue;
        const Vec2 at = BasePlace(points, map.cameraRect);
        bool shared = false;
        for (Vec2 p : placed) shared = shared || Distance(p, at) < kShareDistance;
        if (shared) continue;
        placed.push_back(at);
        GameObject* base = CreateSpriteObject(world, road.isSea ? "Harbour" : "Fort", bases,
                                              road.isSea ? "map.harbour" : "map.fort", kBaseOrder);
        base->SetLocalPosition(Vec3(at));
        base->SetLocalScale({kBaseSize, kBaseSize, 1});
        auto* hit = base->AddComponent<BaseHit>();
        hit->body = base->GetComponent<SpriteRenderer>();
        hit->lostHeart = LostHeart(world, *base);
    }
}

}  // namespace tf
