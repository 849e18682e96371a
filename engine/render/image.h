#pragma once
/// An RGBA8 picture in memory: what code-made textures start from and what an offscreen frame is read into.
/// Rows run bottom to top, as texture coordinates do: (0, 0) is the bottom-left pixel.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Image {
public:
    Image() = default;
    /// A width x height picture filled with `fill`. Sizes below 0 count as 0.
    Image(int width, int height, const Color& fill = Color::White());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    /// Changes the size, keeping the buffer's capacity (so a reused image allocates nothing at a steady
    /// size). The contents are unspecified afterwards.
    void Resize(int width, int height);
    /// Changes the height only, keeping the rows both heights share; the rows added get `fill`.
    void ResizeRows(int height, const Color& fill);

    /// The pixel at (x, y), y from the bottom row; transparent black outside the picture.
    Color GetPixel(int x, int y) const;
    /// Sets the pixel at (x, y); channels are clamped to 0..1 and rounded; ignored outside the picture.
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);

    /// Four bytes per pixel, rows bottom first, no padding.
    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }

    /// The next mipmap level into `smaller`: half the size (at least 1), each pixel the mean of the 2 x 2 it
    /// covers (of the 2 x 1 or 1 x 2 along a side that is already 1); an odd last row or column is left out,
    /// as GL's own box filter does. Reuses `smaller`'s buffer.
    void HalveInto(Image& smaller) const;

    /// Writes the picture as a PNG, top row first. `opaque` writes every alpha as 255 (screenshots).
    /// On failure logs one error line naming the file and returns false.
    bool WritePng(const std::filesystem::path& file, bool opaque = false) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
