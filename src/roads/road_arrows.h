// The arrows that show the way at the start of a level: a few per road, one second apart, each
// running along its road again and again. An arrow's picture hides near the road's end and over
// the first stretch after each restart; arrows stand still while the game is slowed or paused.
// The spawner waits until the map's road set is built.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "roads/road_curve.h"

namespace tf {

class RoadArrows : public ComponentT<RoadArrows, Behaviour> {
  public:
    static constexpr float kFirstDelaySeconds = 0.1f;
    static constexpr float kBetweenArrowsSeconds = 1;
    // The picture shows again once the arrow is this far along (in road points) after a restart.
    static constexpr int kShowFrom = 201;
    static constexpr int kShowTo = 249;

    // --- Scene-set.
    Handle<GameObject> obj_RoadDirection;  // the arrow picture, copied under each arrow
    float speedRotation = 8;               // easing rate of the arrow's turn
    int speedMove = 6;                     // road points advanced a frame
    int numberRowInOneRoad = 3;            // arrows per road
    bool isCreatNewed = false;             // a spawned arrow (it spawns none)

    void Start() override;
    // Runs this arrow along road `road` of the enemies' road set (its designed curve).
    void Move(int road);

  private:
    Task CreateArrows();
    Task MoveByList(RoadPoints points, RoadAngles angles);
};

}  // namespace tf
