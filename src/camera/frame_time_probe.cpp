/*
 * Finds the frame time that turns up most often over a run of frames and passes it on as the value
 * enemies move by. Awake ends the run when a usable value is already stored. Otherwise each Update
 * rounds one frame time and records it, until DisplayParameter picks the winner, stores it and
 * hands it over. Rounding comes first because the samples are compared as floats for exact
 * equality.
 */
#include "camera/frame_time_probe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "enemies/enemy_move_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "progress/settings_access.h"

namespace tf {

float MostFrequentFrameTime(const std::vector<float>& distinct, const std::vector<float>& samples,
                            int& count) {
    count = 0;
    if (distinct.empty()) return 0;
    float best = distinct.front();
    count = 1;
    for (float u : distinct) {
        const int c = static_cast<int>(std::count(samples.begin(), samples.end(), u));
        // Strictly greater keeps the earlier value on a tie: samples 0.017, 0.016, 0.016, 0.017
        // give 0.017 with a count of 2.
        if (c > count) {
            best = u;
            count = c;
        }
    }
    return best;
}

float ToWholeMilliseconds(float seconds) {
    // 0.0167 s becomes 16.7, rounds to 17 and comes back as 0.017.
    return static_cast<float>(RoundHalfEven(static_cast<double>(seconds) * 1000) / 1000);
}

void FrameTimeProbe::Awake() {
    const float stored = ReadSetting(keys::DeltaTimeStable());
    if (stored != -1 && stored != 0) RemoveSelf();
}

void FrameTimeProbe::Update() {
    // An Update that still arrives after RemoveSelf must not add samples.
    if (removed_) return;
    if (count > maxTime) {
        RemoveSelf();
        return;
    }
    // Real frame time: a level paused in its first frames must not measure 0.
    const float v = ToWholeMilliseconds(gameObject()->world()->time().unscaledDeltaTime());
    lisTimeD.push_back(v);
    if (std::find(lisTimeCheck.begin(), lisTimeCheck.end(), v) == lisTimeCheck.end())
        lisTimeCheck.push_back(v);
    if (count == maxTime) DisplayParameter();
    ++count;
}

void FrameTimeProbe::DisplayParameter() {
    int n = 0;
    const float best = MostFrequentFrameTime(lisTimeCheck, lisTimeD, n);
    std::ostringstream line;
    line << "Frame time measured: " << best << " s (" << n << " of " << lisTimeD.size()
         << " frames); enemies move by it from now on";
    log::Info(line.str());
    WriteSetting(keys::DeltaTimeStable(), best);
    if (EnemyMoveController* waves = EnemyMoveController::instance.Get()) waves->SetSpeedEnemy(best);
}

void FrameTimeProbe::RemoveSelf() {
    removed_ = true;
    if (GameObject* o = gameObject(); o && o->world()) o->world()->Destroy(o);
}

}  // namespace tf
