/*
 * Runs the slowed outro and its way back to the Menu. Reaching the end of the text and tapping the
 * skip button both lead to ReturnToMenu, which lets only the first call through, shows the curtain
 * and leaves the scene change to a coroutine.
 */
#include "menu/outro.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace tf {

namespace {

// The given camera, or the scene's main camera.
Camera* ViewOf(const Handle<Camera>& chosen, const World& world) {
    if (Camera* c = chosen.Get()) return c;
    GameObject* main = world.FindWithTag("MainCamera");
    return main ? main->GetComponent<Camera>() : nullptr;
}

}  // namespace

void Outro::Start() {
    gameObject()->world()->time().SetTimeScale(timeScale);
}

void TextOutroMove::Update() {
    const Input* input = Input::Current();
    const Camera* camera = ViewOf(cameraView, *gameObject()->world());
    if (input && camera) {
        const Vec3 pointer = camera->ScreenToWorld(input->mousePosition());
        if (input->GetMouseButtonDown()) mouseDown = pointer;
        if (input->GetMouseButtonUp()) direction = pointer.y > mouseDown.y ? 1 : -1;
        // Movement waits while the pointer is held. In the frame of the release this no longer
        // returns, so the text moves at once in its new direction.
        if (input->GetMouseButton()) return;
    }
    GameObject& self = *gameObject();
    Vec3 p = self.localPosition();
    p.y += speedMove * static_cast<float>(direction);
    if (p.y < lowestY) p.y = lowestY;
    self.SetLocalPosition(p);
    // This holds again in each later frame while the curtain closes; the isClick guard in
    // ReturnToMenu absorbs the repeats.
    if (p.y >= endY) {
        if (BtnSkipOutro* skip = skipButton.Get()) skip->ReturnToMenu();
    }
}

void BtnSkipOutro::Update() {
    if (!isClick) return;
    const Input* input = Input::Current();
    const Camera* camera = ViewOf(cameraView, *gameObject()->world());
    if (!input || !camera) return;
    const Vec2 screen = input->mousePosition();
    const Vec3 pointer = camera->ScreenToWorld(screen);
    if (input->GetMouseButtonDown()) mouseDown = pointer;
    if (!input->GetMouseButtonUp() || Distance2D(pointer, mouseDown) > kTapSlack) return;
    Physics* physics = Physics::Current();
    const Collider2D* hit = physics ? physics->Pick(*camera, screen) : nullptr;
    if (hit && hit->gameObject() == gameObject()) ReturnToMenu();
}

void BtnSkipOutro::ReturnToMenu() {
    if (!isClick) return;
    // Cleared before anything else, so a second call cannot start another load.
    isClick = false;
    GameObject* curtain = welcomeClose.Get();
    if (curtain && curtain->activeSelf()) {
        gameObject()->world()->time().SetTimeScale(1);
        return;
    }
    if (curtain) curtain->SetActive(true);
    StartCoroutine(CloseThenLoad());
}

Task BtnSkipOutro::CloseThenLoad() {
    // Game time would stretch this wait: at a scale of 0.1 it would last 16.8 s instead of 1.68 s.
    co_await WaitRealSeconds(kCurtainSeconds);
    World& world = *gameObject()->world();
    world.LoadScene(kMenuScene);
    world.time().SetTimeScale(1);
}

}  // namespace tf
