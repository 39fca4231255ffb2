/*
 * Works out where the strike plane enters and which way it faces, then releases it. Drop places
 * the plane before turning it, because the heading is measured from the position just set, and
 * activates it last.
 */
#include "items/air_strike_carrier.h"

#include <cmath>

#include "items/item_names.h"
#include "items/strike_plane.h"
#include "level/game_controller.h"
#include "level/tutorial_state.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace tf {

Vec3 AirStrikeCarrier::PosFlightAppear(Vec3 target, float edge, Random& random) {
    const float h = edge;
    const float r = random.Range(0.0f, h);
    const float x = target.x, y = target.y;
    // For target (2, 1) and edge 5.12 the plane enters at x -5.12 with y between -5.12 and 0.
    if (x > 0 && y > 0) return x > y ? Vec3{-h, -r, 0} : Vec3{-r, -h, 0};
    if (x > 0) return {-h, r, 0};
    if (y > 0) return {r, -h, 0};
    return x > y ? Vec3{h, r, 0} : Vec3{r, h, 0};
}

float AirStrikeCarrier::HeadingTowards(Vec3 from, Vec3 to) {
    // atan2 measures from the x axis while the picture points up, hence the 90: flying straight
    // right gives -90.
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi - 90;
}

void AirStrikeCarrier::Drop() {
    GameObject* plane = fireCreackObject.Get();
    if (!plane) return;
    const GameController* level = GameController::instance.Get();
    if (level && level->mapIndex == 1 && !TutorialState::isRunning && plane->name() == items::kHudPlaneName &&
        TutorialState::offHandFly)
        TutorialState::offHandFly();
    const Vec3 target = mousePosition;
    World& world = *gameObject()->world();
    plane->SetPosition(PosFlightAppear(target, mapBackgroundHeigh, world.random()));
    plane->SetRotation(HeadingTowards(plane->position(), target));
    if (auto* fly = plane->GetComponent<StrikePlane>()) fly->posWhenClickUp = target;
    plane->SetActive(true);
}

}  // namespace tf
