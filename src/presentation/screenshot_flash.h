// The white flash of a screenshot, as the Menu and the Play scene show it: at the end of the
// frame the shutter sounds and the overlay shows white at alpha 0.2, rises by 0.2 a frame until it
// passes 0.4, falls back by 0.2 a frame, and once it is gone `then` runs (the share). The overlay
// may be missing or go at any time; the share still follows.
#pragma once

#include <functional>

#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

Task ScreenshotFlash(Handle<GameObject> overlay, std::function<void()> shutter, std::function<void()> then);

}  // namespace tf
