#pragma once
/// An offscreen picture a camera can draw into: an RGBA8 colour buffer and, optionally, a depth buffer.
/// The renderer makes the GL objects on first use and remakes them when the size changes. A multisampled
/// target (`samples` above 1) holds several samples a pixel and cannot be sampled as a texture: the renderer
/// draws the scene into one and resolves it into the picture shown.

#include <algorithm>
#include <cstdint>

namespace engine {

class RenderTarget {
public:
    /// Sizes in pixels; values below 1 count as 1.
    RenderTarget(int width, int height, bool depth = true, int samples = 0)
        : depth_(depth), samples_(samples) {
        SetSize(width, height);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasDepth() const { return depth_; }
    int Samples() const { return samples_; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    void SetSize(int width, int height) {
        width = std::max(width, 1);
        height = std::max(height, 1);
        if (width == width_ && height == height_) return;
        width_ = width;
        height_ = height;
        ++version_;
    }
    /// Changes whenever the GL objects must be remade.
    std::uint32_t Version() const { return version_; }

private:
    int width_ = 0;
    int height_ = 0;
    bool depth_;
    int samples_;
    std::uint32_t version_ = 0;
};

}  // namespace engine
