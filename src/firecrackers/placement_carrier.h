// The placement carrier: what a buy button creates. It follows the pointer with a see-through
// picture of the firecracker it carries, holds the game at the put-time scale while the pointer is
// down, tints its range ring green over a free build spot and red elsewhere, and on release either drops the
// real firecracker (its inactive child) onto the build spot under it or buys nothing; then it goes. The
// dropped firecracker pays for itself in its start-up step, so a drop the money no longer covers is refused
// here.
//
// A release within 0.5 world units of where the carrier first stood (a tap on the buy button
// without dragging) buys nothing.
#pragma once

#include <functional>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace tf {

class PlacementCarrier : public ComponentT<PlacementCarrier, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    using CheckMoveObj = std::function<void()>;

    static constexpr float kCancelDistance = 0.5f;
    static constexpr const char* kFirecrackerName = "FireCreacker";
    // The ring's tints: where the firecracker can stand, and where it cannot.
    static constexpr Color kRingFree{0.45f, 1, 0.4f, 1};
    static constexpr Color kRingBlocked{1, 0, 0, 1};

    // Dropped firecrackers of the whole run; the n-th is named "FireCreacker" + n.
    static inline int numberFirecracker = 0;

    // --- Scene-set values.
    CheckMoveObj checkMoveObjDelegate;  // called on a successful drop (the hellfire cannon item)
    Clip clipPut;
    Handle<GameObject> firecrackerObject;  // the real firecracker, an inactive child
    Handle<GameObject> rangeRing;          // the range ring (with CarrierRangeRing)
    float radius = 0.2f;                   // radius of the free-ground tests
    Handle<GameObject> dropEffect;         // drop effect, moved onto the firecracker
    LayerMask layerMaskForbid = 0;         // layers of the build-spot colliders

    // --- Set in code.
    Handle<Camera> camera1;
    bool isFirst = true;
    Vec3 posAppear;
    Vec3 mousePosition;

    void Start() override;
    void Update() override;
    // The free-ground test and, on release, the drop.
    virtual void CallFirecracker(Vec3 posMouse);

  private:
    void Drop(GameObject& spot);
    bool MoneyCoversPrice() const;
    void FinishDrag(bool spotUnder);
    bool released_ = false;
};

// The camera of the play field: the main camera's child "CameraZoomMove", else the main camera.
Camera* PlayFieldCamera(World& world);

}  // namespace tf
