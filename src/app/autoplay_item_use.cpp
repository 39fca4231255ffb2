// The bot's hand on the items: what it sees of the field for ChooseItemUse, the taps and drags
// that use the chosen item, and the taps that fire the gun items it has placed.
#include <string>

#include "app/autoplay.h"
#include "app/autoplay_items.h"
#include "app/autoplay_screen.h"
#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker_template.h"
#include "items/beam_gun.h"
#include "items/blade_pedestal.h"
#include "items/hellfire_cannon.h"
#include "items/item_button.h"
#include "items/item_charges.h"
#include "items/item_names.h"
#include "level/game_controller.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "progress/save_item.h"

namespace tf::app {
namespace {

constexpr int kDragFrames = 12;
constexpr int kSlideFrames = 40;         // the bar's slide in
constexpr int kFramesBetweenUses = 120;  // a player looks at what an item did before the next
constexpr float kSpotTestRadius = 0.2f;

std::vector<Vec3> LivingEnemies() {
    std::vector<Vec3> out;
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const GameObject* parent = waves ? waves->GetObjParentEnemy() : nullptr;
    if (!parent) return out;
    for (const auto& child : parent->children()) {
        const Enemy* e = child->activeInHierarchy() ? child->GetComponent<Enemy>() : nullptr;
        if (e && !e->IsDead() && e->isMoving) out.push_back(child->position());
    }
    return out;
}

std::vector<Vec3> FreeSpots(World& w) {
    std::vector<Vec3> out;
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    Physics* physics = Physics::Current();
    if (!waves || !physics) return out;
    const int placed = w.layers().NameToLayer(kFirecrackerLayerName);
    for (const auto& marker : waves->landPutFirecracker) {
        const GameObject* spot = marker ? marker->parent() : nullptr;
        if (!spot) continue;
        const Vec3 at = spot->position();
        if (placed >= 0 && physics->OverlapCircle(at.xy(), kSpotTestRadius, Layers::Bit(placed))) continue;
        out.push_back(at);
    }
    return out;
}

int StandingGuns(World& w) {
    return static_cast<int>(w.FindAllWithTag(items::kGunTag).size());
}

}  // namespace

bool AutoplayBot::UseItem() {
    World& w = *gameObject()->world();
    const long long frame = w.time().frameCount();
    // A showcase keeps its crowds for the kinds to fire on: no bomb or strike clears them. A gun
    // fired is this frame's action: a later one would replace its tap before it lands.
    if (showEveryKind) return false;
    if (FireGunItems()) return true;
    if (frame < nextItemFrame_) return false;
    ItemSituation s;
    s.enemies = LivingEnemies();
    if (s.enemies.empty()) return false;
    for (int k = 0; k < 8; ++k) s.stored.push_back(SaveItem::GetNumberItem(static_cast<NameItem>(k)));
    const GameController* gc = GameController::instance.Get();
    s.barItems = gc && gc->mapIndex != 1 && gc->isUseItem;
    if (const ItemCharges* c = ItemCharges::instance.Get()) {
        s.hudBombReady = c->BombReady();
        s.hudStrikeReady = c->isFlight;
    }
    s.freeSpots = FreeSpots(w);
    s.guns = StandingGuns(w);
    const std::optional<ItemUse> use = ChooseItemUse(s);
    if (!use) return false;
    const GameObject* source = w.Find(use->source);
    if (!source) return false;
    if (use->source.starts_with("ItemButton")) {
        const ItemButton* bar = ItemButton::bar.Get();
        if (bar && !bar->isEnableItem) {
            if (const GameObject* handle = bar->gameObject()) Tap(ScreenOf(*handle), kSlideFrames);
            return true;
        }
    }
    nextItemFrame_ = frame + kFramesBetweenUses;
    if (use->tap) {
        Tap(ScreenOf(*source));
        return true;
    }
    PlayScript(InputScript().Drag(frame + 1, ScreenOf(*source), ScreenOfField(w, use->at), kDragFrames));
    busyUntil_ = frame + kDragFrames + 4;
    return true;
}

// A loaded beam gun or a ready blade tower fires while enemies are on the field, and a hellfire
// cannon whose ready marker shows fires through its action menu, as its first-use hand shows (which
// is also the only way to lift the pause that hand holds the game in).
bool AutoplayBot::FireGunItems() {
    World& w = *gameObject()->world();
    if (LivingEnemies().empty()) return false;
    for (const auto& obj : PlacedFirecrackers()) {
        const HellfireCannon* cannon = obj->GetComponent<HellfireCannon>();
        const GameObject* ready = cannon ? cannon->obj_fired.Get() : nullptr;
        if (ready && ready->activeInHierarchy() && cannon->isFired6) {
            StartMenuClick(*obj, "ButtonHellFire");
            return true;
        }
    }
    for (GameObject* gun : w.FindAllWithTag(items::kGunTag)) {
        if (const BeamGun* b = gun->GetComponent<BeamGun>(); b && b->isCheckLoadFinish) {
            Tap(ScreenOf(*gun));
            return true;
        }
        const auto* collider = gun->GetComponent<Collider2D>();
        if (const BladePedestal* p = gun->GetComponent<BladePedestal>();
            p && p->isReady && p->isFinishGun && collider && collider->enabled()) {
            Tap(ScreenOf(*gun));
            return true;
        }
    }
    return false;
}

}  // namespace tf::app
