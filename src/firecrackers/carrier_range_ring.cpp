/*
 * Rescales the ring once, at creation, from its own x scale; without a usable picture it stays as
 * set.
 */
#include "firecrackers/carrier_range_ring.h"

#include "level/game_data.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

void CarrierRangeRing::Awake() {
    GameObject& ring = *gameObject();
    const SpriteRenderer* sprite = ring.GetComponent<SpriteRenderer>();
    if (!sprite || !sprite->picture || sprite->picture->height() <= 0) return;
    const float h = static_cast<float>(sprite->picture->height());
    // Base range 3, multiplier 1.2 and a 400-pixel picture give 3 * 1.2 / 2 = 1.8.
    const float s = ring.localScale().x * GameData::GetLevelMultiplierFC(indexFC) / (h / 200.0f);
    ring.SetLocalScale({s, s, 0});
}

}  // namespace tf
