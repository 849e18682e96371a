#pragma once
/// The walls' look for each environment skin: a tiling texture drawn by code from the skin's
/// WallMaterial (base colour, pattern, pattern colour), on a lit material.
///
/// One tile of texture is one repeat of the pattern, with whole numbers of stripes, squares, dots, bricks
/// and waves across it, so it repeats without a seam. Edges are drawn with one texel of soft coverage,
/// crisp at any distance once the texture's mipmaps take over. Materials are made once per product and
/// kept for the context, so switching skins in the store only swaps a pointer.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "game/store/store_product.h"

namespace game::look {

/// Texels along each side of a wall tile.
inline constexpr int WALL_TEXTURE_SIZE = 256;

/// The colour of the wall at (u, v), in tiles: the pattern repeats with period 1 in both. An unknown
/// pattern name draws as "plain".
engine::Color WallPatternAt(const WallMaterial& wall, float u, float v);

/// One tile of the pattern, `size` x `size` texels, each the pattern at its centre.
engine::Image DrawWallTile(const WallMaterial& wall, int size = WALL_TEXTURE_SIZE);

/// A new lit material showing the tile, repeating; the tile is drawn when the texture is first shown.
std::shared_ptr<engine::Material> MakeWallMaterial(const WallMaterial& wall);

/// The material of this skin, made on first use and kept for the context (remade only if the product's
/// WallMaterial has changed since).
const std::shared_ptr<engine::Material>& WallMaterialFor(const EnvironmentSkinProduct& product);

}  // namespace game::look
