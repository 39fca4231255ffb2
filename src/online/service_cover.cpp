#include "online/service_cover.h"

#include <set>
#include <utility>

#include "platform/core/world.h"

namespace tf {

namespace {
struct CoverState {
    ServiceCover::Pause pause;
    std::set<std::string> screens;
    bool holding = false;  // our pause type owns the Play scene's pause
    // The frame in which the last screen went: the press that closed it (a Skip) is the
    // screen's, so the game under it does not also act on it later in that frame.
    long long uncoveredFrame = -1;
};
long long FrameNow() {
    const World* w = CurrentWorldOrNull();
    return w ? w->time().frameCount() : -1;
}
CoverState& State() {
    static CoverState state;
    return state;
}
}  // namespace

void ServiceCover::SetPause(Pause pause) {
    CoverState& s = State();
    s.pause = std::move(pause);
    s.holding = false;
    if (!s.screens.empty() && s.pause.hold) s.holding = s.pause.hold(kServiceScreenPause);
}

void ServiceCover::Cover(const std::string& screen) {
    CoverState& s = State();
    const bool first = s.screens.empty();
    s.screens.insert(screen);
    if (first && !s.holding && s.pause.hold) s.holding = s.pause.hold(kServiceScreenPause);
}

void ServiceCover::Uncover(const std::string& screen) {
    CoverState& s = State();
    if (!s.screens.erase(screen) || !s.screens.empty()) return;
    if (s.holding && s.pause.release) s.pause.release(kServiceScreenPause);
    s.holding = false;
    s.uncoveredFrame = FrameNow();
}

bool ServiceCover::IsCovered() {
    const CoverState& s = State();
    return !s.screens.empty() || (s.uncoveredFrame >= 0 && s.uncoveredFrame == FrameNow());
}

void ServiceCover::Reset() {
    State() = CoverState{};
}

}  // namespace tf
