/*
 * SortLayer is copied once in Awake; changing it later does not reach the renderer.
 */
#include "presentation/layer_text_mesh.h"

#include "platform/core/game_object.h"
#include "platform/render/drawable.h"

namespace tf {

void LayerTextMesh::Awake() {
    if (auto* renderer = gameObject()->GetComponent<Drawable>()) renderer->sortingOrder = SortLayer;
}

}  // namespace tf
