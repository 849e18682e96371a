/*
 * Opens a tiny window for its GL context, then has the context's loop draw through a renderer into
 * a separate target. If opening fails there is no renderer, which the other methods check for.
 */
#include "engine/platform/offscreen_view.h"

#include <cstdlib>

namespace engine {

namespace {

BackendOptions HiddenWindow() {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BackendOptions options;
    options.width = 16;  // the picture goes to the target; the window only carries the context
    options.height = 16;
    return options;
}

}  // namespace

OffscreenView::OffscreenView(Context& context, int width, int height)
    : context_(context), window_(HiddenWindow()) {
    if (!window_.Open(context.screen)) return;
    // Must follow Open, which fills the screen with the window's own size.
    context.screen.SetSize(width, height);
    renderer_ = std::make_unique<engine::Renderer>();
    target_ = std::make_shared<RenderTarget>(width, height);
    renderer_->SetOutputTarget(target_);
    context.loop.SetRenderer(renderer_.get());
}

void OffscreenView::Resize(int width, int height) {
    context_.screen.SetSize(width, height);
    if (!renderer_) return;
    target_ = std::make_shared<RenderTarget>(width, height);
    renderer_->SetOutputTarget(target_);
}

OffscreenView::~OffscreenView() {
    // The loop holds a raw pointer, so it is cleared before the renderer is destroyed.
    if (renderer_) context_.loop.SetRenderer(nullptr);
    renderer_.reset();
}

bool OffscreenView::Read(Image& image) {
    return renderer_ && renderer_->ReadPixels(target_, image);
}

bool OffscreenView::WritePng(const std::filesystem::path& file) {
    Image image;
    return Read(image) && image.WritePng(file, true);
}

}  // namespace engine
