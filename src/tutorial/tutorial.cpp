/*
 * Teaches map 1 by laying a hand over the thing to tap or drag, holding the game while it points.
 * Awake fills TutorialState with callbacks; steps reported through them reach ClickIndex, which
 * begins and ends lessons and moves the hand. The item and air strike lessons wait on repeating
 * checks for suitable enemies, and each check cancels itself once its lesson can start. The hand
 * follows an object, a field point or a running drag, and a drag takes precedence. handStep_ holds
 * one delayed move and drag_ one drag, so the old one is stopped before a new one starts.
 */
#include "tutorial/tutorial.h"

#include <algorithm>
#include <array>

#include "enemies/enemy.h"
#include "firecrackers/firecracker.h"
#include "items/item_button.h"
#include "items/item_charges.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/pause_owner.h"
#include "level/tutorial_state.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/animator.h"
#include "progress/settings_access.h"
#include "tutorial/hand_screen.h"
#include "tutorial/names_of.h"

namespace tf {

namespace {

using T = TypeTutorial;
using S = TutorialState;

// In the order of TypeTutorial, since ValueOfName turns a name's place in this list into the
// value.
constexpr std::array<const char*, 11> kTypeNames = {
    "ChoseFirecracker", "Update",      "Updated",       "Hellfire",     "Hellfired",   "Chosetarget",
    "Chosetargeted",    "ChoseOnItem", "ChoseOnItemed", "ChoseItem1ed", "ChoseItem2ed"};

// Minimum health of the enemies near the base that calls for another firecracker, by the number
// already placed (0..4); from five on the prompt never comes.
constexpr std::array<int, 5> kHellMinByPlaced = {0, 10, 68, 258, 300};

constexpr float kAddCheckStart = 9, kAddCheckPeriod = 1;
constexpr float kAddCheckRadius = 2;
constexpr int kAddCheckMoney = 120, kAddCheckEnemies = 3;
constexpr float kItemCheckStart = 1, kItemCheckPeriod = 0.3f;
constexpr float kFlyCheckStart = 1, kFlyCheckPeriod = 0.5f;
constexpr float kHandWait = 0.4f, kTargetHandWait = 0.46f, kItemHandWait = 0.68f, kNextItemLesson = 2.68f;
constexpr float kDragPause = 0.99f;  // real seconds the hand rests before and after each drag
constexpr float kFlyHandScale = 0.368f;

// Used both to hold the game and to let it go, so callers look at the time scale first and call
// this only when the state has to change.
void PauseTutorial() {
    if (ButtonGame* buttons = ButtonGame::instance.Get()) buttons->PauseGame(Tutorial::pauseTutorial);
}

void SetMove(const Handle<GameObject>& hand, bool on) {
    if (GameObject* o = hand.Get())
        if (auto* animator = o->GetComponent<Animator>()) animator->SetBool("isMove", on);
}

}  // namespace

bool ParseTypeTutorial(const std::string& name, TypeTutorial& type) {
    return ValueOfName(kTypeNames, name, type);
}

void Tutorial::Awake() {
    ClaimInstance(instance, this);
    BindMethod("CheckEnemyToAddFireCracker", &Tutorial::CheckEnemyToAddFireCracker);
    BindMethod("CheckEnemyForItem", &Tutorial::CheckEnemyForItem);
    BindMethod("CheckEnemyForFly", &Tutorial::CheckEnemyForFly);
    BindMethod("TutorialItem", &Tutorial::TutorialItem);
    S::Reset();
    Firecracker::numberFirecrackerCurrent = 0;
    i = 0;
    OnItemIndex = 0;
    isClickItemed1 = false;
    if (GameObject* hand = obj_Hand.Get()) hand->SetActive(false);
    if (ReadSetting(keys::Map()) != 1) {
        // The flags stay readable at their initial values; nothing here runs.
        SetEnabled(false);
        return;
    }
    S::isRunning = true;
    // If another object holds instance, self stays empty and the callbacks do nothing. They
    // capture a handle and look it up on each call, so a tutorial that is gone is skipped.
    Handle<Tutorial> self = instance.Get() == this ? instance : Handle<Tutorial>();
    S::clickIndex = [self](const std::string& step) {
        TypeTutorial type;
        // type is read only after the parse succeeded; an unknown name leaves it unset and is
        // ignored.
        if (Tutorial* t = self.Get(); t && ParseTypeTutorial(step, type)) t->ClickIndex(type);
    };
    S::choseFirecracker = [self](Vec3 at) {
        if (Tutorial* t = self.Get()) t->ClickIndex(T::ChoseFirecracker, at);
    };
    S::resetFix = [self] {
        if (Tutorial* t = self.Get()) t->ResetFix();
    };
    S::tutorialItem = [self] {
        if (Tutorial* t = self.Get()) t->TutorialItem();
    };
    S::addFireCrackerNotFix = [self] {
        if (Tutorial* t = self.Get()) t->AddFireCrackerNotFix();
    };
    S::offHandFly = [self] {
        if (Tutorial* t = self.Get()) t->OffHandFly();
    };
    S::handPosition = [self](Vec3& at) {
        const Tutorial* t = self.Get();
        if (!t || !t->followsField_) return false;
        at = t->fieldPoint_;
        return true;
    };
    InvokeRepeating("CheckEnemyToAddFireCracker", kAddCheckStart, kAddCheckPeriod);
}

void Tutorial::Update() {
    // DragLoop places the hand itself while it runs. Otherwise the place is worked out again each
    // frame, as the target or a camera may have moved.
    if (drag_.running()) return;
    if (const GameObject* target = following_.Get())
        PlaceHandOver(*target);
    else if (followsField_)
        PlaceHandAtScreen(hand_screen::FieldToScreen(fieldPoint_));
}

// --- Lessons in the trace.

void Tutorial::BeginLesson(const char* name) {
    // A lesson begun twice in a row is traced once. Beginning another one replaces the name
    // without a lessonEnd for the old.
    if (lesson_ == name) return;
    lesson_ = name;
    log::Info(std::string("Tutorial: lesson ") + name);
    TF_TRACE("lessonStart", {"lesson", name});
}

void Tutorial::EndLesson(const char* name) {
    if (lesson_ != name) return;
    lesson_.clear();
    TF_TRACE("lessonEnd", {"lesson", name});
}

// --- The hand.

void Tutorial::HoldGame() {
    // Pointing from one button to the next calls this with the game already held; without the test
    // the second call would let it run.
    if (IsRunning(gameObject()->world()->time().timeScale())) PauseTutorial();
}

void Tutorial::OnHand(Vec3 worldPosition) {
    HoldGame();
    S::isTutorial = true;
    S::isFireCrackerNormal = true;
    following_ = nullptr;
    fieldPoint_ = worldPosition;
    followsField_ = true;
    if (GameObject* hand = obj_Hand.Get()) {
        hand->SetLocalScale({1, 1, 1});
        hand->SetActive(true);
    }
    PlaceHandAtScreen(hand_screen::FieldToScreen(worldPosition));
}

void Tutorial::OnHandAt(const Handle<GameObject>& target) {
    HoldGame();
    S::isTutorial = true;
    S::isFireCrackerNormal = true;
    following_ = target;
    followsField_ = false;
    if (GameObject* hand = obj_Hand.Get()) {
        hand->SetLocalScale({1, 1, 1});
        hand->SetActive(true);
    }
    if (const GameObject* o = target.Get()) PlaceHandOver(*o);
}

// Lets the game run, clears the flags and hides the hand. handStep_ is left alone because
// ShowAfter runs as handStep_ and calls this on its way; callers that want a waiting move dropped
// stop it themselves.
void Tutorial::OffHand() {
    if (!IsRunning(gameObject()->world()->time().timeScale())) PauseTutorial();
    S::isTutorialHellFireTarget = false;
    S::isTutorial = false;
    StopDrag();
    following_ = nullptr;
    followsField_ = false;
    if (GameObject* hand = obj_Hand.Get()) hand->SetActive(false);
    SetMove(obj_Hand, false);
}

void Tutorial::PlaceHandOver(const GameObject& target) {
    PlaceHandAtScreen(hand_screen::ScreenOf(target));
}

void Tutorial::PlaceHandAtScreen(Vec2 screen) {
    if (GameObject* hand = obj_Hand.Get())
        hand->SetPosition(hand_screen::HandWorld(cameraHand.Get(), *hand, screen));
}

Task Tutorial::ShowAfter(float realSeconds, Handle<GameObject> target, bool hellfireOrTarget) {
    // Real seconds, since the game may be held and its own clock standing still.
    co_await WaitRealSeconds(realSeconds);
    if (hellfireOrTarget) {
        // OffHand clears isTutorialHellFireTarget, so the flag is set after it. It also lets the
        // game run, and OnHandAt below holds it again.
        OffHand();
        S::isTutorialHellFireTarget = true;
    }
    OnHandAt(target);
}

// Describes what the hand is asking for, or an empty gesture while it is hidden or between two
// places. The drag is tested first because following_ can still name the drag's start while
// DragLoop runs.
Tutorial::Gesture Tutorial::Shows() const {
    const GameObject* hand = obj_Hand.Get();
    if (!hand || !hand->activeInHierarchy()) return {};
    if (drag_.running()) {
        const GameObject* from = dragFrom_.Get();
        const GameObject* to = dragTo_.Get();
        if (!from || !to) return {};  // about to move
        return {Gesture::Kind::Drag, hand_screen::ScreenOf(*from), hand_screen::ScreenOf(*to)};
    }
    if (handStep_.running()) return {};  // about to point elsewhere
    if (const GameObject* target = following_.Get()) {
        const Vec2 at = hand_screen::ScreenOf(*target);
        return {Gesture::Kind::Tap, at, at};
    }
    if (followsField_) {
        const Vec2 at = hand_screen::FieldToScreen(fieldPoint_);
        return {Gesture::Kind::Tap, at, at};
    }
    return {};
}

// --- Reports.

void Tutorial::ClickIndex(TypeTutorial type, Vec3 position) {
    if (type != T::ChoseFirecracker) return;
    // minigunClickIndex only picks the lesson's name; with 2 or another unlisted value the hand
    // still moves to the position.
    switch (S::minigunClickIndex) {
        case 0:
            BeginLesson("tapMinigun");
            break;
        case 1:
            BeginLesson("hellfire");
            break;
        case 3:
            BeginLesson("targetWeakest");
            break;
        default:
            break;
    }
    OnHand(position);
}

void Tutorial::ClickIndex(TypeTutorial type) {
    if (S::isTutorialFinish || type == T::ChoseFirecracker) return;
    switch (type) {
        case T::Update:
            EndLesson("tapMinigun");
            BeginLesson("upgrade");
            S::isTutorial = true;
            handStep_.Stop();
            handStep_ = StartCoroutine(ShowAfter(kHandWait, tra_PosUpdate, false));
            break;
        case T::Hellfire:
            handStep_.Stop();
            handStep_ = StartCoroutine(ShowAfter(kHandWait, tra_PosHellfire, true));
            break;
        case T::Chosetarget:
            handStep_.Stop();
            handStep_ = StartCoroutine(ShowAfter(kTargetHandWait, tra_TargetWeakest, true));
            break;
        case T::ChoseOnItem:
            ItemLessonStart();
            break;
        case T::ChoseOnItemed:
            handStep_.Stop();
            handStep_ = StartCoroutine(ContinueAfter(kItemHandWait));
            break;
        case T::ChoseItem1ed:
            OffHand();
            S::choseItemIndex = S::stepItem + 1;
            EndLesson("dropMine");
            // ItemLessonContinue set OnItemIndex to 1 when the mine drag began, so the checks
            // started here look for the bomb lesson's enemies.
            Invoke("TutorialItem", kNextItemLesson);
            break;
        case T::ChoseItem2ed:
            OffHand();
            S::isTutorialFinish = true;
            S::isRunning = false;
            S::choseItemIndex = S::stepItem + 1;
            S::itemClick = 0;
            EndLesson("dropBomb");
            TutorialFly();
            break;
        case T::Updated:
            // A report within the 0.4 second wait would otherwise be followed by the hand coming
            // back.
            handStep_.Stop();
            OffHand();
            EndLesson("upgrade");
            break;
        case T::Hellfired:
            handStep_.Stop();
            OffHand();
            EndLesson("hellfire");
            break;
        case T::Chosetargeted:
            handStep_.Stop();
            OffHand();
            EndLesson("targetWeakest");
            break;
        case T::ChoseFirecracker:
            break;
    }
}

// --- Item lessons.

void Tutorial::TutorialItem() {
    log::Info("Tutorial: the item lessons wait for enemies at their check points");
    InvokeRepeating("CheckEnemyForItem", kItemCheckStart, kItemCheckPeriod);
}

// Healths of the living enemies in the circle, one entry for each collider found. Without physics
// the list is empty, which callers take as nobody near.
std::vector<float> Tutorial::HealthNear(Vec3 at, float radius) const {
    std::vector<float> health;
    Physics* physics = Physics::Current();
    if (!physics) return health;
    for (Collider2D* c : physics->OverlapCircleAll(at.xy(), radius, layerMaskEnemy)) {
        const GameObject* o = c->attachedObject();
        const Enemy* e = o ? o->GetComponent<Enemy>() : nullptr;
        if (e && e->heart > 0) health.push_back(e->heart);
    }
    return health;
}

// Waits for enemies that suit the next item lesson. For the first, each call looks at one check
// point in turn: with 3 points the calls take 0, 1 and 2, and the fourth only sets i back to 0.
// For the second only point 0 is watched, and enough of the enemies must also be above
// kBombHealth.
void Tutorial::CheckEnemyForItem() {
    Vec3 at;
    if (OnItemIndex == 0) {
        if (static_cast<size_t>(i) >= lis_TraCheckEnemy.size()) {
            i = 0;
            return;
        }
        const GameObject* point = lis_TraCheckEnemy[static_cast<size_t>(i)].Get();
        ++i;
        if (!point) return;
        at = point->position();
    } else {
        i = 0;
        const GameObject* point = lis_TraCheckEnemy.empty() ? nullptr : lis_TraCheckEnemy[0].Get();
        if (!point) return;
        at = point->position();
    }
    const std::vector<float> health = HealthNear(at, radiusCheckEnemy);
    if (static_cast<int>(health.size()) < lesson_needs::kItemEnemies) return;
    if (OnItemIndex > 0 && std::count_if(health.begin(), health.end(), [](float h) {
                               return h > lesson_needs::kBombHealth;
                           }) < lesson_needs::kItemEnemies)
        return;
    // Opens the second branch of ItemLessonContinue, which does nothing before the bomb's enemies
    // have come.
    if (OnItemIndex > 0) isClickItemed1 = true;
    if (!S::isTutorialFinish) ItemLessonStart();
    CancelInvoke("CheckEnemyForItem");
}

void Tutorial::ItemLessonStart() {
    S::choseItemIndex = S::stepItem + 1;
    log::Info("OnChoseItem");
    BeginLesson(OnItemIndex == 0 ? "openItemBar" : "dropBomb");
    StopDrag();
    if (GameObject* handle = tra_ChoseOnItem.Get())
        if (auto* bar = handle->GetComponent<ItemButton>()) bar->OffItem();
    OnHandAt(tra_ChoseOnItem);
}

Task Tutorial::ContinueAfter(float realSeconds) {
    co_await WaitRealSeconds(realSeconds);
    ItemLessonContinue();
}

void Tutorial::ItemLessonContinue() {
    // i is one past the check point that matched in the first lesson and 0 in the second. A match
    // at point 0 thus drags to entry 1 and the bomb to entry 0; an i beyond the list takes the
    // last entry.
    const size_t target =
        std::min(static_cast<size_t>(i), lis_TraMoveHand.empty() ? 0 : lis_TraMoveHand.size() - 1);
    const Handle<GameObject> dropAt =
        lis_TraMoveHand.empty() ? Handle<GameObject>() : lis_TraMoveHand[target];
    if (OnItemIndex == 0) {
        EndLesson("openItemBar");
        BeginLesson("dropMine");
        S::choseItemIndex = S::stepItem - 1;
        OnHandAt(tra_Item1);
        StopDrag();
        drag_ = StartCoroutine(DragLoop(tra_Item1, dropAt, 1));
        OnItemIndex = 1;
    } else if (isClickItemed1) {
        StopDrag();
        // self and to are parameters because a coroutine copies its parameters into its own frame,
        // whereas captures would live in this temporary lambda and be gone after the first wait.
        drag_ = StartCoroutine([](Tutorial* self, Handle<GameObject> to) -> Task {
            co_await WaitRealSeconds(kItemHandWait);
            co_await self->DragLoop(self->tra_Item2, to, 2);
        }(this, dropAt));
    }
}

// The hand shows a drag again and again from `from` to `to`, in real time, until it is stopped.
Task Tutorial::DragLoop(Handle<GameObject> from, Handle<GameObject> to, int item) {
    dragFrom_ = from;
    dragTo_ = to;
    for (;;) {
        if (item > 0) S::itemClick = item;
        GameObject* hand = obj_Hand.Get();
        const GameObject* start = from.Get();
        const GameObject* end = to.Get();
        if (!hand || !start || !end) co_return;
        hand->SetActive(true);
        // Item 0 is the air strike, with its hand at 0.368 / 0.5 = 0.736 of full size.
        if (item == 0) hand->SetLocalScale({kFlyHandScale / 0.5f, kFlyHandScale / 0.5f, 1});
        SetMove(obj_Hand, false);
        const Vec2 a = hand_screen::ScreenOf(*start), b = hand_screen::ScreenOf(*end);
        PlaceHandAtScreen(a);
        co_await WaitRealSeconds(kDragPause);
        SetMove(obj_Hand, true);
        // At least 1, so two ends in the same place do not divide by zero.
        const float length = std::max(1.0f, Distance(a, b));
        // A speed of 6 gives 10 pixels a frame, so 300 pixels take 30 frames. The floor of 1 makes
        // sure the loop gets to its end when the speed is 0.
        const float step = std::max(1.0f, speedMoveHand * 100 / 60);  // design pixels a frame
        for (float done = 0; done < length; done += step) {
            PlaceHandAtScreen(a + (b - a) * (done / length));
            co_await NextFrame();
        }
        PlaceHandAtScreen(b);
        co_await WaitRealSeconds(kDragPause);
    }
}

void Tutorial::StopDrag() {
    drag_.Stop();
    // Shows gives nothing for a drag without ends, so the wait before the next DragLoop isn't
    // reported as the old drag.
    dragFrom_ = nullptr;
    dragTo_ = nullptr;
}

// --- Air strike.

void Tutorial::TutorialFly() {
    InvokeRepeating("CheckEnemyForFly", kFlyCheckStart, kFlyCheckPeriod);
}

// Starts the air strike lesson once the charge is at 100 and an enemy above kAirStrikeHealth is
// near the check point numbered ifly. Until then it returns and is tried again every half second.
void Tutorial::CheckEnemyForFly() {
    const ItemCharges* charges = ItemCharges::instance.Get();
    if (!charges || charges->percentageFireFight < 100) return;
    if (static_cast<size_t>(ifly) >= lis_TraCheckEnemy.size()) return;
    const GameObject* point = lis_TraCheckEnemy[static_cast<size_t>(ifly)].Get();
    if (!point) return;
    const std::vector<float> health = HealthNear(point->position(), radiusCheckEnemy);
    if (std::none_of(health.begin(), health.end(),
                     [](float h) { return h > lesson_needs::kAirStrikeHealth; }))
        return;
    BeginLesson("airStrike");
    OnHandAt(tra_Fly);
    S::isTutoFly = true;
    StopDrag();
    drag_ = StartCoroutine(DragLoop(tra_Fly, tra_FlyMove, 0));
    CancelInvoke("CheckEnemyForFly");
}

void Tutorial::OffHandFly() {
    OffHand();
    S::isTutoFly = false;
    taughtAll_ = true;
    EndLesson("airStrike");
}

// --- The add-firecracker prompt.

int Tutorial::GetHellMin() const {
    const int placed = Firecracker::numberFirecrackerCurrent;
    if (placed < 0 || placed >= static_cast<int>(kHellMinByPlaced.size())) return hellNull;
    return kHellMinByPlaced[static_cast<size_t>(placed)];
}

// Needs 3 enemies within 2 units of this object, each strictly above hellMin: with 68, healths 68,
// 90 and 95 fail, while 69, 90 and 95 pass.
bool Tutorial::IsTargetWithHeltMin(int hellMin) const {
    const std::vector<float> health = HealthNear(gameObject()->position(), kAddCheckRadius);
    if (static_cast<int>(health.size()) < kAddCheckEnemies) return false;
    return std::count_if(health.begin(), health.end(), [hellMin](float h) { return h > hellMin; }) >=
           kAddCheckEnemies;
}

void Tutorial::CheckEnemyToAddFireCracker() {
    // Past either limit the repeating check is cancelled for good, unlike the tests below, which
    // only skip this one call.
    if (S::minigunClickIndex > 2 || Firecracker::numberFirecrackerCurrent > 2) {
        CancelInvoke("CheckEnemyToAddFireCracker");
        return;
    }
    const GameController* level = GameController::instance.Get();
    if (!level || level->GetMoney() < kAddCheckMoney) return;
    const int hellMin = GetHellMin();
    if (hellMin == hellNull || S::minigunClickIndex > 3) return;
    if (IsTargetWithHeltMin(hellMin)) AddFireCrackerNotFix();
}

void Tutorial::AddFireCrackerNotFix() {
    log::Info("Tutorial: too few firecrackers for the enemies near the base; the placement hand again");
    S::isAddFireCracker = true;
    HoldGame();
    // Starts the firecracker steps over: at 0 the next ChoseFirecracker report begins tapMinigun
    // again.
    S::minigunClickIndex = 0;
    if (GameController* level = GameController::instance.Get()) level->OnHandTest();
}

// Undoes the hold and the flag set by AddFireCrackerNotFix.
void Tutorial::ResetFix() {
    if (!IsRunning(gameObject()->world()->time().timeScale())) PauseTutorial();
    S::isAddFireCracker = false;
}

}  // namespace tf
