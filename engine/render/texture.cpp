/*
 * Holds pixels or a render target and counts changes: setters that alter the picture or its
 * sampling end in Apply(), which raises the version the renderer compares.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/render/render_target.h"

namespace engine {

Texture::Texture(int width, int height, const Color& fill) : image_(width, height, fill) {}

Texture::Texture(Image image) : image_(std::move(image)) {}

Texture::Texture(std::shared_ptr<RenderTarget> target) : source_(std::move(target)) {}

int Texture::Width() const { return source_ ? source_->Width() : image_.Width(); }

int Texture::Height() const { return source_ ? source_->Height() : image_.Height(); }

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    Apply();
}

void Texture::SetFilter(FilterMode filter) {
    // An unchanged value returns early, so the version stays and causes no upload.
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
