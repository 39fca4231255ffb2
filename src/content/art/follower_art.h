// Pictures of what moves over a map besides enemies: the arrows that run along the roads at a
// level's start and the entry indicators at the view's border (both point along their local up
// axis), the moving and turning ground, and the scenery that passes along a road (pointing along
// their local x axis, the way a road's heading turns them).
#pragma once

#include "platform/render/picture.h"

namespace tf::art {

Picture RoadArrowPicture();
Picture EntryIndicatorPicture();
// Ground that moves or turns, `size` in world units: a stone turntable when about as wide as it
// is high, otherwise planks (a flatcar, a raft, a swing bridge).
Picture LandPicture(Vec2 size);
Picture CartPicture();
Picture BirdsPicture();

}  // namespace tf::art
