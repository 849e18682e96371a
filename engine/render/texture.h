#pragma once
/// A texture made by code: an RGBA8 image plus how it is sampled. The renderer uploads it on first use and
/// again whenever Version() changes, so edit the pixels, then call Apply().
///
/// A texture can also be drawn later: made from a size and a drawing function, its pixels are drawn the
/// first time anything asks for them (the renderer's upload, Pixels, GetPixel), so a texture that is never
/// shown costs nothing but its record. Main thread only, as every texture.
///
/// A texture can instead show what a camera drew into a RenderTarget: made from the target, it samples the
/// target's colour buffer as it stands when the texture is drawn (cameras draw before the UI, so a UI image
/// shows the camera's picture of the same frame). Its own pixels are then unused.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/image.h"

namespace engine {

class RenderTarget;

enum class FilterMode : std::uint8_t {
    Point,     ///< nearest texel: crisp pixel art, masks
    Bilinear,  ///< smooth between texels, no mipmaps
    Trilinear  ///< smooth, with mipmaps (for textures seen small or at an angle, such as cardboard)
};

enum class WrapMode : std::uint8_t { Repeat, Clamp };

class Texture {
public:
    /// A width x height texture filled with `fill`.
    Texture(int width, int height, const Color& fill = Color::White());
    explicit Texture(Image image);
    /// A width x height texture whose pixels `draw` makes when first asked for; it must return an image of
    /// that size.
    Texture(int width, int height, std::function<Image()> draw);
    /// A texture showing `target`'s colour buffer; Width() and Height() are the target's.
    explicit Texture(std::shared_ptr<RenderTarget> target);

    /// The target whose picture this texture shows, or nullptr for a texture of its own pixels.
    const std::shared_ptr<RenderTarget>& Source() const { return source_; }

    int Width() const;
    int Height() const;

    /// The pixels (drawn now if they are still to be drawn); changes reach the GPU after Apply().
    Image& Pixels() { return Drawn(); }
    const Image& Pixels() const { return Drawn(); }
    void SetPixel(int x, int y, const Color& color) { Drawn().SetPixel(x, y, color); }
    Color GetPixel(int x, int y) const { return Drawn().GetPixel(x, y); }
    /// False while a texture made with a drawing function has not been drawn yet.
    bool IsDrawn() const { return !draw_; }
    /// Replaces the whole picture (any size) and applies it.
    void SetImage(Image image);
    /// Marks the pixels as changed so the renderer uploads them again.
    void Apply() { ++version_; }
    /// Makes the texture `height` rows tall on the GPU while its pixels may cover fewer, the bottom ones;
    /// the rows above them are left undefined, so nothing may sample them. A texture that fills from the
    /// bottom (the UI atlas) then keeps no copy of the rows it has not used yet. Such a texture has no
    /// mipmaps while its pixels are short of that height.
    void ReserveRows(int height) { reservedRows_ = height; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap);

    std::uint32_t Version() const { return version_; }

private:
    Image& Drawn() const;

    mutable Image image_;
    mutable std::function<Image()> draw_;
    int width_ = 0, height_ = 0;
    std::shared_ptr<RenderTarget> source_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    std::uint32_t version_ = 1;
    int reservedRows_ = 0;
};

}  // namespace engine
