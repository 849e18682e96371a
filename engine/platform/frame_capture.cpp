#include "engine/platform/frame_capture.h"

#include <epoxy/gl.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

void FrameCapture::ReadFramebuffer(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The renderer may have left its own target bound; the frame to present is in the default one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

Color FrameCapture::PixelAt(int x, int y) const {
    if (!HasFrame() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color::Clear();
    const std::size_t row = static_cast<std::size_t>(height_ - 1 - y);
    const std::uint8_t* pixel =
        &pixels_[(row * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
}

bool FrameCapture::WritePng(const std::filesystem::path& file) const {
    const std::string name = file.string();
    if (!HasFrame()) {
        GetLog().Error("[Screenshot]: cannot write '" + name + "': no frame was drawn");
        return false;
    }
    // GL rows run bottom to top and alpha may hold whatever blending left there; a screenshot is opaque.
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> image(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&image[static_cast<std::size_t>(y) * stride],
                    &pixels_[static_cast<std::size_t>(height_ - 1 - y) * stride], stride);
    }
    for (std::size_t i = 3; i < image.size(); i += 4) image[i] = 255;

    errno = 0;
    if (!stbi_write_png(name.c_str(), width_, height_, 4, image.data(), static_cast<int>(stride))) {
        const std::string reason = errno != 0 ? std::strerror(errno) : "the image could not be encoded";
        GetLog().Error("[Screenshot]: cannot write '" + name + "': " + reason);
        return false;
    }
    return true;
}

}  // namespace engine
