// The action menu's slides: in with a slowing lerp, out at a constant speed, one step a frame tick.
#include "firecrackers/menu_button_parameter.h"
#include "level/game_controller.h"
#include "platform/core/trace.h"
#include "presentation/number_checks.h"

namespace tf {

void MenuButtonParameter::OnOffMenuButton(bool on) {
    moveMenu.Stop();
    GameObject* panel = menuButton.Get();
    if (!panel) return;
    const bool show = on && !GameController::isEndGame;
    // The figures refresh re-opens an open menu several times a second; only changes count.
    if (show != shown_) TF_TRACE("panel", {"name", "actionMenu"}, {"open", show});
    shown_ = show;
    const Vec3 target = show ? posMenuButtonAppear : posMenuButtonEnable;
    const float rate = speedMoveMenuButton / 100;
    if (!IsPositiveNumber(rate)) {
        // A slide that could never arrive: the panel goes straight to its place instead.
        panel->SetPosition(target);
        return;
    }
    moveMenu = StartCoroutine(show ? SlideIn(target, rate) : SlideOut(target, rate));
}

bool MenuButtonParameter::IsMenuMoving(float epsilon) const {
    const GameObject* panel = menuButton.Get();
    return !panel || Distance2D(panel->position(), posMenuButtonAppear) > epsilon;
}

Task MenuButtonParameter::SlideIn(Vec3 target, float fraction) {
    for (GameObject* panel = menuButton.Get(); panel && !panel->position().ApproxEquals(target);
         panel = menuButton.Get()) {
        const Vec3 from = panel->position();
        const Vec3 next = Lerp(from, target, fraction);
        // Far from the origin a small fraction of a small gap no longer moves a float: arrive.
        panel->SetPosition(next == from ? target : next);
        co_await NextFrame();
    }
}

Task MenuButtonParameter::SlideOut(Vec3 target, float step) {
    for (GameObject* panel = menuButton.Get(); panel && !panel->position().ApproxEquals(target);
         panel = menuButton.Get()) {
        panel->SetPosition(MoveTowards(panel->position(), target, step));
        co_await NextFrame();
    }
}

}  // namespace tf
