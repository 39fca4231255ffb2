// The device's date and time. The timed gift is the one part of the game that runs on real
// calendar time; it reads it only through RealClock::Current(), so tests (and a debug build)
// can set the clock wherever they need it.
#pragma once

#include "platform/notify/local_date_time.h"

namespace tf {

class RealClock {
  public:
    virtual ~RealClock();
    virtual LocalDateTime Now() const = 0;

    // The installed clock; the system's local time while none is installed.
    static const RealClock& Current();
    // nullptr goes back to the system clock. The caller keeps ownership.
    static void SetCurrent(const RealClock* clock);
};

// A clock that reads whatever it was last set to (tests, tools).
class FixedClock : public RealClock {
  public:
    explicit FixedClock(LocalDateTime now = {2025, 1, 1, 12, 0, 0}) : now_(now) {}
    LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime now) { now_ = now; }
    void Advance(int64_t seconds) { now_ = FromCivilSeconds(CivilSeconds(now_) + seconds); }

  private:
    LocalDateTime now_;
};

// Installs a clock for the lifetime of this object, then puts the previous one back.
class ScopedRealClock {
  public:
    explicit ScopedRealClock(const RealClock& clock);
    ~ScopedRealClock();
    ScopedRealClock(const ScopedRealClock&) = delete;
    ScopedRealClock& operator=(const ScopedRealClock&) = delete;

  private:
    const RealClock* previous_;
};

}  // namespace tf
