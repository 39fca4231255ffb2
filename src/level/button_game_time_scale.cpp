/*
 * Picks the fast-forward factor and swaps the running scale for the drag's slow motion and back.
 */
#include "level/button_game_time_scale.h"

namespace tf {

float NextFasterScale(float timeScaleFaster) {
    return timeScaleFaster == 1 ? 2.0f : 1.0f;
}

void PutTimeScale::SetTimeScaleWhenPutObj(bool isCheckPutFinish, GameTime& time) {
    const float scale = time.timeScale();
    if (scale == 0) return;
    // At scale 2, a start keeps 2 and sets 0.5; a repeated start does not overwrite the 2.
    if (!isCheckPutFinish && scale != timeScalePutCannon) {
        timeScalePutCannonOld = scale;
        time.SetTimeScale(timeScalePutCannon);
    } else if (isCheckPutFinish && scale == timeScalePutCannon) {
        time.SetTimeScale(timeScalePutCannonOld);
    }
}

}  // namespace tf
