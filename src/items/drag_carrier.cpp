/*
 * Each tick moves the carrier to the pointer, then either calls WhileHeld or settles the release.
 * A release that passes both the distance test and AcceptsDrop runs the completion call, the sound
 * and Drop, in that order. Every way out of Update except the held one ends in Finish. Start has
 * to find the camera first, since Update finishes the carrier without one.
 */
#include "items/drag_carrier.h"

#include "firecrackers/placement_carrier.h"
#include "level/button_game.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "sound/sound_manager.h"

namespace tf {

void DragCarrier::Start() {
    camera1 = PlayFieldCamera(*gameObject()->world());
}

void DragCarrier::Update() {
    const Input* input = Input::Current();
    const Camera* camera = camera1.Get();
    if (!input || !camera) {
        Finish();
        return;
    }
    mousePosition = camera->ScreenToWorld(input->mousePosition());
    mousePosition.z = 0;
    gameObject()->SetPosition(mousePosition);
    if (isFirst) {
        // Taken on the first tick, when the pointer's place in the world is first known.
        posAppear = mousePosition;
        isFirst = false;
    }
    const bool held = input->GetMouseButton();
    // Called before the branch, so the tick of the release also lifts the slowed time scale.
    if (ButtonGame* controls = ButtonGame::instance.Get()) controls->SetTimeScaleWhenPutObj(!held);
    if (held) {
        WhileHeld();
        return;
    }
    if (Distance2D(mousePosition, posAppear) > kCancelDistance && AcceptsDrop()) {
        // Taken before the call, so that nothing the call does can run it a second time.
        CheckMoveObj completion = std::move(checkMoveObjDelegate);
        checkMoveObjDelegate = nullptr;
        if (completion) completion();
        if (SoundManager* sound = SoundManager::instance.Get(); sound && clipPut) sound->PlaySingle(clipPut);
        Drop();
    }
    Finish();
}

void DragCarrier::Finish() {
    // Switched off at once, so it is inactive whenever the destruction takes effect.
    gameObject()->SetActive(false);
    gameObject()->world()->Destroy(gameObject());
}

}  // namespace tf
