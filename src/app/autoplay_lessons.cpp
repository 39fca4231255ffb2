// The bot and the first-map tutorial: it does what the hand shows (the placement hand's drag, a
// tap where the lesson's hand points, the drag it shows from an item or the air-strike button),
// leaves the lessons' subjects (the hellfire, target modes, the items) to the lessons until they
// have been taught, and ends a run whose game stands still under a pause it cannot lift.
#include <algorithm>

#include "app/autoplay.h"
#include "app/autoplay_screen.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/tutorial_state.h"
#include "platform/input/input_script.h"
#include "platform/physics/physics.h"
#include "tutorial/placement_hand.h"
#include "tutorial/tutorial.h"

namespace tf::app {

namespace {

using S = TutorialState;

constexpr int kLessonDragFrames = 24;  // a newcomer drags slowly, as the hand does
constexpr int kFramesBetweenLessonSteps = 20;
constexpr int kGestureRepeatFrames = 90;  // the same gesture again only if the first did nothing
constexpr float kSpotTaken = 0.3f;
// Ten minutes of frames with the game clock standing still.
constexpr int kStallFrames = 10 * 60 * 60;

const Tutorial* TeachingTutorial() {
    const Tutorial* t = Tutorial::instance.Get();
    return t && t->enabled() ? t : nullptr;
}

bool SpotFree(Vec3 at, const std::vector<Handle<GameObject>>& placed) {
    return std::none_of(placed.begin(), placed.end(), [&](const Handle<GameObject>& fc) {
        return fc && Distance2D(fc->position(), at) < kSpotTaken;
    });
}

}  // namespace

bool AutoplayBot::LessonsAhead() const {
    const Tutorial* t = TeachingTutorial();
    return t && !t->taughtAll();
}

bool AutoplayBot::LessonTeaches(int minigunStep) const {
    return TeachingTutorial() && S::isRunning && S::minigunClickIndex < minigunStep;
}

bool AutoplayBot::FollowLesson() {
    const Tutorial* t = TeachingTutorial();
    if (!t) return false;
    World& w = *gameObject()->world();
    const long long frame = w.time().frameCount();
    if (PlacementHandShows()) {
        // The hand leads from the minigun's button to a spot (the first free one of the lessons'
        // spots while it only points at the button).
        std::optional<Vec3> spot = PlacementHandLeadsTo();
        const GameController* level = GameController::instance.Get();
        const std::vector<Handle<GameObject>> placed = PlacedFirecrackers();
        if (!spot && level)
            for (Vec3 at : level->lis_PosTutorialPut)
                if (SpotFree(at, placed)) {
                    spot = at;
                    break;
                }
        const GameObject* button = w.Find("Button_BuyFireCreacker1");
        if (!spot || !button) return false;
        PlayGesture({Tutorial::Gesture::Kind::Drag, ScreenOf(*button), ScreenOfField(w, *spot)}, frame);
        return true;
    }
    const Tutorial::Gesture g = t->Shows();
    if (g.kind == Tutorial::Gesture::Kind::None) return S::isTutorial;  // the hand is about to move on
    PlayGesture(g, frame);
    return true;
}

void AutoplayBot::PlayGesture(const Tutorial::Gesture& g, long long frame) {
    const bool same = g.kind == lastGesture_.kind && Distance(g.from, lastGesture_.from) < 2 &&
                      Distance(g.to, lastGesture_.to) < 2;
    if (same && frame < lastGestureFrame_ + kGestureRepeatFrames) return;
    lastGesture_ = g;
    lastGestureFrame_ = frame;
    if (g.kind == Tutorial::Gesture::Kind::Tap) {
        Tap(g.from, kFramesBetweenLessonSteps);
        return;
    }
    PlayScript(InputScript().Drag(frame + 1, g.from, g.to, kLessonDragFrames));
    busyUntil_ = frame + kLessonDragFrames + kFramesBetweenLessonSteps;
}

bool AutoplayBot::WatchForStall() {
    const GameTime& t = gameObject()->world()->time();
    if (t.time() != lastGameTime_) {
        lastGameTime_ = t.time();
        stillFrames_ = 0;
        return false;
    }
    if (++stillFrames_ < kStallFrames) return false;
    const ButtonGame* buttons = ButtonGame::instance.Get();
    heldBy_ = buttons ? buttons->PauseOwnerType() : std::string();
    result_ = "stalled";
    return true;
}

}  // namespace tf::app
