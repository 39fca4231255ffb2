// Pictures of what moves over a map besides enemies: the arrows that run along the roads at a
// level's start and the entry indicators at the view's border. Both point along their local up
// axis.
#pragma once

#include "platform/render/picture.h"

namespace tf::art {

Picture RoadArrowPicture();
Picture EntryIndicatorPicture();

}  // namespace tf::art
