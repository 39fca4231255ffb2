// A bot for headless play and balance runs: it plays the level of "Map" to its end, then
// prints one JSON line with the outcome and asks the engine to quit. It plays through the
// routes a player uses: it drags buy buttons onto the build spots that overlook the most road,
// taps placed firecrackers and the action menu's buttons to upgrade them, set their target
// modes and fire their hellfires, and taps the wave button to call a wave early when the field
// is clear. The idle bot only taps the wave button once (later waves follow on their own), so it
// shows what the waves do unopposed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/trace.h"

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

    void Awake() override;
    void Update() override;
    // "win" or "loss" once decided and its end sequence began, "refused" when the Play scene
    // would not play the map; empty before.
    const std::string& result() const { return result_; }
    // 0 for a level played to its end, 1 for a map the Play scene refused.
    int exitCode() const { return result_ == "refused" ? 1 : 0; }

  private:
    // A click on the action menu, waiting for the tapped firecracker's menu to come to rest.
    struct MenuClick {
        Handle<GameObject> firecracker;
        std::string button;
        long long giveUpFrame = 0;
        bool active = false;
    };

    void Hook();
    void Report();
    void ReportRefusal();
    void Act();
    void CountWhatIsOnTheField();
    bool BuyOne();
    bool UpgradeOne();
    bool FireHellfire();
    bool SetTargetMode();
    bool CallWaveEarly();
    void StartMenuClick(GameObject& firecracker, const std::string& button);
    void RunMenuClick();
    // Plays `script`-style input: nothing else is handed to the input until `frames` have passed.
    void Tap(Vec2 at, int frames = 4);
    std::vector<Handle<GameObject>> PlacedFirecrackers() const;
    const std::vector<size_t>& SpotOrder();

    std::string result_;
    trace::BehaviourSubscription listening_;
    std::string refusal_;  // the Play scene refused the map: why
    int framesSeen_ = 0;
    bool hooked_ = false;
    bool waveTapped_ = false;
    bool reported_ = false;
    long long busyUntil_ = 0;  // the input script runs until this frame
    int gcoinAtStart_ = 0;
    int startMoney_ = 0;
    MenuClick click_;
    std::vector<size_t> spotOrder_;  // build-spot markers by falling road coverage
    bool spotsRanked_ = false;
    bool saving_ = false;  // money is kept for a kind not yet on the field
    struct Buy {
        int kind = 0;
        size_t placedBefore = 0;
    };
    Buy lastBuy_;                              // the last drag from a buy button
    std::array<long long, 7> refusedUntil_{};  // by kind: a refused kind is not tried before
    std::vector<Handle<GameObject>> seen_;     // every firecracker placed so far, sold ones too
    std::vector<Handle<GameObject>> moded_;    // firecrackers whose target mode was seen to
    std::array<int, 7> builtByKind_{};         // firecrackers placed, by kind
    int hellfiresFired_ = 0;
    std::vector<Handle<GameObject>> burning_;  // firecrackers seen with their hellfire on
};

}  // namespace tf::app
