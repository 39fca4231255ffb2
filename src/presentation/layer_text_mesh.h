// Puts the object's renderer (a text, usually) at a fixed draw order within its layer.
#pragma once

#include "platform/core/component.h"

namespace tf {

class LayerTextMesh : public ComponentT<LayerTextMesh, Behaviour> {
  public:
    int SortLayer = 0;

    // At creation: the object's renderer, if it has one, gets the draw order SortLayer.
    void Awake() override;
};

}  // namespace tf
