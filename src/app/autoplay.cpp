#include "app/autoplay.h"

#include <algorithm>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/autoplay_plan.h"
#include "app/autoplay_screen.h"
#include "app/autoplay_spending.h"
#include "app/level_refusal.h"
#include "camera/zoom_camera.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "firecrackers/menu_button_parameter.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "level/level_rules.h"
#include "platform/engine.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "progress/game_state.h"
#include "progress/save_item.h"
#include "progress/settings_access.h"
#include "roads/round_controller.h"

namespace tf::app {

namespace {

// The kinds the bot builds, in the order it prefers them when it owns as many of each.
const std::vector<int> kBuyPreference = {6, 4, 3, 5, 1, 2};
constexpr int kFramesBetweenActions = 20;
constexpr int kMenuClickPatience = 120;  // frames to wait for the menu to rest
constexpr float kSpotTaken = 0.3f;
constexpr float kCoverRadius = 2.0f;        // about a level-0 firecracker's range
constexpr size_t kHellfireEnemiesNear = 3;  // enemies in range that make a hellfire worth it
constexpr int kRefusedBuyFrames = 600;
constexpr size_t kPlacedBeforeSaving = 2;
constexpr size_t kSlowKind = 2;
constexpr size_t kPlacedBeforeSlow = 3;

Firecracker* FirecrackerOf(const Handle<GameObject>& obj) {
    return obj ? obj->GetComponent<Firecracker>() : nullptr;
}

bool SpotIsFree(const GameObject& spot, const std::vector<Handle<GameObject>>& placed) {
    return std::none_of(placed.begin(), placed.end(), [&](const Handle<GameObject>& fc) {
        return fc && Distance2D(fc->position(), spot.position()) < kSpotTaken;
    });
}

std::vector<Vec3> RoadPointsOfMap() {
    std::vector<Vec3> points;
    for (const Handle<DrawPath>& curve : RoundController::drawPathScript_Lis)
        if (curve && curve->pointMoves_Lis())
            points.insert(points.end(), curve->pointMoves_Lis()->begin(), curve->pointMoves_Lis()->end());
    return points;
}

// Enemies inside the firecracker's range, found as its own target search finds them.
size_t EnemiesInRange(const Firecracker& fc) {
    Physics* physics = Physics::Current();
    const float range = fc.sphereGunPerLevel[static_cast<size_t>(fc.levelIndex)];
    return physics
               ? physics->OverlapCircleAll(fc.gameObject()->position().xy(), range, fc.enemyLayerMask).size()
               : 0;
}

}  // namespace

void AutoplayBot::Hook() {
    GameController* gc = GameController::instance.Get();
    if (!gc || hooked_) return;
    hooked_ = true;
    gcoinAtStart_ = SaveItem::GetCoin();
    startMoney_ = gc->GetMoney();
    // The end sequence names the outcome; whatever the scene wired there still runs.
    auto previous = gc->seams.buttonWinPauseFail;
    Handle<AutoplayBot> self(this);
    gc->seams.buttonWinPauseFail = [previous, self](const std::string& type) {
        if (previous) previous(type);
        if (AutoplayBot* bot = self.Get()) bot->result_ = type == "Win" ? "win" : "loss";
    };
}

void AutoplayBot::Awake() {
    listening_.subscription = trace::Listen([this](const trace::Event& e) {
        if (std::string why = RefusalOf(e); !why.empty()) refusal_ = std::move(why);
    });
}

void AutoplayBot::Update() {
    if (!refusal_.empty() && result_.empty()) {
        result_ = "refused";
        if (reportAndQuit) ReportRefusal();
        return;
    }
    Hook();
    if (!GameController::instance) return;
    ++framesSeen_;
    if (!result_.empty()) {
        if (!reported_ && reportAndQuit) Report();
        return;
    }
    CountWhatIsOnTheField();
    const long long frame = gameObject()->world()->time().frameCount();
    if (framesSeen_ < callAfterFrames || frame < busyUntil_ || GameController::isEndGame) return;
    if (const auto* spender = gameObject()->GetComponent<AutoplaySpender>(); spender && !spender->done()) return;
    // A player waits for the opening zoom to settle before aiming at the field.
    if (const ZoomCamera* zoom = ZoomCamera::instance.Get(); zoom && zoom->IsStartZoomRunning()) return;
    if (click_.active) {
        RunMenuClick();
        return;
    }
    Act();
}

// What the outcome line tells: every firecracker that stood on the field and every hellfire seen
// burning, as a player watching the field would count them.
void AutoplayBot::CountWhatIsOnTheField() {
    for (const auto& obj : PlacedFirecrackers()) {
        const Firecracker& fc = *FirecrackerOf(obj);
        if (std::find(seen_.begin(), seen_.end(), obj) == seen_.end()) {
            seen_.push_back(obj);
            if (fc.indexFC >= 1 && fc.indexFC <= kFirecrackerKinds)
                ++builtByKind_[static_cast<size_t>(fc.indexFC)];
        }
        const auto burning = std::find(burning_.begin(), burning_.end(), obj);
        if (fc.isHellFiring && burning == burning_.end()) {
            burning_.push_back(obj);
            ++hellfiresFired_;
        } else if (!fc.isHellFiring && burning != burning_.end()) {
            burning_.erase(burning);
        }
    }
}

void AutoplayBot::Act() {
    if (idle) {
        if (!waveTapped_) waveTapped_ = CallWaveEarly();
        return;
    }
    busyUntil_ = gameObject()->world()->time().frameCount() + kFramesBetweenActions;
    if (FireHellfire() || SetTargetMode() || BuyOne() || (!saving_ && UpgradeOne())) return;
    CallWaveEarly();
}

void AutoplayBot::Tap(Vec2 at, int frames) {
    const long long frame = gameObject()->world()->time().frameCount();
    PlayScript(InputScript().Tap(frame + 1, at));
    busyUntil_ = std::max(busyUntil_, frame + frames);
}

std::vector<Handle<GameObject>> AutoplayBot::PlacedFirecrackers() const {
    std::vector<Handle<GameObject>> out;
    const ButtonGame* buttons = ButtonGame::instance.Get();
    const GameObject* parent = buttons ? buttons->GetParentFC() : nullptr;
    if (!parent) return out;
    for (const auto& child : parent->children())
        if (child->activeInHierarchy() && child->GetComponent<Firecracker>()) out.push_back(child.get());
    return out;
}

const std::vector<size_t>& AutoplayBot::SpotOrder() {
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    if (!spotsRanked_ && waves && !RoundController::drawPathScript_Lis.empty()) {
        spotsRanked_ = true;
        std::vector<Vec3> spots;
        for (const auto& marker : waves->landPutFirecracker)
            spots.push_back(marker && marker->parent() ? marker->parent()->position() : Vec3{1e6f, 1e6f, 0});
        spotOrder_ = SpotsByCoverage(spots, RoadPointsOfMap(), kCoverRadius);
    }
    return spotOrder_;
}

bool AutoplayBot::BuyOne() {
    World& w = *gameObject()->world();
    const FirecrackerTables* tables = GameFirecrackerTables();
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    if (!tables || !waves) return false;
    const std::vector<Handle<GameObject>> placed = PlacedFirecrackers();
    const GameObject* spot = nullptr;
    for (size_t i : SpotOrder()) {
        const Handle<GameObject>& marker = waves->landPutFirecracker[i];
        if (marker && marker->parent() && SpotIsFree(*marker->parent(), placed)) {
            spot = marker->parent();
            break;
        }
    }
    saving_ = false;
    if (!spot) return false;
    const long long frame = w.time().frameCount();
    // A drag that placed nothing was refused (a lesson may hold a kind back): that kind rests.
    if (lastBuy_.kind != 0 && placed.size() <= lastBuy_.placedBefore)
        refusedUntil_[static_cast<size_t>(lastBuy_.kind)] = frame + kRefusedBuyFrames;
    lastBuy_ = {};
    std::vector<int> prices(kFirecrackerKinds + 1, 0), owned(kFirecrackerKinds + 1, 0);
    for (int kind = 1; kind <= kFirecrackerKinds; ++kind) {
        const FirecrackerKindData* data = tables->Kind(kind);
        const GameObject* button = w.Find("Button_BuyFireCreacker" + std::to_string(kind));
        // A locked buy button has no collider yet, so it cannot be dragged: it counts as unaffordable.
        const bool usable =
            button && button->GetComponent<Collider2D>() && frame >= refusedUntil_[static_cast<size_t>(kind)];
        prices[static_cast<size_t>(kind)] = data && usable ? data->price : kUnusablePrice;
    }
    for (const auto& fc : placed) ++owned[static_cast<size_t>(FirecrackerOf(fc)->indexFC)];
    // The slow firecracker deals no damage: it comes once a few others can use the time it buys,
    // and one is enough.
    if (owned[kSlowKind] >= 1 || placed.size() < kPlacedBeforeSlow) prices[kSlowKind] = kUnusablePrice;
    const int money = GameController::instance->GetMoney();
    // With a defence standing, money is saved for a damage kind not yet on the field.
    std::vector<int> damagePrices = prices;
    damagePrices[kSlowKind] = kUnusablePrice;
    saving_ = placed.size() >= kPlacedBeforeSaving && WorthSavingFor(damagePrices, owned, money);
    const int kind = saving_ ? 0 : ChooseKindToBuy(kBuyPreference, prices, owned, money);
    if (kind == 0) return false;
    const GameObject* button = w.Find("Button_BuyFireCreacker" + std::to_string(kind));
    constexpr int kDragFrames = 12;
    PlayScript(
        InputScript().Drag(frame + 1, ScreenOf(*button), ScreenOfField(w, spot->position()), kDragFrames));
    busyUntil_ = frame + kDragFrames + 4;
    lastBuy_ = {kind, placed.size()};
    return true;
}

bool AutoplayBot::UpgradeOne() {
    const std::vector<Handle<GameObject>> placed = PlacedFirecrackers();
    std::vector<PlacedFirecracker> plan;
    for (const auto& obj : placed) {
        const Firecracker& fc = *FirecrackerOf(obj);
        plan.push_back({fc.indexFC, fc.levelIndex, fc.moneyUpLevel, fc.isUpgrading || fc.isHellFiring});
    }
    const int i = ChooseUpgrade(plan, GameController::instance->GetMoney());
    if (i < 0) return false;
    StartMenuClick(*placed[static_cast<size_t>(i)], "ButtonUpgrade");
    return true;
}

bool AutoplayBot::FireHellfire() {
    for (const auto& obj : PlacedFirecrackers()) {
        const Firecracker& fc = *FirecrackerOf(obj);
        if (fc.hellFire >= 100 && !fc.isHellFiring && !fc.isUpgrading &&
            EnemiesInRange(fc) >= kHellfireEnemiesNear) {
            StartMenuClick(*obj, "ButtonHellFire");
            return true;
        }
    }
    return false;
}

bool AutoplayBot::SetTargetMode() {
    for (const auto& obj : seen_) {
        if (!FirecrackerOf(obj) || std::find(moded_.begin(), moded_.end(), obj) != moded_.end()) continue;
        moded_.push_back(obj);
        const std::string mode = TargetModeFor(FirecrackerOf(obj)->indexFC);
        if (FirecrackerOf(obj)->nameTargetOldRotate == mode) continue;
        StartMenuClick(*obj, TargetButtonFor(mode));
        return true;
    }
    return false;
}

bool AutoplayBot::CallWaveEarly() {
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const ButtonGame* buttons = ButtonGame::instance.Get();
    const GameObject* wave = buttons ? buttons->buttonWave.Get() : nullptr;
    if (!waves || !wave || !wave->activeInHierarchy()) return false;
    if (!idle && (waves->AliveEnemies() > 0 || waves->turnIndex > waves->numberTurnInMap)) return false;
    Tap(ScreenOf(*wave), kFramesBetweenActions);
    return true;
}

void AutoplayBot::StartMenuClick(GameObject& firecracker, const std::string& button) {
    click_ = {Handle<GameObject>(&firecracker), button,
              gameObject()->world()->time().frameCount() + kMenuClickPatience, true};
    Tap(ScreenOfField(*gameObject()->world(), firecracker.position()));
}

// The click lands once the tapped firecracker is selected and its menu rests where it shows;
// a firecracker sold or gone, or a menu that never comes, ends the attempt.
void AutoplayBot::RunMenuClick() {
    World& w = *gameObject()->world();
    const Firecracker* fc = FirecrackerOf(click_.firecracker);
    const MenuButtonParameter* menu = MenuButtonParameter::instance.Get();
    if (!fc || !menu || w.time().frameCount() > click_.giveUpFrame) {
        click_.active = false;
        return;
    }
    if (!fc->isChosen || menu->IsMenuMoving(fc->epsilon)) return;
    click_.active = false;
    if (const GameObject* button = w.Find(click_.button)) Tap(ScreenOf(*button), kFramesBetweenActions);
}

// The map was never played: the line says so, and why, instead of an outcome.
void AutoplayBot::ReportRefusal() {
    reported_ = true;
    const nlohmann::json line = {
        {"map", ReadSetting(keys::Map())},
        {"difficulty", LevelMapName(GameData::GetLevelMap())},
        {"play", CurrentPlay::xGcoin == 1 ? "ordinary" : "gift"},
        {"result", result_},
        {"problem", refusal_},
    };
    std::cout << line.dump() << std::endl;
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
}

void AutoplayBot::Report() {
    reported_ = true;
    GameController& gc = *GameController::instance;
    const GameTime& t = gameObject()->world()->time();
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const bool won = result_ == "win";
    nlohmann::json built = nlohmann::json::object();
    for (int kind = 1; kind <= kFirecrackerKinds; ++kind)
        built[FirecrackerKindKey(kind)] = builtByKind_[static_cast<size_t>(kind)];
    const auto* spender = gameObject()->GetComponent<AutoplaySpender>();
    const int spent = spender ? spender->gcoinSpent() : 0;
    nlohmann::json line = {
        {"map", gc.mapIndex},
        {"difficulty", LevelMapName(GameData::GetLevelMap())},
        {"play", CurrentPlay::xGcoin == 1 ? "ordinary" : "gift"},
        {"result", result_},
        {"stars", won ? StarsForHearts(gc.GetHeart(), gc.heartsAtStart) : 0},
        {"hearts", gc.GetHeart()},
        {"heartsStart", gc.heartsAtStart},
        {"startMoney", startMoney_},
        {"moneyTotal", gc.GetMoneyTotal()},
        {"gcoinAwarded", SaveItem::GetCoin() - gcoinAtStart_ + spent},
        {"gcoinSpent", spent},
        {"permanentUpgrades", spender ? nlohmann::json(spender->permanentUpgrades()) : nlohmann::json::object()},
        {"gcoinBalance", SaveItem::GetCoin()},
        {"mapMax", GameState::GetMapMax()},
        {"waves", gc.numberWaveInMap},
        {"enemiesReleased", waves ? waves->enemyTotal : 0},
        {"enemiesKilled", gc.numberEnemyKilled},
        {"firecrackersPlaced", seen_.size()},
        {"firecrackersBuilt", built},
        {"hellfires", hellfiresFired_},
        {"moneyLeft", gc.GetMoney()},
        {"frames", t.frameCount()},
        {"gameSeconds", t.time()},
    };
    std::cout << line.dump() << std::endl;
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
}

}  // namespace tf::app
