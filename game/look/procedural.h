#pragma once
/// Small deterministic helpers for pictures made by code: hashed noise that tiles, and soft edges.
/// Everything here is a pure function of its arguments (no engine random), so a texture comes out the
/// same in every run and under every --seed.

#include <cstdint>

#include "engine/core/math.h"

namespace game::look::procedural {

/// A well-mixed 32-bit hash of three integers.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed);
/// Hash mapped to [0, 1).
float Hash01(std::int32_t x, std::int32_t y, std::uint32_t seed);

/// Smooth value noise in [0, 1] at (x, y), on a lattice of `cellsX` x `cellsY` cells that repeats every
/// `cellsX` units in x and `cellsY` in y (each at least 1), so a picture sampled over one period tiles.
float TilingNoise(float x, float y, int cellsX, int cellsY, std::uint32_t seed);

/// 0 below `edge0`, 1 above `edge1`, a smooth ramp between; a hard step at edge0 when edge1 <= edge0.
float SmoothStep(float edge0, float edge1, float value);

/// Each channel of `color` times `factor` (alpha kept).
engine::Color Shade(const engine::Color& color, float factor);
/// Linear blend of two colours, t clamped to [0, 1].
engine::Color Mix(const engine::Color& a, const engine::Color& b, float t);

}  // namespace game::look::procedural
