#include "online/service_cover.h"

#include <set>
#include <utility>

namespace tf {

namespace {
struct CoverState {
    ServiceCover::Pause pause;
    std::set<std::string> screens;
    bool holding = false;  // our pause type owns the Play scene's pause
};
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
}

bool ServiceCover::IsCovered() {
    return !State().screens.empty();
}

void ServiceCover::Reset() {
    State() = CoverState{};
}

}  // namespace tf
