// What every item's drag carrier shares: it follows the pointer over the field (through the
// field camera), holds the game at the put-time scale while the pointer is down and, on release,
// either drops (when it is more than 0.5 world units from where it first stood and the kind
// accepts the place) or cancels. A drop runs the completion call exactly once, then plays the
// drop sound; a cancel calls nothing, so nothing is spent. In every case the carrier then goes.
#pragma once

#include <functional>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf {

class DragCarrier : public Behaviour {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    using CheckMoveObj = std::function<void()>;
    static constexpr float kCancelDistance = 0.5f;

    // --- Scene-set values.
    CheckMoveObj checkMoveObjDelegate;  // run once on a successful drop; may be empty
    Clip clipPut;

    // --- Set in code.
    Handle<Camera> camera1;
    Vec3 mousePosition{};
    bool isFirst = true;
    Vec3 posAppear{};

    void Start() override;
    void Update() override;

  protected:
    // Each tick while the pointer is held, at the carrier's new place.
    virtual void WhileHeld() {}
    // Whether a release far enough from the start may drop here.
    virtual bool AcceptsDrop() { return true; }
    // The drop itself, after the completion call and the sound.
    virtual void Drop() = 0;
    // The carrier goes (also after a cancel).
    virtual void Finish();
};

}  // namespace tf
