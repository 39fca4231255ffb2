/*
 * Spawns arrows and runs each one repeatedly along its road. The same class plays both parts: the
 * scene's component runs CreateArrows, which copies itself onto new objects and calls Move on each
 * copy, and the copies loop in MoveByList.
 */
#include "roads/road_arrows.h"

#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "roads/road_walk.h"
#include "roads/round_controller.h"

namespace tf {

void RoadArrows::Start() {
    if (!isCreatNewed) StartCoroutine(CreateArrows());
}

Task RoadArrows::CreateArrows() {
    co_await WaitSeconds(kFirstDelaySeconds);
    // The road set builds its curves on its first frame tick; until then there is nothing to run on.
    co_await WaitUntil([] { return RoundController::Ready(); });
    World& world = *gameObject()->world();
    const int roads = static_cast<int>(RoundController::instance->roadParent_Lis.size());
    for (int r = 0; r < roads; ++r) {
        for (int k = 0; k < numberRowInOneRoad; ++k) {
            GameObject* arrow = world.CreateObject("RoadDirection", gameObject()->parent());
            arrow->SetPosition(gameObject()->position());
            arrow->SetActive(false);  // configured before it wakes
            auto* mover = arrow->AddComponent<RoadArrows>(*this);
            // The copy takes over the scene-set values, including a false isCreatNewed. Unless the
            // flag is set before the object is activated, each arrow would start spawning arrows
            // of its own.
            mover->isCreatNewed = true;
            if (const GameObject* picture = obj_RoadDirection.Get())
                world.Instantiate(*picture, arrow->position(), arrow)->SetActive(true);
            arrow->SetActive(true);
            TF_TRACE("followerSpawned", {"kind", "arrow"});
            mover->Move(r);
            co_await WaitSeconds(kBetweenArrowsSeconds);
        }
    }
}

void RoadArrows::Move(int road) {
    const int variant = road * (RoundController::kCopiesPerRoad + 1);
    StartCoroutine(
        MoveByList(RoundController::GetPointOnRoad(variant), RoundController::GetRotateZ(variant)));
}

Task RoadArrows::MoveByList(RoadPoints points, RoadAngles angles) {
    const int count = static_cast<int>(std::min(points->size(), angles->size()));
    const int step = std::max(1, speedMove);
    int i = 0;
    for (;;) {
        // Waiting at the top lets the `continue` below suspend too; at the bottom, a slowed game
        // would spin here without end.
        co_await WaitSeconds(kFrameTickSeconds);
        const World& world = *gameObject()->world();
        if (world.time().timeScale() < 1) continue;
        // Reached with an empty list or one no longer than a single step.
        if (i >= count) co_return;
        GameObject& self = *gameObject();
        self.SetPosition((*points)[static_cast<size_t>(i)]);
        // A heading of 90, straight up, becomes rotation 0, so the unrotated picture has to point
        // up.
        TurnTowards(self, (*angles)[static_cast<size_t>(i)] - 90, speedRotation, world.time().deltaTime());
        GameObject* picture = self.GetChild(0);
        // With 1000 points and a step of 6 the picture hides at 990, the run resumes at 6, and the
        // picture returns at 204. A step above 49 could jump over the showing window altogether.
        if (i >= count - 2 * step) {
            if (picture) picture->SetActive(false);
            i = 0;
        } else if (i >= kShowFrom && i <= kShowTo && picture) {
            picture->SetActive(true);
        }
        i += step;
    }
}

}  // namespace tf
