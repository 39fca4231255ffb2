/*
 * Schedules one of two bound methods by name when the object wakes, to deactivate or destroy it;
 * settings that fail the check are logged and schedule nothing.
 */
#include "presentation/time_destroy.h"

#include <cmath>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace tf {

void TimeDestroy::Awake() {
    // Invoke is given a name, so both methods are bound first.
    BindMethod("SetOff", &TimeDestroy::SetOff);
    BindMethod("DestroyObj", &TimeDestroy::DestroyObj);
    const char* method = destroyStyle == DestroyStyle::SetActive ? "SetOff"
                         : destroyStyle == DestroyStyle::Destroy ? "DestroyObj"
                                                                 : nullptr;
    // NaN would slip past a plain < 0 test, hence the isfinite check; a time of 0 is accepted.
    if (!method || !std::isfinite(timeDesTroy) || timeDesTroy < 0) {
        std::ostringstream s;
        s << "TimeDestroy on " << gameObject()->name() << ": cannot end the object with stypeDes "
          << static_cast<int>(destroyStyle) << " after timeDesTroy " << timeDesTroy << " s";
        log::Error(s.str());
        return;
    }
    Invoke(method, timeDesTroy);
}

void TimeDestroy::SetOff() {
    gameObject()->SetActive(false);
}

void TimeDestroy::DestroyObj() {
    gameObject()->world()->Destroy(gameObject());
}

}  // namespace tf
