// The bot's Gcoin spending, as a sensible player spends it before a level: permanent upgrades of
// the firecracker kinds first (the cheapest next level each time, with most of the balance), then
// a stock of items for the hard waves with what is left. It buys through the routes a player
// uses: the HUD's information button, the board's rows and upgrade button, the HUD's shop
// button and the shop's entries, each tapped on screen.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf::app {

struct Purchase {
    enum class Kind { permanentUpgrade, item };
    Kind kind = Kind::item;
    int number = 0;  // firecracker kind 1..6, or item number 1..8
    int price = 0;
    bool operator==(const Purchase&) const = default;
};

// What to buy with `gcoin`, in order. `levels` are the permanent levels of kinds 1..6, `counts`
// the owned counts of items 1..8. Permanent upgrades may take up to kUpgradeShare of the balance.
std::vector<Purchase> PlanSpending(int gcoin, const std::array<int, 6>& levels,
                                   const std::array<int, 8>& counts);
inline constexpr float kUpgradeShare = 0.7f;

class AutoplaySpender : public ComponentT<AutoplaySpender, Behaviour> {
  public:
    // The level's purchases are done (or there were none): the bot may play.
    bool done() const { return step_ == Step::done; }
    int gcoinSpent() const { return gcoinSpent_; }
    // Permanent levels bought, by kind ("minigun", ... as in the outcome line's firecrackersBuilt).
    const std::map<std::string, int>& permanentUpgrades() const { return upgrades_; }

    void Update() override;

  private:
    enum class Step { start, openBoard, upgrade, closeBoard, openShop, buy, closeShop, done };

    void Plan();
    void Next();
    // A tap on the active object of that path; false while it is not there to tap.
    bool TapObject(const std::string& path);
    void Wait(int frames);

    Step step_ = Step::start;
    std::vector<Purchase> plan_;
    size_t next_ = 0;
    int tapsOnEntry_ = 0;
    int coinBefore_ = 0;
    long long waitUntil_ = 0;
    long long giveUpAt_ = 0;
    int gcoinSpent_ = 0;
    std::map<std::string, int> upgrades_;
};

}  // namespace tf::app
