#include "platform/core/layers.h"

namespace tf {

Layers::Layers() {
    collides_.fill(kAllLayers);
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

int Layers::NameToLayer(const std::string& name) const {
    // Unnamed slots hold empty strings, so with the preset names an empty name would otherwise
    // match slot 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < 32 ? names_[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names_[layer] = std::move(name);
}

void Layers::IgnoreCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    const LayerMask before = collides_[a];
    if (ignore) {
        collides_[a] &= ~Bit(b);
        collides_[b] &= ~Bit(a);
    } else {
        collides_[a] |= Bit(b);
        collides_[b] |= Bit(a);
    }
    if (collides_[a] != before) ++collisionVersion_;
}

void Layers::IgnoreCollisionAmong(std::initializer_list<int> layers) {
    for (int a : layers)
        for (int b : layers) IgnoreCollision(a, b);
}

LayerMask Layers::Mask(const std::string& name) const {
    // An unknown name gives -1, which Bit turns into 0.
    return Bit(NameToLayer(name));
}

}  // namespace tf
