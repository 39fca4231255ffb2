// A complete gift button for the Menu scene: the object "btnGift" with its picture, a box
// collider, the badge and the countdown below it, and the Gift behaviour wired to them.
#pragma once

#include "gift/gift.h"
#include "gift/gift_design.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace tf {

inline constexpr const char* kGiftButtonName = "btnGift";

// Under `parent` (the root when null) at local `position`, with the values of data/gift.json.
// The Gift wakes at once, so the highest unlocked map decides right away whether it shows.
Gift& BuildGiftButton(World& world, GameObject* parent, Vec3 position, GiftSeams seams = {},
                      const GiftDesign& design = LoadGiftDesign());

}  // namespace tf
