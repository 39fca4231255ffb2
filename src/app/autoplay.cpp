/*
 * Plays a level by itself with scripted taps and drags, and can end the run with one line of JSON
 * about the outcome. Update is the gate: it settles refusals, results and stalls first, then waits
 * out busyUntil_, and then either finishes a pending menu click or lets Act choose one new action.
 * Because actions go in as input, a call here cannot tell whether one worked. Later turns find out
 * by looking at the field, using what lastBuy_, click_, rebuild_ and the attempt records remember.
 * Frame numbers held in those records serve as deadlines and rest periods.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/autoplay_plan.h"
#include "app/autoplay_screen.h"
#include "app/autoplay_showcase.h"
#include "app/autoplay_spending.h"
#include "app/level_refusal.h"
#include "camera/zoom_camera.h"
#include "content/maps/map_field.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/beam_firecracker.h"
#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "firecrackers/level_figures.h"
#include "firecrackers/menu_button_parameter.h"
#include "items/item_button.h"
#include "items/item_events.h"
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

constexpr int kFramesBetweenActions = 20;
constexpr int kMenuClickPatience = 120;  // frames to wait for the menu to rest
constexpr int kDragFrames = 12;
// A firecracker nearer to a spot than this stands on it. RebuildSoldSpot uses the same distance to
// find a sold spot again from its position.
constexpr float kSpotTaken = 0.3f;
constexpr size_t kHellfireEnemiesNear = 2;  // enemies in range that make a hellfire worth it
// How long a kind, a spot or a firecracker is left alone after an attempt on it had no effect.
constexpr int kRefusedBuyFrames = 600;
// The fourth request in a row without an upgrade starting sends the firecracker to rest. The click
// of that fourth request is still made.
constexpr int kUpgradeTries = 3;
constexpr int kRebuildPatience = 600;  // frames a sold spot is kept for its new kind
constexpr size_t kRoadStride = 8;      // every 8th road sample, about 6 cm apart
// Most enemies walk at this speed; a slow's figure is the speed it takes away.
constexpr float kUsualEnemySpeed = 6;

// Null for a handle whose object is gone and for an object without the component. Callers that
// dereference the result directly take their handles from PlacedFirecrackers, which has already
// checked both.
Firecracker* FirecrackerOf(const Handle<GameObject>& obj) {
    return obj ? obj->GetComponent<Firecracker>() : nullptr;
}

bool SpotIsFree(const GameObject& spot, const std::vector<Handle<GameObject>>& placed) {
    return std::none_of(placed.begin(), placed.end(), [&](const Handle<GameObject>& fc) {
        return fc && Distance2D(fc->position(), spot.position()) < kSpotTaken;
    });
}

// The tunnel roofs the map shows.
std::vector<Box> Tunnels(World& w) {
    // Looks at direct children of the holder, and a map without the holder has no tunnels. The
    // world scale is taken as the full width and height and halved for the box: a roof scaled 3 by
    // 2 gives 1.5 and 1.
    std::vector<Box> out;
    const GameObject* holder = w.Find(kSubwaysName);
    if (!holder) return out;
    for (const auto& subway : holder->children()) {
        if (subway->name() != kSubwayName) continue;
        const Vec3 size = subway->lossyScale();
        out.push_back({subway->position().xy(), {size.x / 2, size.y / 2}});
    }
    return out;
}

// Enemies inside the firecracker's range, found as its own target search finds them.
size_t EnemiesInRange(const Firecracker& fc) {
    // Without a current physics world the count is 0, which keeps FireHellfire from choosing
    // anything.
    Physics* physics = Physics::Current();
    const float range = fc.sphereGunPerLevel[static_cast<size_t>(fc.levelIndex)];
    return physics
               ? physics->OverlapCircleAll(fc.gameObject()->position().xy(), range, fc.enemyLayerMask).size()
               : 0;
}

// Damage per second at each level, as the information board's figures and the kind's firing give it.
std::array<float, kPlanLevels> PowerOf(const FirecrackerKindData& data,
                                       const FirecrackerLevelFigures& figures) {
    // The first matching branch wins, so a kind with burst data uses the burst formula whatever
    // else it has. The slow kind yields a share of speed instead of damage per second: a figure of
    // 3 against the usual 6 gives 0.5. For lightning with 3 arcs the factor is 1 + 0.5 * 2 = 2,
    // twice a plain beam of the same damage.
    std::array<float, kPlanLevels> power{};
    for (size_t l = 0; l < power.size(); ++l) {
        const float damage = figures.damagePerLevel[l];
        if (data.burst)
            power[l] = BurstPower(damage, data.burst->numberCartridgeOfTurnEachLevel[l],
                                  data.burst->timeDelayTurnGunEachLevel[l],
                                  data.burst->timeDelayOneCartridgeInTurn[l]);
        else if (data.kind == kPlanSlowKind)
            power[l] = damage / kUsualEnemySpeed;
        else if (data.lightning)  // each arc strikes a neighbour with the full damage; count half of them
            power[l] = damage / kBeamTickSeconds *
                       (1 + 0.5f * static_cast<float>(data.lightning->numberCartridgeLightEachLevel[l] - 1));
        else
            power[l] = damage / kBeamTickSeconds;
    }
    return power;
}

}  // namespace

// Called every frame until a GameController exists, then does its work once. The coin and money
// figures taken here are the starting values that Report uses, so they must be read before play
// changes them.
void AutoplayBot::Hook() {
    GameController* gc = GameController::instance.Get();
    if (!gc || hooked_) return;
    hooked_ = true;
    gcoinAtStart_ = SaveItem::GetCoin();
    startMoney_ = gc->GetMoney();
    // The end sequence names the outcome; whatever the scene wired there still runs.
    auto previous = gc->seams.buttonWinPauseFail;
    // The callback is stored in the controller and may be called after the bot is gone, so it
    // holds a handle and checks it, not a bare pointer.
    Handle<AutoplayBot> self(this);
    gc->seams.buttonWinPauseFail = [previous, self](const std::string& type) {
        if (previous) previous(type);
        if (AutoplayBot* bot = self.Get()) bot->result_ = type == "Win" ? "win" : "loss";
    };
}

// The listener just stores the reason. Update turns it into a result, and a refusal that comes
// after a result has been set changes nothing.
void AutoplayBot::Awake() {
    listening_.subscription = trace::Listen([this](const trace::Event& e) {
        if (std::string why = RefusalOf(e); !why.empty()) refusal_ = std::move(why);
    });
}

void AutoplayBot::Update() {
    // Stands before the controller check, so that a refused map is reported even when no
    // GameController ever appears.
    if (!refusal_.empty() && result_.empty()) {
        result_ = "refused";
        if (reportAndQuit) ReportRefusal();
        return;
    }
    Hook();
    if (!GameController::instance) return;
    // Counts frames with a controller present, so callAfterFrames is measured from there and not
    // from the start of the program.
    ++framesSeen_;
    // A result ends all play. Quitting is only a request and further frames may still run, so
    // reported_ keeps the line from being printed twice.
    if (!result_.empty()) {
        if (!reported_ && reportAndQuit) Report();
        return;
    }
    if (WatchForStall()) {
        if (reportAndQuit) Report();
        return;
    }
    // Comes before the waiting checks below, so that firecrackers and hellfires are counted on
    // frames where the bot itself is holding still.
    CountWhatIsOnTheField();
    const long long frame = gameObject()->world()->time().frameCount();
    if (framesSeen_ < callAfterFrames || frame < busyUntil_ || GameController::isEndGame) return;
    if (const auto* spender = gameObject()->GetComponent<AutoplaySpender>(); spender && !spender->done())
        return;
    // A player waits for the opening zoom to settle before aiming at the field.
    if (const ZoomCamera* zoom = ZoomCamera::instance.Get(); zoom && zoom->IsStartZoomRunning()) return;
    // A menu click takes two taps, and the second must follow before any new decision, or another
    // action could change the selection in between.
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
        // Handles stay in seen_ after a sale, so its size is the number ever placed. A spot sold
        // and rebuilt counts as two.
        if (std::find(seen_.begin(), seen_.end(), obj) == seen_.end()) {
            seen_.push_back(obj);
            // Kinds are numbered from 1 and index the array directly, which leaves slot 0 unused.
            if (fc.indexFC >= 1 && fc.indexFC <= kFirecrackerKinds)
                ++builtByKind_[static_cast<size_t>(fc.indexFC)];
        }
        const auto burning = std::find(burning_.begin(), burning_.end(), obj);
        // burning_ remembers which ones were alight at the last look, so a hellfire that burns for
        // 200 frames adds one and not 200. Once it goes out the entry is dropped, and the next one
        // counts again.
        if (fc.isHellFiring && burning == burning_.end()) {
            burning_.push_back(obj);
            ++hellfiresFired_;
        } else if (!fc.isHellFiring && burning != burning_.end()) {
            burning_.erase(burning);
        }
    }
}

// An idle bot builds nothing: it retries the wave button until one tap has been made, then leaves
// the level to run.
void AutoplayBot::Act() {
    if (idle) {
        if (!waveTapped_) waveTapped_ = CallWaveEarly();
        return;
    }
    // Set before anything is tried, so a turn that finds nothing to do also waits 20 frames before
    // the next look.
    busyUntil_ = gameObject()->world()->time().frameCount() + kFramesBetweenActions;
    if (FollowLesson()) return;
    // The order is the priority, and the first step that returns true uses up the turn. Items wait
    // until no lessons are ahead; hellfires and target modes are held back while their own lesson
    // is being taught.
    if ((!LessonsAhead() && UseItem()) || CloseItemBar() || (!LessonTeaches(3) && FireHellfire()) ||
        (!LessonTeaches(5) && SetTargetMode()) || Spend())
        return;
    CallWaveEarly();
}

// Input starts on the next frame. The maximum keeps a short tap from cutting a longer wait already
// in force.
void AutoplayBot::Tap(Vec2 at, int frames) {
    const long long frame = gameObject()->world()->time().frameCount();
    PlayScript(InputScript().Tap(frame + 1, at));
    busyUntil_ = std::max(busyUntil_, frame + frames);
}

// Returns active children that carry a Firecracker, so FirecrackerOf is not null for these handles
// when the list is used at once.
std::vector<Handle<GameObject>> AutoplayBot::PlacedFirecrackers() const {
    std::vector<Handle<GameObject>> out;
    const ButtonGame* buttons = ButtonGame::instance.Get();
    const GameObject* parent = buttons ? buttons->GetParentFC() : nullptr;
    if (!parent) return out;
    for (const auto& child : parent->children())
        if (child->activeInHierarchy() && child->GetComponent<Firecracker>()) out.push_back(child.get());
    return out;
}

// Does its work once, and returns false until the waves, the road controller and the drawn paths
// all exist. Spend does nothing before that.
bool AutoplayBot::ReadMap() {
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const RoundController* roads = RoundController::instance.Get();
    if (mapRead_ || !waves || !roads || RoundController::drawPathScript_Lis.empty()) return mapRead_;
    mapRead_ = true;
    for (const Handle<GameObject>& marker : waves->landPutFirecracker)
        if (marker && marker->parent()) spots_.emplace_back(marker->parent());
    // Runs parallel to spots_, so it is sized after the spots are collected, and both are indexed
    // by the same spot number.
    spotRestsUntil_.assign(spots_.size(), 0);
    const std::vector<Box> tunnels = Tunnels(*gameObject()->world());
    // Each road is followed by its random copies in one flat list. With 20 copies a road takes 21
    // places, so the drawn roads of a three-road map are at 0, 21 and 42.
    const int variants = roads->numberRoadRandom + 1;
    for (size_t r = 0; r < roads->roadParent_Lis.size(); ++r) {
        const int first = static_cast<int>(r) * variants;  // the road as drawn
        const RoadPoints points = RoundController::GetPointOnRoad(first);
        // The bounds are exclusive and compared with the index counted from 1: the road at 21 is a
        // sea road if the minimum is below 22 and the maximum above it.
        const bool sea = roads->roadSeaIndexMin < first + 1 && first + 1 < roads->roadSeaIndexMax;
        roads_.push_back({OpenSamples(*points, tunnels, kRoadStride), sea});
    }
    return true;
}

// Finds the record or adds an empty one, so a firecracker met for the first time has no tries and
// no rest.
AutoplayBot::Attempts& AutoplayBot::AttemptsOf(const Handle<GameObject>& firecracker) {
    for (Attempts& a : attempts_)
        if (a.firecracker == firecracker) return a;
    return attempts_.emplace_back(Attempts{firecracker});
}

void AutoplayBot::RestFirecracker(const Handle<GameObject>& firecracker) {
    Attempts& a = AttemptsOf(firecracker);
    a.restsUntil = gameObject()->world()->time().frameCount() + kRefusedBuyFrames;
    // Starting again from zero gives it a full set of tries once the rest is over.
    a.upgradeTries = 0;
}

// Judges the last buy by the number on the field. If 4 stood there before the drag and 4 stand
// there now, it failed; 5 means it landed. A failure does not show whether the kind or the spot
// was to blame, so both rest.
void AutoplayBot::NoteRefusedBuy(size_t placedNow, long long frame) {
    if (lastBuy_.kind != 0 && placedNow <= lastBuy_.placedBefore) {
        kindRestsUntil_[static_cast<size_t>(lastBuy_.kind)] = frame + kRefusedBuyFrames;
        if (lastBuy_.spot < spotRestsUntil_.size())
            spotRestsUntil_[lastBuy_.spot] = frame + kRefusedBuyFrames;
    }
    // Cleared either way, so that one buy is judged once.
    lastBuy_ = {};
}

// Makes at most one move per call. True means the turn is used; false lets Act go on to call the
// next wave. The previous buy has to be judged before a new one overwrites lastBuy_.
bool AutoplayBot::Spend() {
    World& w = *gameObject()->world();
    const FirecrackerTables* tables = GameFirecrackerTables();
    if (!tables || !ReadMap()) return false;
    const long long frame = w.time().frameCount();
    const std::vector<Handle<GameObject>> placed = PlacedFirecrackers();
    NoteRefusedBuy(placed.size(), frame);
    // While a sold spot waits for its new kind nothing else is bought, so the sale's money stays
    // available for it.
    if (rebuild_.kind != 0) return RebuildSoldSpot(placed);

    Field field;
    field.roads = roads_;
    for (size_t i = 0; i < spots_.size(); ++i) {
        // A spot that no longer exists keeps its place with a position far off the map. Leaving it
        // out would shift the indices, and the spot number in the decision is used directly on
        // spots_.
        field.spots.push_back(spots_[i] ? spots_[i]->position() : Vec3{1e6f, 1e6f, 0});
        field.spotFree.push_back(spots_[i] && frame >= spotRestsUntil_[i] && SpotIsFree(*spots_[i], placed));
    }
    for (const auto& obj : placed) {
        // Entries are added in the order of placed, because the decision names a firecracker by
        // that index. One seen upgrading proves that the clicks get through, so its tries start
        // over.
        const Firecracker& fc = *FirecrackerOf(obj);
        Attempts& tried = AttemptsOf(obj);
        if (fc.isUpgrading) tried.upgradeTries = 0;
        const bool resting = frame < tried.restsUntil;
        field.placed.push_back(
            {fc.indexFC, fc.levelIndex, obj->position(), fc.isUpgrading || fc.isHellFiring || resting});
    }
    Kinds kinds;
    for (int kind = 1; kind <= kPlanKinds; ++kind) {
        const FirecrackerKindData& data = *tables->Kind(kind);
        // The planner's array counts from 0 and the rest times from 1: kind 3 is at kinds[2] but
        // at kindRestsUntil_[3].
        KindFigures& k = kinds[static_cast<size_t>(kind - 1)];
        const GameObject* button = w.Find("Button_BuyFireCreacker" + std::to_string(kind));
        // A locked buy button has no collider yet, so it cannot be dragged.
        k.usable = button && button->GetComponent<Collider2D>() &&
                   frame >= kindRestsUntil_[static_cast<size_t>(kind)];
        k.cost = data.moneyUpEachLevel;
        k.refund = data.priceSellEachLevel;
        const FirecrackerLevelFigures figures = LevelFiguresFC(kind);
        for (size_t l = 0; l < kPlanLevels; ++l) k.range[l] = figures.sphereGunPerLevel[l];
        k.power = PowerOf(data, figures);
    }
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const bool clear = waves && waves->AliveEnemies() == 0;  // a sale waits for a clear field
    field.heartsLost = GameController::instance->heartsAtStart - GameController::instance->GetHeart();
    const int money = GameController::instance->GetMoney();
    const Decision d =
        showEveryKind ? ShowcaseDecide(field, kinds, money) : Decide(field, kinds, money, clear);
    switch (d.move) {
        case Move::Buy:
            Buy(d.kind, *spots_[d.spot], placed.size());
            // Buy writes a spot of 0 into lastBuy_, so the real one is filled in after the call.
            lastBuy_.spot = d.spot;
            return true;
        case Move::Upgrade:
            // An upgrade asked for again and again without effect: the firecracker cannot be
            // reached (something on screen covers it), so it rests.
            if (++AttemptsOf(placed[d.firecracker]).upgradeTries > kUpgradeTries)
                RestFirecracker(placed[d.firecracker]);
            StartMenuClick(*placed[d.firecracker], "ButtonUpgrade");
            return true;
        case Move::Sell:
            // The position is copied now because the firecracker will be gone when the spot is
            // rebuilt, and RebuildSoldSpot finds the spot by it.
            rebuild_ = {d.kind, placed[d.firecracker]->position(), frame + kRebuildPatience};
            StartMenuClick(*placed[d.firecracker], "ButtonSell");
            return true;
        case Move::Wait:
            break;
    }
    return false;
}

// The spot sold for a stronger kind gets it as soon as the sale has paid out.
bool AutoplayBot::RebuildSoldSpot(const std::vector<Handle<GameObject>>& placed) {
    World& w = *gameObject()->world();
    const FirecrackerTables* tables = GameFirecrackerTables();
    // Past the deadline the plan is dropped, and the next turn decides afresh. This also covers a
    // sale whose click never took effect, since that spot would otherwise stay occupied and block
    // spending.
    if (w.time().frameCount() > rebuild_.giveUpFrame) {
        rebuild_ = {};
        return false;
    }
    for (size_t i = 0; i < spots_.size(); ++i) {
        const GameObject* spot = spots_[i].Get();
        if (!spot || Distance2D(spot->position(), rebuild_.at) >= kSpotTaken) continue;
        if (!SpotIsFree(*spot, placed)) return true;  // the sale has not gone through yet
        // Returning true while the money is short keeps Act from calling a wave over the gap in
        // the defence.
        if (GameController::instance->GetMoney() < tables->Kind(rebuild_.kind)->price) return true;
        Buy(rebuild_.kind, *spot, placed.size());
        lastBuy_.spot = i;
        rebuild_ = {};
        return true;
    }
    // No known spot lies at that position any more, so there is nothing to wait for.
    rebuild_ = {};
    return false;
}

void AutoplayBot::Buy(int kind, const GameObject& spot, size_t placedBefore) {
    World& w = *gameObject()->world();
    const GameObject* button = w.Find("Button_BuyFireCreacker" + std::to_string(kind));
    // Nothing is dragged and lastBuy_ stays clear, so the next turn does not take this for a
    // refused buy.
    if (!button) return;
    const long long frame = w.time().frameCount();
    PlayScript(
        InputScript().Drag(frame + 1, ScreenOf(*button), ScreenOfField(w, spot.position()), kDragFrames));
    // The drag starts one frame from now and takes 12, so waiting 16 leaves a few frames for the
    // firecracker to appear before NoteRefusedBuy counts. This replaces the 20 frames set by Act.
    busyUntil_ = frame + kDragFrames + 4;
    lastBuy_ = {kind, 0, placedBefore};
}

bool AutoplayBot::FireHellfire() {
    for (const auto& obj : PlacedFirecrackers()) {
        const Firecracker& fc = *FirecrackerOf(obj);
        // Takes the first fully charged firecracker with at least two enemies in range. One that
        // is already burning or is upgrading is passed over.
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
        // Marked before the click, so each firecracker gets one attempt whether or not the menu
        // answers. One already in the wanted mode is marked too, and the search goes on without
        // using the turn.
        moded_.push_back(obj);
        const std::string mode = TargetModeFor(FirecrackerOf(obj)->indexFC);
        if (FirecrackerOf(obj)->nameTargetOldRotate == mode) continue;
        StartMenuClick(*obj, TargetButtonFor(mode));
        return true;
    }
    return false;
}

// Early waves only over a clear field with nothing left to spend on and no upgrade under way.
// A tap on a spot that held a firecracker just sold meets only empty field, which slides the
// item bar in. Open, the bar hides the spots beneath it and a tap there reaches an item (or the
// shop, which pauses the game), so the bot closes it first with a tap on its handle, once it rests.
bool AutoplayBot::CloseItemBar() {
    const ItemButton* handle = ItemButton::bar.Get();
    const GameObject* bar = handle ? handle->obj_ParentItem.Get() : nullptr;
    const GameObject* open = handle ? handle->tra_PosEnableItem.Get() : nullptr;
    const GameObject* closed = handle ? handle->tra_PosOffItem.Get() : nullptr;
    if (!bar || !open || !closed || Distance2D(bar->position(), closed->position()) < ItemButton::kAtPlace)
        return false;
    // Away from both resting places the bar is still sliding. No tap is made then, but the turn
    // counts as used, so no other action is aimed at a field the bar may cover.
    if (Distance2D(bar->position(), open->position()) < ItemButton::kAtPlace)
        Tap(ScreenOf(*handle->gameObject()), kFramesBetweenActions);
    return true;
}

bool AutoplayBot::CallWaveEarly() {
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const ButtonGame* buttons = ButtonGame::instance.Get();
    const GameObject* wave = buttons ? buttons->buttonWave.Get() : nullptr;
    if (!waves || !wave || !wave->activeInHierarchy()) return false;
    // An idle bot skips these conditions and taps as soon as the wave button shows.
    if (!idle) {
        if (waves->AliveEnemies() > 0 || waves->turnIndex > waves->numberTurnInMap) return false;
        for (const auto& obj : PlacedFirecrackers())
            if (FirecrackerOf(obj)->isUpgrading) return false;
    }
    Tap(ScreenOf(*wave), kFramesBetweenActions);
    return true;
}

// First half of a menu click: it selects the firecracker, and RunMenuClick presses the button. The
// tap holds the bot for 20 frames, so about 100 of the 120 frames of patience are left when the
// menu is first checked.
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
        // A firecracker that still stands but whose menu never settled rests, and Spend then
        // passes it to the planner as busy. One that is gone needs no record.
        if (fc) RestFirecracker(click_.firecracker);
        return;
    }
    // The button's screen position is read at the moment of the tap, so a menu still in motion
    // would have moved away before the tap lands.
    if (!fc->isChosen || menu->IsMenuMoving(fc->epsilon)) return;
    click_.active = false;
    if (const GameObject* button = w.Find(click_.button)) Tap(ScreenOf(*button), kFramesBetweenActions);
}

// The map was never played: the line says so, and why, instead of an outcome.
void AutoplayBot::ReportRefusal() {
    reported_ = true;
    // The map comes from the settings and not from a GameController, which may not exist when a
    // level is refused.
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

// Needs a live GameController; Update checks for one before either call.
void AutoplayBot::Report() {
    reported_ = true;
    GameController& gc = *GameController::instance;
    const GameTime& t = gameObject()->world()->time();
    const EnemyMoveController* waves = EnemyMoveController::instance.Get();
    const bool won = result_ == "win";
    // Kinds that were never built are listed with 0, so the line has the same keys in every run.
    nlohmann::json built = nlohmann::json::object();
    for (int kind = 1; kind <= kFirecrackerKinds; ++kind)
        built[FirecrackerKindKey(kind)] = builtByKind_[static_cast<size_t>(kind)];
    const auto* spender = gameObject()->GetComponent<AutoplaySpender>();
    // Spending lowers the balance, so it is added back to get the award. With 100 at the start, 30
    // spent and 120 now, 120 - 100 + 30 gives 50 awarded.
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
        {"permanentUpgrades",
         spender ? nlohmann::json(spender->permanentUpgrades()) : nlohmann::json::object()},
        {"gcoinBalance", SaveItem::GetCoin()},
        {"mapMax", GameState::GetMapMax()},
        {"waves", gc.numberWaveInMap},
        {"enemiesReleased", waves ? waves->enemyTotal : 0},
        {"enemiesKilled", gc.numberEnemyKilled},
        {"firecrackersPlaced", seen_.size()},
        {"firecrackersBuilt", built},
        {"hellfires", hellfiresFired_},
        {"moneyLeft", gc.GetMoney()},
        {"itemsUsed", items::UsedCounts()},
        {"frames", t.frameCount()},
        {"gameSeconds", t.time()},
    };
    // Present for a stalled run alone, so readers of the line must not expect the key elsewhere.
    if (result_ == "stalled") line["pausedBy"] = heldBy_;
    std::cout << line.dump() << std::endl;
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
}

}  // namespace tf::app
