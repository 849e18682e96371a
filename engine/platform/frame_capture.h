#pragma once
/// A frame read back from the GL framebuffer, kept until the next read and written out as PNG on demand.
/// Reading reuses its buffer, so capturing every frame allocates nothing once the size is steady.

#include <filesystem>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class FrameCapture {
public:
    /// Reads the default framebuffer's `width` x `height` pixels (the frame about to be presented).
    /// Needs a current GL context; call before the buffer swap.
    void ReadFramebuffer(int width, int height);

    bool HasFrame() const { return !frame_.Empty(); }
    int Width() const { return frame_.Width(); }
    int Height() const { return frame_.Height(); }
    /// The pixel at (x, y), y counted from the top row as in the written image. Alpha is always 1.
    Color PixelAt(int x, int y) const;

    /// Writes the frame as an opaque PNG, top row first. On failure logs one error line naming the file and
    /// returns false.
    bool WritePng(const std::filesystem::path& file) const;

private:
    Image frame_;  // rows as GL gives them: bottom row first, as Image keeps them
};

}  // namespace engine
