#pragma once
/// The canvas's one big texture: every glyph, icon and rounded shape the UI draws is rasterised into it at
/// the pixel size it is shown at, the first time that size is needed, and kept. Drawing everything from
/// one texture with one material lets a busy page go to the GPU as a few draw calls.
///
/// Regions are packed in shelves. Sizes come from canvas units times the canvas scale (not from animated
/// element scales), so a warm page adds nothing; every new screen size brings new sizes, though, so a
/// session of resizes fills any atlas. A request that finds the atlas full gets no region and marks the
/// atlas overflowed; the canvas that drew then rebuilds it (every region dropped) and the renderer collects
/// the frame's overlays again, so what is on screen is rasterised afresh at the sizes now shown and no
/// frame draws from pixels that are gone. Only a single frame that needs more than the whole atlas is drawn
/// in part (one warning).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

/// A rectangle of the atlas: where its pixels are and the texture coordinates of its corners.
struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
    UiRect uv;
};

class UiAtlas {
public:
    static constexpr int SIZE = 2048;

    UiAtlas();

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    /// Alpha-blended, unlit, two-sided, sampling the atlas: what every atlas quad is drawn with.
    const Material& GetMaterial() const { return *material_; }
    /// An alpha-blended material for a sprite's own texture (one per texture, made on first use).
    const Material& MaterialFor(const std::shared_ptr<Texture>& texture);

    /// The region stored under `key`, or nullptr.
    const AtlasRegion* Find(std::uint64_t key) const;
    /// Reserves width x height pixels under `key`; write them with SetPixel, then they show after the next
    /// Upload. Nullptr, and the atlas overflowed, when it is full.
    const AtlasRegion* Insert(std::uint64_t key, int width, int height);

    /// Whether an Insert found the atlas full since the last Rebuild.
    bool Overflowed() const { return overflowed_; }
    /// Drops every region (the white block stays) and clears the overflow, so that the frame can be drawn
    /// again from an empty atlas. Refused (false; the overflow is cleared and one warning logged) when the
    /// atlas was already rebuilt in this frame: the frame alone needs more than the atlas holds.
    bool Rebuild();
    /// Counts rebuilds: a cache that keeps regions (a font's glyphs) forgets them when this changes, since
    /// the regions it points at are gone.
    std::uint64_t Generation() const { return generation_; }
    /// Straight (not premultiplied) RGBA bytes at an atlas pixel.
    void SetPixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    /// Texture coordinates inside a block of opaque white, for flat-coloured quads.
    const UiRect& WhiteUv() const { return white_; }

    /// Hands new pixels to the renderer (once per frame at most; nothing to do when nothing was added).
    void Upload();

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Material> material_;
    std::unordered_map<std::uint64_t, AtlasRegion> regions_;
    std::unordered_map<const Texture*, std::shared_ptr<Material>> spriteMaterials_;
    UiRect white_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::uint64_t generation_ = 0;
    std::int64_t rebuiltInFrame_ = -1;
    bool overflowed_ = false;
    bool dirty_ = false;
    bool reportedFull_ = false;

    void AddWhiteBlock();
    /// Makes the kept pixels at least `rows` tall.
    void CoverRows(int rows);
};

/// The current context's atlas.
UiAtlas& GetUiAtlas();

/// Cache keys: a kind in the top byte, then whatever identifies the picture.
enum class AtlasKind : std::uint8_t { Glyph = 1, Shape = 2, Icon = 3 };
constexpr std::uint64_t AtlasKey(AtlasKind kind, std::uint64_t identity) {
    return (static_cast<std::uint64_t>(kind) << 56) | (identity & 0x00FFFFFFFFFFFFFFull);
}

}  // namespace engine
