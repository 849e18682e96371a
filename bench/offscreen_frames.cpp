#include "bench/offscreen_frames.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include <epoxy/gl.h>

#include "bench/allocation_counter.h"

namespace bench_support {

namespace {

engine::BackendOptions TinyWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::BackendOptions options;
    options.width = 16;  // the picture goes to the target; the window only carries the context
    options.height = 16;
    return options;
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

OffscreenFrames::OffscreenFrames(engine::Context& context, int width, int height)
    : context_(context), window_(TinyWindow()) {
    context.log.SetEchoToStderr(false);
    ok_ = window_.Open(context.screen);
    if (!ok_) return;
    context.screen.SetSize(width, height);
    renderer_ = std::make_unique<engine::Renderer>();
    target_ = std::make_shared<engine::RenderTarget>(width, height);
    renderer_->SetOutputTarget(target_);
    context.loop.SetRenderer(renderer_.get());
}

OffscreenFrames::~OffscreenFrames() {
    context_.loop.SetRenderer(nullptr);
    renderer_.reset();
}

void OffscreenFrames::Measure(benchmark::State& state, const std::function<void()>& frame,
                              const std::string& pngFile) {
    double prepare = 0.0, outsideGl = 0.0;
    int drawCalls = 0;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        const double start = Seconds();
        frame();
        const engine::Renderer::Stats& stats = renderer_->LastFrame();
        outsideGl += Seconds() - start - (stats.frameSeconds - stats.prepareSeconds);
        glFinish();
        prepare += stats.prepareSeconds;
        drawCalls = stats.drawCalls;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_iter"] = static_cast<double>(AllocationCount() - allocationsBefore) / iterations;
    state.counters["prepare_ms"] = 1000.0 * prepare / iterations;
    state.counters["frame_cpu_ms"] = 1000.0 * outsideGl / iterations;
    state.counters["draw_calls"] = drawCalls;
    if (!pngFile.empty()) {
        engine::Image image;
        if (renderer_->ReadPixels(target_, image)) image.WritePng(pngFile, true);
    }
}

std::string PngArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--png=", 6) == 0) return argv[i] + 6;
    }
    return {};
}

}  // namespace bench_support
