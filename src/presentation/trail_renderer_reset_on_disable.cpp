/*
 * Awake looks up the trail once and OnDisable clears it through the kept handle; without a trail,
 * Awake warns and OnDisable does nothing.
 */
#include "presentation/trail_renderer_reset_on_disable.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace tf {

void TrailRenderer_ResetOnDisable::Awake() {
    trailRenderer = gameObject()->GetComponent<TrailRenderer>();
    if (!trailRenderer)
        log::Warning("TrailRenderer_ResetOnDisable on " + gameObject()->name() + ": it has no trail");
}

void TrailRenderer_ResetOnDisable::OnDisable() {
    if (trailRenderer) trailRenderer->Clear();
}

}  // namespace tf
