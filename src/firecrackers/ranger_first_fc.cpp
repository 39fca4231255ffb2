/*
 * Replaces the ring's x scale, read as a range, with a drawing scale. It must run once per ring,
 * with indexFC already set, since a second run would scale the result again.
 */
#include "firecrackers/ranger_first_fc.h"

#include "level/game_data.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

void RangerFirstFC::Awake() {
    GameObject& ring = *gameObject();
    const SpriteRenderer* sprite = ring.GetComponent<SpriteRenderer>();
    if (!sprite || !sprite->picture || sprite->picture->height() <= 0) return;
    const float h = static_cast<float>(sprite->picture->height());
    const float s = ring.localScale().x * GameData::GetLevelMultileFC(indexFC) / (h / 200.0f);
    ring.SetLocalScale({s, s, 0});
}

}  // namespace tf
