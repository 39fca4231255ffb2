// The click handler of a Play-scene control button: a press on the button's own collider runs it.
#pragma once

#include <functional>

#include "platform/core/component.h"

namespace tf {

class ButtonGameClick : public ComponentT<ButtonGameClick, Behaviour> {
  public:
    std::function<void()> onClick;
    void OnPointerDown() override {
        if (onClick) onClick();
    }
};

}  // namespace tf
