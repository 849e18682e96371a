#pragma once
/// A picture drawn without a window: a hidden window on SDL's offscreen driver (unless SDL_VIDEODRIVER
/// names another) carrying a GL context, and a renderer drawing the context's frames into a target of the
/// given size, which also becomes the context's screen. For tools and benchmarks that render to a file.

#include <filesystem>
#include <memory>

#include "engine/core/context.h"
#include "engine/platform/window_backend.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace engine {

class OffscreenView {
public:
    OffscreenView(Context& context, int width, int height);
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    /// False when this machine gives no OpenGL 3.3 context; nothing is drawn then.
    bool Ok() const { return renderer_ != nullptr; }
    engine::Renderer& GetRenderer() { return *renderer_; }
    /// Draws the next frames at `width` x `height`, which also becomes the context's screen, as a window
    /// resized by its player would.
    void Resize(int width, int height);

    /// The last frame drawn, read back; false without a context.
    bool Read(Image& image);
    /// The last frame drawn as an opaque PNG; false (with one error line) when it cannot be written.
    bool WritePng(const std::filesystem::path& file);

private:
    Context& context_;
    WindowBackend window_;
    std::shared_ptr<RenderTarget> target_;
    std::unique_ptr<engine::Renderer> renderer_;  // destroyed before the window, while GL still exists
};

}  // namespace engine
