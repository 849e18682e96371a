/*
 * Holds its pixels as a ready image, or as a drawing function run when they are first needed, or
 * takes its size from a render target. A changed filter or wrap raises the version just as new
 * pixels do.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/render/render_target.h"

namespace engine {

Texture::Texture(int width, int height, const Color& fill) : image_(width, height, fill) {}

Texture::Texture(Image image) : image_(std::move(image)) {}

Texture::Texture(int width, int height, std::function<Image()> draw)
    : draw_(std::move(draw)), width_(width), height_(height) {}

Texture::Texture(std::shared_ptr<RenderTarget> target) : source_(std::move(target)) {}

int Texture::Width() const {
    if (source_) return source_->Width();
    return draw_ ? width_ : image_.Width();
}

int Texture::Height() const {
    if (source_) return source_->Height();
    return std::max(reservedRows_, draw_ ? height_ : image_.Height());
}

Image& Texture::Drawn() const {
    if (draw_) {
        // The function is taken out before it runs, so a request for pixels made while drawing
        // does not start it again.
        image_ = std::exchange(draw_, nullptr)();
    }
    return image_;
}

void Texture::SetImage(Image image) {
    draw_ = nullptr;
    image_ = std::move(image);
    Apply();
}

void Texture::SetFilter(FilterMode filter) {
    if (filter == filter_) return;
    filter_ = filter;
    Apply();
}

void Texture::SetWrap(WrapMode wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    Apply();
}

}  // namespace engine
