// The placement hand's motion: on the first child of the level controller's hand, it drags from
// the hand's own place (the minigun's buy button) to the build spot its animator's "TypeHand"
// names (1-based, in the level's tutorial spots), again and again in real time, so that a new
// player sees where to drop the minigun while the game waits.
#pragma once

#include <optional>

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf {

class PlacementHandPath : public ComponentT<PlacementHandPath, Behaviour> {
  public:
    static constexpr float kDragSeconds = 1.1f;
    static constexpr float kRestSeconds = 0.5f;

    Handle<Camera> cameraHand;  // the interface camera that draws the hand

    void OnEnable() override { phase_ = 0; }
    void Update() override;

  private:
    float phase_ = 0;  // real seconds into the current drag and rest
};

// Whether the level controller's placement hand shows, and the build spot it leads to (none while
// it only points at the minigun's buy button).
bool PlacementHandShows();
std::optional<Vec3> PlacementHandLeadsTo();

}  // namespace tf
