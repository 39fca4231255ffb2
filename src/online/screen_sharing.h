// The screenshot share: at the end of the frame the screen is saved and shared through the share
// service, and a notice tells the player where the picture is. One instance; a later copy
// removes itself.
#pragma once

#include <functional>

#include "platform/core/component.h"

namespace tf {

class ScreenSharing : public ComponentT<ScreenSharing, Behaviour> {
  public:
    static inline Handle<ScreenSharing> instance;

    void Awake() override;
    // `callback`, when given, runs once the picture was saved.
    void OnShareTextWithImage(std::function<void()> callback = {});

  private:
    Task SaveAndShare(std::function<void()> callback);
};

}  // namespace tf
