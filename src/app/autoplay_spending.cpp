/*
 * Plans how to spend the saved coins, then carries the plan out by tapping through the game's own
 * panels. Update runs a step machine: the start step fills plan_, next_ marks the purchase in
 * hand, and Next picks the following step from it. Taps are only scheduled, so a purchase counts
 * as made once the coin balance is seen to drop. The route runs one way, board first and shop
 * second, which is why upgrades must stand before items in the plan.
 */
#include "app/autoplay_spending.h"

#include <algorithm>

#include "app/autoplay_screen.h"
#include "app/object_path.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "firecrackers/information_board.h"
#include "firecrackers/set_information.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "level/shop_controller.h"
#include "platform/core/world.h"
#include "platform/input/input_script.h"
#include "progress/save_item.h"
#include "progress/settings_access.h"

namespace tf::app {

namespace {

constexpr int kKinds = 6, kItems = 8;
// Items in the order a player stocks up, with how many to keep: the cheap area items first.
constexpr std::array<std::pair<int, int>, kItems> kItemStock{
    {{4, 2}, {2, 2}, {1, 2}, {3, 2}, {5, 1}, {6, 1}, {8, 1}, {7, 1}}};
constexpr int kTapFrames = 4;
// Used as a quarter, so a panel that has just opened gets 10 frames before the first tap on it.
constexpr int kSettleFrames = 40;
constexpr int kPatienceFrames = 600;  // a step that makes no progress gives up

// The permanent-upgrade price of `kind` from `level`, as the board charges it.
int UpgradePrice(int kind, int level) {
    const SetPriceUpLevelFC prices = SetInformation::SetUpFC();
    const SetPriceUpLevelFC::Prices* table = prices.ForKind(kind);
    // The level must be a valid index into the table; PlanSpending keeps to this by skipping kinds
    // already at the top level.
    return table ? (*table)[static_cast<size_t>(level)] : SetInformation::kPriceUnknownKind;
}

}  // namespace

std::vector<Purchase> PlanSpending(int gcoin, const std::array<int, 6>& levels,
                                   const std::array<int, 8>& counts) {
    std::vector<Purchase> plan;
    std::array<int, 6> level = levels;
    // Upgrades may use only this share, rounded down, and a negative balance counts as zero.
    int upgradeBudget = static_cast<int>(static_cast<float>(std::max(gcoin, 0)) * kUpgradeShare);
    for (;;) {
        // Each pass buys the cheapest next level that fits, the lower kind winning a tie. Say the
        // budget is 100, one kind costs 30 then 60 and another 40 then 80: it buys the 30, then
        // the 40, and stops with 30 left. The level cap ends the loop even if prices were zero.
        int best = 0, bestPrice = 0;
        for (int kind = 1; kind <= kKinds; ++kind) {
            const int at = level[static_cast<size_t>(kind - 1)];
            if (at >= GameData::kMaxLevelFC) continue;
            const int price = UpgradePrice(kind, at);
            if (price <= upgradeBudget && (best == 0 || price < bestPrice)) best = kind, bestPrice = price;
        }
        if (best == 0) break;
        plan.push_back({Purchase::Kind::permanentUpgrade, best, bestPrice});
        ++level[static_cast<size_t>(best - 1)];
        upgradeBudget -= bestPrice;
        gcoin -= bestPrice;
    }
    // Items draw on all the coins left, including any upgrade budget that was not used. Each copy
    // is its own purchase, so Update can confirm them one by one.
    for (auto [item, keep] : kItemStock) {
        const int price = SaveItem::GetPriceItem(static_cast<NameItem>(item - 1));
        for (int have = counts[static_cast<size_t>(item - 1)]; have < keep && price <= gcoin; ++have) {
            plan.push_back({Purchase::Kind::item, item, price});
            gcoin -= price;
        }
    }
    return plan;
}

void AutoplaySpender::Wait(int frames) {
    waitUntil_ = gameObject()->world()->time().frameCount() + frames;
}

// True means only that a tap was scheduled, not that the button answered. On false nothing was
// scheduled and no wait was set, so the caller simply tries again on a later frame. The wait after
// a tap matters because another script would replace this one.
bool AutoplaySpender::TapObject(const std::string& path) {
    std::string error;
    const std::optional<ObjectPath> parsed = ParseObjectPath(path, error);
    const GameObject* target = parsed ? FindActive(*gameObject()->world(), *parsed).object : nullptr;
    const std::optional<Vec2> at = target ? ScreenPointOf(*target) : std::nullopt;
    if (!at) return false;
    PlayScript(InputScript().Tap(gameObject()->world()->time().frameCount() + 1, *at));
    Wait(kTapFrames);
    return true;
}

void AutoplaySpender::Plan() {
    std::array<int, 6> levels{};
    for (int kind = 1; kind <= kKinds; ++kind)
        levels[static_cast<size_t>(kind - 1)] = GameData::GetLevelIndex(kind);
    std::array<int, 8> counts{};
    for (int item = 1; item <= kItems; ++item)
        counts[static_cast<size_t>(item - 1)] = SaveItem::GetNumberItem(static_cast<NameItem>(item - 1));
    // The plan is a snapshot: later steps skip entries but never recompute it. Item purchases were
    // fitted around the upgrades, so dropping the upgrades below leaves their coins unspent.
    plan_ = PlanSpending(SaveItem::GetCoin(), levels, counts);
    // The board's own button does not open it on the first map: upgrades wait for a later one.
    if (ReadSetting(keys::Map()) == 1)
        std::erase_if(plan_, [](const Purchase& p) { return p.kind == Purchase::Kind::permanentUpgrade; });
}

// The next purchase decides the next step: the board for upgrades, the shop for items.
void AutoplaySpender::Next() {
    // Both resets give each purchase a fresh tap count and its own 600 frames. Update moves from
    // an opening step to the buying step without calling Next, so time spent opening a panel
    // counts against the first purchase there.
    tapsOnEntry_ = 0;
    giveUpAt_ = gameObject()->world()->time().frameCount() + kPatienceFrames;
    const bool more = next_ < plan_.size();
    const bool upgrade = more && plan_[next_].kind == Purchase::Kind::permanentUpgrade;
    switch (step_) {
        case Step::start:
            step_ = !more ? Step::done : upgrade ? Step::openBoard : Step::openShop;
            break;
        case Step::upgrade:
            if (!upgrade) step_ = Step::closeBoard;
            break;
        case Step::closeBoard:
            step_ = more ? Step::openShop : Step::done;
            break;
        case Step::buy:
            if (!more) step_ = Step::closeShop;
            break;
        case Step::closeShop:
            step_ = Step::done;
            break;
        default:
            break;
    }
}

void AutoplaySpender::Update() {
    World& world = *gameObject()->world();
    const long long now = world.time().frameCount();
    if (step_ == Step::done || now < waitUntil_) return;
    if (GameController::isEndGame) {
        step_ = Step::done;
        return;
    }
    const ShopController* shop = ShopController::instance.Get();
    const BoardInformation* board = BoardInformation::instance.Get();
    if (!GameController::instance || !shop || !board) return;
    // The start step is exempt because giveUpAt_ is first set by the Next call made in it.
    if (step_ != Step::start && now > giveUpAt_) {
        // Something held the panel (a tutorial, a pop-up): leave the rest for the next level.
        next_ = plan_.size();
        // With next_ at the end, Next leads from either closing step to done. Closing gets a new
        // deadline, and if that passes too, this choice is made again.
        step_ = BoardInformation::IsShown() ? Step::closeBoard
                : shop->isShopOn            ? Step::closeShop
                                            : Step::done;
        giveUpAt_ = now + kPatienceFrames;
    }
    // Also false while either transform is missing, so no tap on the open board is tried until its
    // position can be checked.
    const bool boardAtRest = board->board.tra_ObjInfor && board->board.pos_On &&
                             Distance2D(board->board.tra_ObjInfor->position(),
                                        board->board.pos_On->position()) < BoardInformation::kArrival;
    switch (step_) {
        case Step::start:
            Plan();
            Next();
            break;
        case Step::openBoard:
            if (BoardInformation::IsShown() && boardAtRest)
                step_ = Step::upgrade, Wait(kSettleFrames / 4);
            else if (!BoardInformation::IsShown())
                TapObject("BtnShowBoardInformation");
            break;
        case Step::upgrade: {
            const Purchase& p = plan_[next_];
            // tapsOnEntry_ serves as a phase here: 0 selects the row, 1 notes the balance and
            // presses the upgrade button, 2 compares balances after the wait. A tap that could not
            // be scheduled leaves the phase as it was.
            if (tapsOnEntry_ == 0 && TapObject("FirecrackerRows/FirecrackerRow" + std::to_string(p.number))) {
                tapsOnEntry_ = 1;
            } else if (tapsOnEntry_ == 1) {
                coinBefore_ = SaveItem::GetCoin();
                if (TapObject("UpgradeFirecracker")) tapsOnEntry_ = 2;
            } else if (tapsOnEntry_ == 2) {
                const int spent = coinBefore_ - SaveItem::GetCoin();
                if (spent <= 0) {  // not bought after all: the rest of the upgrades wait
                    while (next_ < plan_.size() && plan_[next_].kind == Purchase::Kind::permanentUpgrade)
                        ++next_;
                } else {
                    // The measured drop is recorded, not the planned price.
                    gcoinSpent_ += spent;
                    ++upgrades_[FirecrackerKindKey(p.number)];
                    ++next_;
                }
                Next();
            }
            break;
        }
        case Step::closeBoard:
            if (!BoardInformation::IsShown())
                Next();
            else if (boardAtRest)
                TapObject("CloseBoard");
            break;
        case Step::openShop:
            // While the shop slides neither branch holds, so nothing is tapped until it rests at
            // one end.
            if (shop->isShopOn && shop->IsAtOpenPosition())
                step_ = Step::buy, Wait(kSettleFrames / 4);
            else if (shop->IsAtClosedPosition())
                TapObject("Button_Shop");
            break;
        case Step::buy: {
            const Purchase& p = plan_[next_];
            const NameItem item = static_cast<NameItem>(p.number - 1);
            // The balance is noted until the first tap goes out and then kept, so a drop after any
            // of the up to three taps is noticed. The drop is tested before the tap limit, which
            // lets the third tap still count.
            if (tapsOnEntry_ == 0) coinBefore_ = SaveItem::GetCoin();
            if (SaveItem::GetCoin() < coinBefore_) {
                gcoinSpent_ += coinBefore_ - SaveItem::GetCoin();
                ++next_;
                Next();
            } else if (tapsOnEntry_ >= 3 || SaveItem::GetCoin() < SaveItem::GetPriceItem(item)) {
                ++next_;  // the marker sat elsewhere twice over: give this one up
                Next();
            } else if (TapObject("B_Item" + std::to_string(p.number))) {
                ++tapsOnEntry_;
            }
            break;
        }
        case Step::closeShop:
            if (!shop->isShopOn && shop->IsAtClosedPosition())
                Next();
            else if (shop->isShopOn && shop->IsAtOpenPosition())
                TapObject("OffShop");
            break;
        case Step::done:
            break;
    }
}

}  // namespace tf::app
