// One firecracker buy button as the level controller tints it when the money is short.
#pragma once

#include "platform/core/handle.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

struct ButtonFireSprite {
    Handle<SpriteRenderer> buttonBuyFire;   // the button's picture
    Handle<TextRenderer> moneyBuyFireText;  // its price label
    int moneyBuy = 0;                       // the price
};

}  // namespace tf
