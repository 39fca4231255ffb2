// The outro ("SceneOutro"), shown once the last map has been won: the closing pictures in slow
// motion, a text that scrolls by itself and follows a swipe up or down, and a skip button that
// goes back to the Menu behind the closing curtain.
#pragma once

#include <limits>

#include "content/scene_names.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace tf {

// Slows the whole scene down while it runs.
class Outro : public ComponentT<Outro, Behaviour> {
  public:
    float timeScale = 0.1f;
    void Start() override;
};

class BtnSkipOutro;

// Moves its object by speedMove world units every frame (not scaled by time, so the text keeps
// its pace in the slowed scene); a swipe sets the direction (up when the release is above the
// press, down otherwise), a held pointer stops it.
//
// The text runs between two heights of its object: pushed down it stops at lowestY, where it
// began, so a downward swipe rewinds it; once it has risen to endY (its last line gone past
// the top) the outro is over and goes back to the Menu as the skip button does.
class TextOutroMove : public ComponentT<TextOutroMove, Behaviour> {
  public:
    float speedMove = 0.01f;
    int direction = 1;  // +1 up, -1 down
    Vec3 mouseDown{};
    // Positions are taken through this camera (the scene's main camera when empty).
    Handle<Camera> cameraView;
    float lowestY = -std::numeric_limits<float>::infinity();
    float endY = std::numeric_limits<float>::infinity();
    Handle<BtnSkipOutro> skipButton;

    void Update() override;
};

// A tap (press and release within 0.01 world units) on its own object shows the curtain,
// waits 1.68 s of real time, loads "Menu" and sets the time scale back to 1. It reacts once.
class BtnSkipOutro : public ComponentT<BtnSkipOutro, Behaviour> {
  public:
    static constexpr float kCurtainSeconds = 1.68f;
    static constexpr float kTapSlack = 0.01f;

    Handle<GameObject> welcomeClose;  // the closing curtain
    bool isClick = true;
    Vec3 mouseDown{};
    Handle<Camera> cameraView;  // the main camera when empty

    void Update() override;
    // What a tap does: the curtain, 1.68 s of real time, "Menu", time scale 1. Only once; with
    // the curtain already showing no scene is loaded.
    void ReturnToMenu();

  private:
    Task CloseThenLoad();
};

// The outro's pictures, texts, curtain and skip button; returns to "Menu", which the Menu
// scene registers.
void RegisterOutroScene(World& world);

}  // namespace tf
