// A dark overlay picture that a map may carry, faded in or out by its alpha, one step per frame
// (so a fade lasts |start - target| / speedColor frames whatever the time scale). A map with the
// overlay starts dark and, with isStartNight, lightens as the level begins.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

class ControlDarkNight : public ComponentT<ControlDarkNight, Behaviour> {
  public:
    // The overlay of the current map.
    static inline Handle<ControlDarkNight> instance;

    bool isStartNight = true;  // fade out at the start of the level
    float speedColor = 0.02f;  // largest change of alpha per frame
    Handle<SpriteRenderer> srThis;
    Color colorThis;  // r, g and b stay; a follows the fade
    Coroutine corDarkNight;

    // The overlay's DarkNight; with no overlay it only logs "Chua Add Code DarkNight".
    static void DarkNightStatic(bool isDark, std::function<void()> callBack);
    // Replaces a running fade (whose callback is then never called) with one towards alpha 1
    // (isDark) or 0; the callback runs when the alpha gets there, at once if it is there.
    void DarkNight(bool isDark, std::function<void()> callBack);
    // Takes the object's own picture renderer and remembers its colour.
    void SetUp();

    void Start() override;

  private:
    Task Fade(float target, std::function<void()> callBack);
};

}  // namespace tf
