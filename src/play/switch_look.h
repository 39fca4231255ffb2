// The look of a sound switch's button on the settings panel follows the switch it toggles: its
// picture is `on` while the stored switch is on and `off` while it is off, whoever changed it.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

class SwitchLook : public ComponentT<SwitchLook, Behaviour> {
  public:
    bool music = false;  // the music switch; otherwise the effects switch
    Handle<SpriteRenderer> picture;
    std::shared_ptr<const Picture> on, off;

    void Update() override;
};

}  // namespace tf
