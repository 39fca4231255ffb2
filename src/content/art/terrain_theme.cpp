#include "content/art/terrain_theme.h"

namespace tf::art {

namespace {

constexpr Color H(uint32_t rgb) { return Color::Hex(rgb); }

const ThemeLook kGrass{
    H(0x6fae4f), H(0x5a9741), H(0x8cc665),  // ground
    H(0xd9bb82), H(0x8d6b3e),               // road
    H(0xdcc98f), H(0x5cc0d8), H(0x2c7fb4), H(0xe4f7ff),
    H(0xbdb8ad),
    H(0x3f8a3a), H(0x6b4a2b), H(0x9b9a94), H(0xc2553e), H(0xe8dcc0),
    TreeStyle::Broadleaf, 0.55f, 0.2f, 0.15f, false,
};

const ThemeLook kDesert{
    H(0xe6c887), H(0xd8b670), H(0xf1dca6),
    H(0xa27e55), H(0x6c4e31),
    H(0xf0dea8), H(0x55c4c9), H(0x2a8aa8), H(0xe8fbf6),
    H(0xc9bfae),
    H(0x5f9a48), H(0x7a5a36), H(0xc08a5a), H(0xd9a66e), H(0xeed9b4),
    TreeStyle::Cactus, 0.35f, 0.25f, 0.3f, false,
};

const ThemeLook kSnow{
    H(0xeef4f8), H(0xd6e2ec), H(0xffffff),
    H(0x9a9089), H(0x5f5852),
    H(0xcfdde8), H(0x7fc2dc), H(0x3b7fab), H(0xf4fbff),
    H(0xb4b6b8),
    H(0x2f6a4e), H(0x5b4330), H(0x8e949c), H(0x7a3e36), H(0xd9cfc2),
    TreeStyle::Pine, 0.6f, 0.1f, 0.2f, false,
};

const ThemeLook kNight{
    H(0x2f5546), H(0x27493c), H(0x3c6b55),
    H(0x8a8576), H(0x47443b),
    H(0x6d6a55), H(0x2b6482), H(0x17395a), H(0x9fc9de),
    H(0x8e8f93),
    H(0x1f4a33), H(0x3b2c20), H(0x62666b), H(0x6e3a34), H(0xa89f8a),
    TreeStyle::Broadleaf, 0.5f, 0.2f, 0.15f, true,
};

}  // namespace

const ThemeLook& LookOf(TerrainTheme theme) {
    switch (theme) {
        case TerrainTheme::Desert:
            return kDesert;
        case TerrainTheme::Snow:
            return kSnow;
        case TerrainTheme::Night:
            return kNight;
        case TerrainTheme::Grass:
            break;
    }
    return kGrass;
}

}  // namespace tf::art
