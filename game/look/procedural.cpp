/*
 * Turns integer lattice points into repeatable pseudo-random values and blends them into noise,
 * with a few colour helpers beside it. TilingNoise wraps the corners of a cell into the period,
 * gets a value for each from Hash01 and blends the four with SmoothStep weights. Nothing is stored
 * between calls.
 */
#include "game/look/procedural.h"

#include <cmath>

namespace game::look::procedural {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    // The rotation between mixing in x and y makes their order count, so (1, 2) and (2, 1) are not
    // treated alike.
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // The 24 bits left fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
}

namespace {
int Wrap(int value, int period) {
    // The remainder takes the sign of value: -1 % 4 is -1, which becomes 3.
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}
}  // namespace

float TilingNoise(float x, float y, int cellsX, int cellsY, std::uint32_t seed) {
    cellsX = cellsX < 1 ? 1 : cellsX;
    cellsY = cellsY < 1 ? 1 : cellsY;
    // Floor rather than a plain cast, which would round -0.5 to cell 0 instead of -1.
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = SmoothStep(0.0f, 1.0f, x - fx), ty = SmoothStep(0.0f, 1.0f, y - fy);
    auto corner = [&](int dx, int dy) {
        return Hash01(Wrap(x0 + dx, cellsX), Wrap(y0 + dy, cellsY), seed);
    };
    const float bottom = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
    const float top = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
    return bottom + (top - bottom) * ty;
}

float SmoothStep(float edge0, float edge1, float value) {
    // Also keeps the division below from dividing by zero.
    if (edge1 <= edge0) return value < edge0 ? 0.0f : 1.0f;
    const float t = engine::Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

engine::Color Shade(const engine::Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return engine::LerpUnclamped(a, b, engine::Clamp01(t));
}

}  // namespace game::look::procedural
