#include "game/look/wall_materials.h"

#include <cmath>
#include <map>
#include <string_view>

#include "engine/core/context.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/texture.h"
#include "game/look/procedural.h"

namespace game::look {

namespace {

using procedural::Mix;
using procedural::Shade;

constexpr float PI = 3.14159265358979f;
/// One texel of the tile: an edge goes from one colour to the other over two texels.
constexpr float EDGE = 1.0f / static_cast<float>(WALL_TEXTURE_SIZE);

/// 0 inside (distance < 0), 1 outside, with a soft texel-wide edge.
float Outside(float signedDistance) { return procedural::SmoothStep(-EDGE, EDGE, signedDistance); }

float Fract(float value) { return value - std::floor(value); }

/// Distance of `value` from the nearest multiple of `period`, signed so that the band of half-width
/// `halfWidth` around it is negative.
float BandDistance(float value, float period, float halfWidth) {
    const float offset = Fract(value / period) * period;
    return std::min(offset, period - offset) - halfWidth;
}

/// Soft paper grain, so a plain wall does not look like a flat screen colour.
float Grain(float u, float v) {
    constexpr int CELLS = 64;
    return procedural::TilingNoise(u * CELLS, v * CELLS, CELLS, CELLS, 7u) - 0.5f;
}

float StripesMask(float u, float /*v*/) {
    constexpr float PERIOD = 0.25f;  // four stripes a tile
    return 1.0f - Outside(BandDistance(u + PERIOD * 0.5f, PERIOD, PERIOD * 0.25f));
}

float CheckerMask(float u, float v) {
    constexpr float CELL = 0.25f;  // four by four squares a tile
    const float du = BandDistance(u, CELL * 2.0f, CELL * 0.5f);
    const float dv = BandDistance(v, CELL * 2.0f, CELL * 0.5f);
    const float inU = 1.0f - Outside(du), inV = 1.0f - Outside(dv);
    return inU * (1.0f - inV) + inV * (1.0f - inU);
}

float DotsMask(float u, float v) {
    constexpr float CELL = 0.25f;  // a staggered grid: every other row shifted half a cell
    const float row = std::floor(v / CELL);
    const float shift = std::fmod(row, 2.0f) == 0.0f ? 0.0f : CELL * 0.5f;
    const float cu = Fract((u + shift) / CELL) - 0.5f, cv = Fract(v / CELL) - 0.5f;
    const float distance = std::sqrt(cu * cu + cv * cv) * CELL - CELL * 0.2f;
    return 1.0f - Outside(distance);
}

/// Mortar lines: 1 on the joints, 0 on the bricks.
float BricksMask(float u, float v) {
    constexpr float ROW = 0.125f, BRICK = 0.25f, JOINT = 0.008f;
    const float row = std::floor(v / ROW);
    const float shift = std::fmod(row, 2.0f) == 0.0f ? 0.0f : BRICK * 0.5f;
    const float horizontal = BandDistance(v, ROW, JOINT);
    const float vertical = BandDistance(u + shift, BRICK, JOINT);
    return 1.0f - Outside(std::min(horizontal, vertical));
}

/// Which brick (u, v) lies on, for a small change of tone from brick to brick.
float BrickTone(float u, float v) {
    constexpr float ROW = 0.125f, BRICK = 0.25f;
    const int row = static_cast<int>(std::floor(v / ROW));
    const float shift = row % 2 == 0 ? 0.0f : BRICK * 0.5f;
    const int column = static_cast<int>(std::floor(Fract(u + shift) / BRICK));
    return procedural::Hash01(column, row, 11u) - 0.5f;
}

float WavesMask(float u, float v) {
    constexpr float PERIOD = 0.25f;  // four bands a tile, each crest two whole waves across
    const float crest = v + 0.035f * std::sin(2.0f * PI * 2.0f * u);
    return 1.0f - Outside(BandDistance(crest, PERIOD, PERIOD * 0.22f));
}

bool SameWall(const WallMaterial& a, const WallMaterial& b) {
    return a.color == b.color && a.patternColor == b.patternColor && a.pattern == b.pattern;
}

struct CachedWall {
    WallMaterial wall;
    std::shared_ptr<engine::Material> material;
};

engine::ContextStatic<std::map<std::int32_t, CachedWall>> wallCache;

/// The pattern before clamping: grain and brick tones may push a bright base past 1.
engine::Color PatternColor(const WallMaterial& wall, float u, float v) {
    u = Fract(u);
    v = Fract(v);
    const std::string_view pattern = wall.pattern;
    const engine::Color base = Shade(wall.color, 1.0f + 0.025f * Grain(u, v));
    if (pattern == "stripes") return Mix(base, wall.patternColor, StripesMask(u, v));
    if (pattern == "checker") return Mix(base, wall.patternColor, CheckerMask(u, v));
    if (pattern == "dots") return Mix(base, wall.patternColor, DotsMask(u, v));
    if (pattern == "waves") return Mix(base, wall.patternColor, WavesMask(u, v));
    if (pattern == "bricks") {
        const engine::Color brick = Shade(base, 1.0f + 0.12f * BrickTone(u, v));
        return Mix(brick, wall.patternColor, BricksMask(u, v));
    }
    return base;
}

}  // namespace

engine::Color WallPatternAt(const WallMaterial& wall, float u, float v) {
    const engine::Color color = PatternColor(wall, u, v);
    return {engine::Clamp01(color.r), engine::Clamp01(color.g), engine::Clamp01(color.b), engine::Clamp01(color.a)};
}

engine::Image DrawWallTile(const WallMaterial& wall, int size) {
    engine::Image image(size, size);
    const float step = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.SetPixel(x, y, WallPatternAt(wall, (static_cast<float>(x) + 0.5f) * step,
                                               (static_cast<float>(y) + 0.5f) * step));
        }
    }
    return image;
}

std::shared_ptr<engine::Material> MakeWallMaterial(const WallMaterial& wall) {
    // Drawn when first shown (uploaded, or its pixels read): a skin the player never sees costs nothing.
    auto texture = std::make_shared<engine::Texture>(WALL_TEXTURE_SIZE, WALL_TEXTURE_SIZE,
                                                     [wall] { return DrawWallTile(wall); });
    texture->SetFilter(engine::FilterMode::Trilinear);
    texture->SetWrap(engine::WrapMode::Repeat);
    auto material = std::make_shared<engine::Material>(engine::shaders::Lit());
    material->SetTexture(engine::properties::MAIN_TEX, std::move(texture));
    return material;
}

const std::shared_ptr<engine::Material>& WallMaterialFor(const EnvironmentSkinProduct& product) {
    CachedWall& cached = wallCache.Get()[product.id];
    if (!cached.material || !SameWall(cached.wall, product.wallMaterial)) {
        cached.wall = product.wallMaterial;
        cached.material = MakeWallMaterial(product.wallMaterial);
    }
    return cached.material;
}

}  // namespace game::look
