/*
 * Keeps an RGBA8 picture in one packed byte buffer and edits, shrinks and saves it. Colours become
 * bytes in one helper, which pixel writes and fills share, and a pixel's offset is (y * width + x)
 * * 4 throughout. Resize sets both dimensions and the buffer together, so the bounds checks on the
 * dimensions also guard the buffer. Saving works on a flipped copy, encodes it through a callback
 * into an open file, and reports success only after the file has closed without error.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

// The one definition of the PNG writer in the engine.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/log.h"

namespace engine {

namespace {
// Rounds to nearest rather than truncating: 0.5 gives 127.5, which becomes 128. Clamping first
// keeps the result within a byte.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Image::Image(int width, int height, const Color& fill) {
    Resize(width, height);
    Fill(fill);
}

void Image::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Widening before the multiplication keeps large dimensions from overflowing int.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
}

void Image::ResizeRows(int height, const Color& fill) {
    // Must be read before Resize overwrites height_. When the picture shrinks, the loop below has
    // no rows to fill.
    const int before = height_;
    Resize(width_, height);  // rows go bottom first, so the shared ones stay where they are
    for (int y = before; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) SetPixel(x, y, fill);
    }
}

void Image::HalveInto(Image& smaller) const {
    // The target must be a different image, since it is resized before the source is read.
    smaller.Resize(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
    if (Empty()) return;
    // A step of 0 makes both samples along a one-pixel side the same pixel, so reads stay inside
    // the buffer and the mean is unchanged.
    const int stepX = width_ > 1 ? 1 : 0;
    const int stepY = height_ > 1 ? 1 : 0;
    const auto at = [this](int x, int y) { return &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4]; };
    std::uint8_t* out = smaller.Data();
    for (int y = 0; y < smaller.height_; ++y) {
        for (int x = 0; x < smaller.width_; ++x, out += 4) {
            const int sx = x * 2, sy = y * 2;
            const std::uint8_t* a = at(sx, sy);
            const std::uint8_t* b = at(sx + stepX, sy);
            const std::uint8_t* c = at(sx, sy + stepY);
            const std::uint8_t* d = at(sx + stepX, sy + stepY);
            for (int channel = 0; channel < 4; ++channel) {
                // The sum is done in int, so four bytes cannot overflow it, and the + 2 rounds to
                // nearest: 255, 255, 0, 0 gives 512 / 4 = 128.
                out[channel] = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Image::Fill(const Color& color) {
    const std::uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], bytes, 4);
}

bool Image::WritePng(const std::filesystem::path& file, bool opaque) const {
    const std::string name = file.string();
    if (Empty()) {
        GetLog().Error("[Image]: cannot write '" + name + "': the image is empty");
        return false;
    }
    // PNG rows run top to bottom; ours run bottom to top.
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> rows(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        // With a height of 3, output row 0 takes stored row 2.
        std::memcpy(&rows[static_cast<std::size_t>(y) * stride],
                    &pixels_[static_cast<std::size_t>(height_ - 1 - y) * stride], stride);
    }
    if (opaque) {
        for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    }
    // stb's own file writer ignores what fwrite and fclose say, so a full disk left a cut-off PNG that
    // looked written; the encoded bytes go through our own writes, each checked.
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (!out) {
        GetLog().Error("[Image]: cannot write '" + name + "': " + std::strerror(errno));
        return false;
    }
    // The encoder's callback captures nothing, so the file and the first error reach it through
    // the context pointer. Once an error is held, further writes are skipped.
    struct Sink {
        std::FILE* out;
        int error = 0;
    } sink{out};
    // Cleared so that an old value is not reported as the cause; EIO stands in when a failing call
    // sets no errno.
    errno = 0;
    const int encoded = stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto& to = *static_cast<Sink*>(context);
            if (to.error == 0 && std::fwrite(data, 1, static_cast<std::size_t>(size), to.out) !=
                                     static_cast<std::size_t>(size))
                to.error = errno != 0 ? errno : EIO;
        },
        &sink, width_, height_, 4, rows.data(), static_cast<int>(stride));
    // Pushes out buffered bytes, since a full disk may only show up here.
    if (sink.error == 0 && std::fflush(out) != 0) sink.error = errno != 0 ? errno : EIO;
    // fclose comes first in the condition so the file is closed even after an earlier error, which
    // is kept as the reason.
    if (std::fclose(out) != 0 && sink.error == 0) sink.error = errno != 0 ? errno : EIO;
    if (encoded && sink.error == 0) return true;
    const std::string reason = sink.error != 0 ? std::strerror(sink.error) : "the image could not be encoded";
    GetLog().Error("[Image]: cannot write '" + name + "': " + reason);
    // A cut-off picture is taken away rather than left to pass for a whole one; a device stays.
    std::error_code ignored;
    // Runs after the close; the error_code overloads report failure without throwing, so the
    // caller still gets false.
    if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
    return false;
}

}  // namespace engine
