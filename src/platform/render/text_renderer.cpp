/*
 * Hands the text to the target at its object's pose.
 */
#include "platform/render/text_renderer.h"

#include "platform/core/game_object.h"

namespace tf {

void TextRenderer::Draw(DrawTarget& target) const {
    // The negated test also rejects a NaN characterSize.
    if (text.empty() || fontSize <= 0 || !(characterSize > 0)) return;
    target.Text(*this, Pose::Of(*gameObject()));
}

}  // namespace tf
