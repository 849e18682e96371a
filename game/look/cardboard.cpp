#include "game/look/cardboard.h"

#include <cmath>

#include "engine/core/context.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/texture.h"
#include "game/look/procedural.h"

namespace game::look {

namespace {

using procedural::Mix;
using procedural::Shade;
using procedural::SmoothStep;

constexpr float PI = 3.14159265358979f;
constexpr engine::Color KRAFT = engine::Color::FromBytes(196, 150, 98);
constexpr engine::Color KRAFT_DARK = engine::Color::FromBytes(150, 108, 66);
constexpr engine::Color FLUTE_SHADOW = engine::Color::FromBytes(138, 98, 60);

constexpr float SIDE_BOTTOM = 0.25f, SIDE_TOP = 0.5f;

float Fibre(float u, float v) {
    // Fibres run along the track: fine across it, long along it.
    return procedural::TilingNoise(u * 24.0f, v * 48.0f, 24, 48, 3u) - 0.5f;
}

/// The liner seen from above or below: fibres, faint flute ridges showing through, and darker edges.
engine::Color Liner(float u, float across) {
    const float ridge = 0.5f + 0.5f * std::cos(2.0f * PI * CARDBOARD_FLUTES_PER_TILE * u);
    const float edge = 1.0f - SmoothStep(0.0f, 0.12f, std::min(across, 1.0f - across));
    engine::Color color = Shade(KRAFT, 1.0f + 0.025f * Fibre(u, across) - 0.04f * ridge);
    return Mix(color, KRAFT_DARK, edge * 0.7f);
}

/// The cut side: top and bottom liners, and the medium waving between them over hollow flutes.
engine::Color Side(float u, float height) {
    constexpr float LINER = 0.14f;  // each liner's share of the side's height
    constexpr float MEDIUM = 0.09f;  // half the medium's thickness, in shares of the hollow's height
    const float mediumHeight = 1.0f - 2.0f * LINER;
    if (height < LINER || height > 1.0f - LINER) {
        const bool outerEdge = height < 0.03f || height > 0.97f;
        return Shade(KRAFT, outerEdge ? 0.78f : 0.95f + 0.05f * Fibre(u, height));
    }
    const float inside = (height - LINER) / mediumHeight;  // 0 at the lower liner, 1 at the upper
    const float phase = 2.0f * PI * CARDBOARD_FLUTES_PER_TILE * u;
    const float wave = 0.5f + 0.45f * std::sin(phase);
    const float distance = std::abs(inside - wave);
    const float texel = 1.0f / (CARDBOARD_TEXTURE_HEIGHT * 0.25f * mediumHeight);
    const float onMedium = 1.0f - SmoothStep(MEDIUM - texel, MEDIUM + texel, distance);
    // Hollows: darker away from the medium, deepest half way between wave and liner.
    const float depth = SmoothStep(0.0f, 0.45f, distance);
    const engine::Color hollow = Mix(Shade(KRAFT, 0.82f), FLUTE_SHADOW, depth);
    return Mix(hollow, Shade(KRAFT, 1.04f), onMedium);
}

std::shared_ptr<engine::Material> MakeTrackMaterial() {
    // Drawn when first shown: a headless run never draws it.
    auto texture =
        std::make_shared<engine::Texture>(CARDBOARD_TEXTURE_WIDTH, CARDBOARD_TEXTURE_HEIGHT, DrawCardboard);
    texture->SetFilter(engine::FilterMode::Trilinear);
    texture->SetWrap(engine::WrapMode::Repeat);
    auto material = std::make_shared<engine::Material>(engine::shaders::Lit());
    material->SetTexture(engine::properties::MAIN_TEX, std::move(texture));
    return material;
}

engine::ContextStatic<std::shared_ptr<engine::Material>> trackMaterial;

}  // namespace

engine::Color CardboardAt(float u, float v) {
    u -= std::floor(u);
    if (v < SIDE_BOTTOM) return Shade(Liner(u, v / SIDE_BOTTOM), 0.9f);
    if (v < SIDE_TOP) return Side(u, (v - SIDE_BOTTOM) / (SIDE_TOP - SIDE_BOTTOM));
    return Liner(u, (v - SIDE_TOP) / (1.0f - SIDE_TOP));
}

engine::Image DrawCardboard() {
    engine::Image image(CARDBOARD_TEXTURE_WIDTH, CARDBOARD_TEXTURE_HEIGHT);
    for (int y = 0; y < CARDBOARD_TEXTURE_HEIGHT; ++y) {
        for (int x = 0; x < CARDBOARD_TEXTURE_WIDTH; ++x) {
            image.SetPixel(x, y, CardboardAt((static_cast<float>(x) + 0.5f) / CARDBOARD_TEXTURE_WIDTH,
                                             (static_cast<float>(y) + 0.5f) / CARDBOARD_TEXTURE_HEIGHT));
        }
    }
    return image;
}

const std::shared_ptr<engine::Material>& TrackMaterial() {
    std::shared_ptr<engine::Material>& material = trackMaterial.Get();
    if (!material) material = MakeTrackMaterial();
    return material;
}

}  // namespace game::look
