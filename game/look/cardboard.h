#pragma once
/// Corrugated cardboard for the tracks: kraft brown liner on the top and bottom faces and the fluted
/// cross-section on the side that faces the camera.
///
/// The texture follows the track strip's layout along v (track_geometry.h): bottom face in 0 ... 0.25,
/// the -z side in 0.25 ... 0.5, the top in 0.5 ... 1. Along u one tile covers the track template's
/// uScale of length and holds a whole number of flutes, so it repeats along the track without a seam.
/// The top darkens a little towards both of its long edges, and the side shows the two liners with the
/// wavy medium between them.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/material.h"

namespace game::look {

inline constexpr int CARDBOARD_TEXTURE_WIDTH = 512;
inline constexpr int CARDBOARD_TEXTURE_HEIGHT = 256;
/// Flutes along one tile (one uScale of track).
inline constexpr int CARDBOARD_FLUTES_PER_TILE = 6;

/// The cardboard at (u, v): u in tiles (period 1), v in the strip's layout (0 ... 1).
engine::Color CardboardAt(float u, float v);

/// One tile of cardboard, CARDBOARD_TEXTURE_WIDTH x CARDBOARD_TEXTURE_HEIGHT texels.
engine::Image DrawCardboard();

/// The tracks' material: lit, smooth-shaded (the strip's shared edges are rounded by its normals),
/// showing the cardboard. Made once per context.
const std::shared_ptr<engine::Material>& TrackMaterial();

}  // namespace game::look
