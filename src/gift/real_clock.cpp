/*
 * Keeps one process-wide pointer to the installed clock and falls back to the system clock while
 * it is null. Each scoped clock remembers the pointer it replaced, so nested ones must end in
 * reverse order.
 */
#include "gift/real_clock.h"

#include <ctime>

namespace tf {

namespace {

class SystemClock : public RealClock {
  public:
    LocalDateTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // std::tm counts years from 1900 and months from 0.
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec};
    }
};

// Not owned; the clock must stay alive while installed.
const RealClock* g_installed = nullptr;

}  // namespace

RealClock::~RealClock() = default;

const RealClock& RealClock::Current() {
    static const SystemClock system;
    return g_installed ? *g_installed : system;
}

void RealClock::SetCurrent(const RealClock* clock) {
    g_installed = clock;
}

ScopedRealClock::ScopedRealClock(const RealClock& clock) : previous_(g_installed) {
    g_installed = &clock;
}

ScopedRealClock::~ScopedRealClock() {
    g_installed = previous_;
}

}  // namespace tf
