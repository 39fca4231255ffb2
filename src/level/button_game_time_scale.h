// The time scales the Play-scene controls set besides the pause: fast-forward and the slow
// motion while an object is being dragged onto the field (the put-time scale).
#pragma once

#include "platform/core/time.h"

namespace tf {

// The fast-forward toggle: 1 becomes 2, anything else becomes 1.
float NextFasterScale(float timeScaleFaster);

struct PutTimeScale {
    float timeScalePutCannon = 0.5f;  // scene-set, in [0.1, 1)
    float timeScalePutCannonOld = 1;

    // Drag start (false): a running scale that differs is kept and the put-time scale set.
    // Drag end (true): the kept scale returns if the scale is still the put-time scale.
    // A paused game (scale 0) is never touched.
    void SetTimeScaleWhenPutObj(bool isCheckPutFinish, GameTime& time);
};

}  // namespace tf
