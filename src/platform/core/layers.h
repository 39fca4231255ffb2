// Layers by number (0..31) and by name, and masks of them.
#pragma once

#include <array>
#include <cstdint>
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

  private:
    std::array<std::string, 32> names_;
};

}  // namespace tf
