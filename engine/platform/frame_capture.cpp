#include "engine/platform/frame_capture.h"

#include "engine/render/gl.h"

#include "engine/core/log.h"

namespace engine {

void FrameCapture::ReadFramebuffer(int width, int height) {
    if (width <= 0 || height <= 0) return;
    frame_.Resize(width, height);
    // The renderer may have left its own target bound; the frame to present is in the default one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame_.Data());
}

Color FrameCapture::PixelAt(int x, int y) const {
    if (!HasFrame() || x < 0 || y < 0 || x >= Width() || y >= Height()) return Color::Clear();
    // Alpha holds whatever blending left in the framebuffer; what is presented is opaque.
    return frame_.GetPixel(x, Height() - 1 - y).WithAlpha(1.0f);
}

bool FrameCapture::WritePng(const std::filesystem::path& file) const {
    if (!HasFrame()) {
        GetLog().Error("[Screenshot]: cannot write '" + file.string() + "': no frame was drawn");
        return false;
    }
    return frame_.WritePng(file, true);
}

}  // namespace engine
