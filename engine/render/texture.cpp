#include "engine/render/texture.h"

#include <utility>

namespace engine {

Texture::Texture(int width, int height, const Color& fill) : image_(width, height, fill) {}

Texture::Texture(Image image) : image_(std::move(image)) {}

void Texture::SetImage(Image image) {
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
