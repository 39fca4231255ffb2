// A bot for headless play and balance runs: it plays the level of "Map" to its end, then
// prints one JSON line with the outcome and asks the engine to quit. It plays through the
// routes a player uses, and reads only what the screen shows (roads, tunnels, build spots, its
// firecrackers, the enemies in sight, prices and the information board's figures). What to buy,
// upgrade or sell is autoplay_plan.h's choice; it drags buy buttons onto build spots, taps
// placed firecrackers and the action menu's buttons to upgrade or sell them, set their target
// modes and fire their hellfires, and taps the wave button to call a wave early when the field
// is clear and nothing is left to spend on. The idle bot only taps the wave button once (later waves follow
// on their own), so it shows what the waves do unopposed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/autoplay_plan.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/trace.h"
#include "tutorial/tutorial.h"

namespace tf {
class Firecracker;
}

namespace tf::app {

class AutoplayBot : public ComponentT<AutoplayBot, Behaviour> {
  public:
    bool idle = true;
    // Frames to wait after the level appears before its first action.
    int callAfterFrames = 30;
    // At the end: print the outcome line and quit. A scripted session that goes on after the
    // level turns it off and reads result() instead.
    bool reportAndQuit = true;
    // A showcase of the kinds rather than a strong defence (autoplay_showcase.h).
    bool showEveryKind = false;

    void Awake() override;
    void Update() override;
    // "win" or "loss" once decided and its end sequence began, "refused" when the Play scene
    // would not play the map, "stalled" when the game stood still for ten minutes of frames
    // under a pause the bot could not lift; empty before.
    const std::string& result() const { return result_; }
    // 0 for a level played to its end, 1 for a map the Play scene refused or a stalled game.
    int exitCode() const { return result_ == "refused" || result_ == "stalled" ? 1 : 0; }

  private:
    // A click on the action menu, waiting for the tapped firecracker's menu to come to rest.
    struct MenuClick {
        Handle<GameObject> firecracker;
        std::string button;
        long long giveUpFrame = 0;
        bool active = false;
    };
    // A kind to build where a firecracker was just sold for it.
    struct Rebuild {
        int kind = 0;
        Vec3 at;
        long long giveUpFrame = 0;
    };

    void Hook();
    void Report();
    void ReportRefusal();
    void CountWhatIsOnTheField();
    void Act();
    bool Spend();
    bool RebuildSoldSpot(const std::vector<Handle<GameObject>>& placed);
    void Buy(int kind, const GameObject& spot, size_t placedBefore);
    bool CloseItemBar();
    bool FireHellfire();
    bool SetTargetMode();
    bool CallWaveEarly();
    // The items and the HUD's bomb and air strike (autoplay_item_use.cpp).
    bool UseItem();
    bool FireGunItems();
    void StartMenuClick(GameObject& firecracker, const std::string& button);
    void RunMenuClick();
    // Plays `script`-style input: nothing else is handed to the input until `frames` have passed.
    void Tap(Vec2 at, int frames = 4);
    std::vector<Handle<GameObject>> PlacedFirecrackers() const;
    // The build spots (their objects) and the roads, read once the map stands.
    bool ReadMap();
    // A drag that placed nothing was refused: a lesson may hold that kind back, or the spot is blocked.
    void NoteRefusedBuy(size_t placedNow, long long frame);
    // A firecracker whose menu does not answer is left alone for a while.
    void RestFirecracker(const Handle<GameObject>& firecracker);
    // The first-map tutorial (autoplay_lessons.cpp): true while it holds the bot's hands, having
    // done what the hand shows or waiting for the hand to move on.
    bool FollowLesson();
    void PlayGesture(const Tutorial::Gesture& g, long long frame);
    // Lessons are still to come: the bot leaves their subjects to them.
    bool LessonsAhead() const;
    // The minigun's lessons have not reached this step yet (TutorialState::minigunClickIndex).
    bool LessonTeaches(int minigunStep) const;
    // True once the game clock has stood still for ten minutes of frames: the result is "stalled".
    bool WatchForStall();

    std::string result_;
    trace::BehaviourSubscription listening_;
    std::string refusal_;  // the Play scene refused the map: why
    int framesSeen_ = 0;
    bool hooked_ = false;
    bool waveTapped_ = false;
    bool reported_ = false;
    long long busyUntil_ = 0;      // the input script runs until this frame
    long long nextItemFrame_ = 0;  // no item is used before this frame
    int gcoinAtStart_ = 0;
    int startMoney_ = 0;
    MenuClick click_;
    Rebuild rebuild_;
    bool mapRead_ = false;
    std::vector<Handle<GameObject>> spots_;  // the build spots, in map order
    std::vector<RoadView> roads_;            // where each road's enemies can be hit
    struct LastBuy {
        int kind = 0;
        size_t spot = 0;
        size_t placedBefore = 0;
    };
    LastBuy lastBuy_;                                         // the last drag from a buy button
    std::array<long long, kPlanKinds + 1> kindRestsUntil_{};  // by kind: a refused kind is not tried before
    std::vector<long long> spotRestsUntil_;                   // by spot, likewise
    std::vector<Handle<GameObject>> seen_;           // every firecracker placed so far, sold ones too
    std::vector<Handle<GameObject>> moded_;          // firecrackers whose target mode was seen to
    std::array<int, kPlanKinds + 1> builtByKind_{};  // firecrackers placed, by kind
    int hellfiresFired_ = 0;
    // By firecracker: until when it rests, and the upgrades asked for since the last one ran.
    struct Attempts {
        Handle<GameObject> firecracker;
        long long restsUntil = 0;
        int upgradeTries = 0;
    };
    std::vector<Attempts> attempts_;
    Attempts& AttemptsOf(const Handle<GameObject>& firecracker);
    std::vector<Handle<GameObject>> burning_;  // firecrackers seen with their hellfire on
    Tutorial::Gesture lastGesture_;
    long long lastGestureFrame_ = 0;
    double lastGameTime_ = -1;
    int stillFrames_ = 0;
    std::string heldBy_;  // the pause type that held a stalled game
};

}  // namespace tf::app
