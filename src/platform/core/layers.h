// Layers by number (0..31) and by name, and masks of them.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace tf {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;

class Layers {
  public:
    Layers();
    int NameToLayer(const std::string& name) const;  // -1 if unknown
    const std::string& LayerToName(int layer) const;
    void SetName(int layer, std::string name);
    LayerMask Mask(const std::string& name) const;  // 0 if unknown
    static LayerMask Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

    // Which layers' colliders meet in trigger contacts: every pair does until told otherwise.
    // A crowd whose members have nothing to say to each other (enemies) is spared the pairs
    // that would otherwise grow with the square of its size.
    void IgnoreCollision(int a, int b, bool ignore = true);
    // Every pair among `layers`, each with itself too: the layers one crowd moves between.
    void IgnoreCollisionAmong(std::initializer_list<int> layers);
    bool Collides(int a, int b) const { return (collides_[Index(a)] & Bit(Index(b))) != 0; }
    // Changes with every edit of the pairs, so physics can tell when to decide its pairs again.
    uint64_t collisionVersion() const { return collisionVersion_; }

  private:
    // Out-of-range layers behave as layer 0 does, as they do for masks (Bit gives them none).
    static int Index(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

    std::array<std::string, 32> names_;
    std::array<LayerMask, 32> collides_;
    uint64_t collisionVersion_ = 0;
};

}  // namespace tf
