// A bot for headless play and balance runs: it plays the level of "Map" to its end, then
// prints one JSON line with the outcome and asks the engine to quit. It buys firecrackers the
// way a player does, by dragging buy buttons onto free build spots (the first one placed
// starts the waves). The idle bot only calls the first wave (later waves follow on their own),
// so it shows what the waves do unopposed.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace tf::app {

class AutoplayBot : public ComponentT<AutoplayBot, Behaviour> {
  public:
    bool idle = true;
    // Frames to wait after the level appears before calling the first wave.
    int callAfterFrames = 30;

    void Update() override;
    // "win" or "loss" once decided and its end sequence began; empty before.
    const std::string& result() const { return result_; }

  private:
    void Hook();
    void Report();
    // Drags the dearest affordable firecracker onto the first free build spot, if any.
    void BuyOne();

    std::string result_;
    int framesSeen_ = 0;
    bool hooked_ = false;
    bool waveCalled_ = false;
    bool reported_ = false;
    long long nextBuyFrame_ = 0;
    int gcoinAtStart_ = 0;
    int startMoney_ = 0;
};

}  // namespace tf::app
