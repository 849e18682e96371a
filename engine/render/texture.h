#pragma once
/// A texture made by code: an RGBA8 image plus how it is sampled. The renderer uploads it on first use and
/// again whenever Version() changes, so edit the pixels, then call Apply().

#include <cstdint>

#include "engine/render/image.h"

namespace engine {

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

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }

    /// The pixels; changes reach the GPU after Apply().
    Image& Pixels() { return image_; }
    const Image& Pixels() const { return image_; }
    void SetPixel(int x, int y, const Color& color) { image_.SetPixel(x, y, color); }
    Color GetPixel(int x, int y) const { return image_.GetPixel(x, y); }
    /// Replaces the whole picture (any size) and applies it.
    void SetImage(Image image);
    /// Marks the pixels as changed so the renderer uploads them again.
    void Apply() { ++version_; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap);

    std::uint32_t Version() const { return version_; }

private:
    Image image_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    std::uint32_t version_ = 1;
};

}  // namespace engine
