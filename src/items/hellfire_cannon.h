// The hellfire cannon (item6): a firecracker placed on a build spot that never fires by itself.
// It turns to its target like any firecracker and, when charged with a target in its sights, shows
// its ready marker; the player opens its action menu and presses the hellfire button, and it sends
// one heavy shell (99999 in an area) at the target. Then it recharges, 101 steps of timeFired / 100
// seconds of game time, shown as a percentage on the cannon.
//
// The first time a charged cannon sees a target the game pauses ("PauseItem6") and a hand shows
// the way: tap the cannon, then its hellfire button; "FirstItem6" then holds 1 and the lesson never
// returns. It is upgraded and sold through the action menu like any firecracker.
#pragma once

#include <memory>
#include <vector>

#include "firecrackers/firecracker.h"
#include "platform/core/coroutine.h"
#include "platform/render/picture.h"

namespace tf {

class HellfireCannon : public ComponentT<HellfireCannon, Firecracker> {
  public:
    using Picture = std::shared_ptr<const tf::Picture>;
    static constexpr float kShellDamage = 99999;
    static constexpr float kFireSpriteSeconds = 0.68f;
    static constexpr float kHandDelaySeconds = 0.48f;  // real time
    static constexpr const char* kPauseType = "PauseItem6";
    static constexpr const char* kHandTarget = "posHellfire";

    // --- Scene-set values.
    Handle<GameObject> obj_fired;  // the ready marker
    float speedMoveCartridge = 6;
    Handle<TextRenderer> tex_Fired;                // the recharge percentage
    std::vector<Handle<GameObject>> cannonShells;  // shells (StrikeShell), used in turn
    Picture spriteFire, spriteNormal;              // the barrel just after a shot / otherwise
    Handle<GameObject> obj_HandItem6;
    float timeFired = 6.8f;
    LevelFigures rangePerLevel{};  // the cannon's own ranges: it has no kind tables

    // --- Set in code.
    int shellIndex = 0;
    bool isChooseItem6 = false;
    int persend = 100;
    bool isFired6 = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ChooseItem6() override;
    void WhenClickFireItem6() override;
    void HellFire() override {}
    void HellFireStart() override {}

    void DisplayPersend();  // scheduled: one recharge step
    void fired();

  private:
    void FireStraight1();
    void StartLesson();
    void EndLesson();
    void Shoot(GameObject& target);
    Task SetPosTutoItem6();
    Task fireChangSprite();
};

// The price a cannon takes from the level's money when it is placed: its purchase price, but never
// more than the money there is.
int CannonPurchase(int price, int money);

}  // namespace tf
