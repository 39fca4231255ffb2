/*
 * Holds one table of colours and decoration settings per terrain theme and hands out the one asked
 * for. The tables are constants, so callers share them by reference and no call builds anything.
 */
#include "content/art/terrain_theme.h"

namespace tf::art {

namespace {

constexpr Color H(uint32_t rgb) {
    return Color::Hex(rgb);
}

// Designated initialisers must follow the order of the fields in ThemeLook, and a flag left out
// keeps its default of false. The three shares must not add up to more than 1, as houses take the
// rest: 0.55 + 0.2 + 0.15 leaves 0.1 here.
const ThemeLook kGrass{
    .ground = H(0x6fae4f),
    .groundDark = H(0x5a9741),
    .groundLight = H(0x8cc665),
    .roadSurface = H(0xd9bb82),
    .roadBorder = H(0x8d6b3e),
    .shore = H(0xdcc98f),
    .shallow = H(0x5cc0d8),
    .deep = H(0x2c7fb4),
    .foam = H(0xe4f7ff),
    .pad = H(0xbdb8ad),
    .foliage = H(0x3f8a3a),
    .shrub = H(0x4f9c43),
    .rock = H(0x9b9a94),
    .roof = H(0xc2553e),
    .wall = H(0xe8dcc0),
    .trees = TreeStyle::Broadleaf,
    .treeShare = 0.55f,
    .bushShare = 0.2f,
    .rockShare = 0.15f,
};

// The road is darker than the ground here, the reverse of grass, so that it stands out on pale
// sand.
const ThemeLook kDesert{
    .ground = H(0xe6c887),
    .groundDark = H(0xd8b670),
    .groundLight = H(0xf1dca6),
    .roadSurface = H(0xa27e55),
    .roadBorder = H(0x6c4e31),
    .shore = H(0xf0dea8),
    .shallow = H(0x55c4c9),
    .deep = H(0x2a8aa8),
    .foam = H(0xe8fbf6),
    .pad = H(0xc9bfae),
    .foliage = H(0x5f9a48),
    .shrub = H(0x7c7a45),
    .rock = H(0xc08a5a),
    .roof = H(0xd9a66e),
    .wall = H(0xeed9b4),
    .trees = TreeStyle::Cactus,
    .treeShare = 0.35f,
    .bushShare = 0.25f,
    .rockShare = 0.3f,
    .flatRoofs = true,
};

// Trees gain the share that bushes lose, so houses still get 0.1.
const ThemeLook kSnow{
    .ground = H(0xeef4f8),
    .groundDark = H(0xd6e2ec),
    .groundLight = H(0xffffff),
    .roadSurface = H(0x9a9089),
    .roadBorder = H(0x5f5852),
    .shore = H(0xcfdde8),
    .shallow = H(0x7fc2dc),
    .deep = H(0x3b7fab),
    .foam = H(0xf4fbff),
    .pad = H(0xb4b6b8),
    .foliage = H(0x2f6a4e),
    .shrub = H(0x3f7a5a),
    .rock = H(0x8e949c),
    .roof = H(0x7a3e36),
    .wall = H(0xd9cfc2),
    .trees = TreeStyle::Pine,
    .treeShare = 0.6f,
    .bushShare = 0.1f,
    .rockShare = 0.2f,
    .snowy = true,
};

// The shares add up to 0.85, which leaves houses 0.15, more than in the other themes.
const ThemeLook kNight{
    .ground = H(0x2f5546),
    .groundDark = H(0x27493c),
    .groundLight = H(0x3c6b55),
    .roadSurface = H(0x8a8576),
    .roadBorder = H(0x47443b),
    .shore = H(0x6d6a55),
    .shallow = H(0x2b6482),
    .deep = H(0x17395a),
    .foam = H(0x9fc9de),
    .pad = H(0x8e8f93),
    .foliage = H(0x1f4a33),
    .shrub = H(0x285a3c),
    .rock = H(0x62666b),
    .roof = H(0x6e3a34),
    .wall = H(0xa89f8a),
    .trees = TreeStyle::Broadleaf,
    .treeShare = 0.5f,
    .bushShare = 0.2f,
    .rockShare = 0.15f,
    .lamps = true,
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
    // Grass also serves any value outside the enum, so the reference is always valid.
    return kGrass;
}

}  // namespace tf::art
