#pragma once
/// Shapes that several props share: shelf boards on brackets, rows of books, potted plants, lamp
/// shades. Each paints into a ModelBuilder at its current placement; x runs along the piece, y up,
/// and the front faces -z (the camera) with the back towards +z.

#include <cstdint>

#include "engine/core/math.h"
#include "game/look/model.h"

namespace game::look {

/// A board `width` long, `depth` deep, its top at `topY`, front edge at z = 0, on two brackets.
void AddShelfBoard(ModelBuilder& model, float width, float depth, float topY);

/// Books standing on y = `baseY` from x = `fromX` to `toX`, front at z = `frontZ`; sizes, colours and
/// the odd leaning book come from `seed`, so each shelf has its own but the same every run.
void AddBooks(ModelBuilder& model, float fromX, float toX, float baseY, float frontZ, std::uint32_t seed);

/// A clay pot with a low-poly bush, standing on (x, baseY), centred at depth z.
void AddPottedPlant(ModelBuilder& model, float x, float baseY, float z, float size);

/// An open lamp shade of `height` whose lower rim (radius `bottomRadius`) is at `base`, with a glowing
/// bulb under it.
void AddLampShade(ModelBuilder& model, const engine::Vec3& base, float bottomRadius, float height,
                  const engine::Color& color);

}  // namespace game::look
