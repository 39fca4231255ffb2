// An area blast: every living enemy whose collider overlaps the circle takes the damage once.
// Enemies already dead or gone are skipped; the blast answers how many it killed.
#pragma once

#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace tf::items {

int Blast(Vec2 centre, float radius, LayerMask enemies, float damage);
// The enemy layer of the running world ("Enemy").
LayerMask EnemyMask();

}  // namespace tf::items
