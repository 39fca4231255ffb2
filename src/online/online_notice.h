// A short notice at the bottom of the screen, over any scene: where a shared picture was saved,
// or the answer of a service the desktop does not have ("Not logged in ..."). It fades after a few
// seconds of real time, so it also reads while the game is paused.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

class OnlineNotice : public ComponentT<OnlineNotice, Behaviour> {
  public:
    static inline Handle<OnlineNotice> instance;
    static constexpr float kShownSeconds = 3.5f;

    Handle<TextRenderer> text;
    Handle<SpriteRenderer> bar;

    // Shows `line` (building the notice in the current world the first time).
    static void Show(const std::string& line);
    // The line showing now; empty when none is.
    static std::string Showing();

    void Awake() override;
    void Update() override;

  private:
    float left_ = 0;
};

}  // namespace tf
