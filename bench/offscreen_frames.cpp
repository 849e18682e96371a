/*
 * Times frames drawn offscreen and keeps the CPU work apart from GL submission.
 * RunDrawingBenchmarks stores the picture path before any benchmark runs, and Measure reads it
 * back after its loop to decide whether to write the view's picture.
 */
#include "bench/offscreen_frames.h"

#include <chrono>
#include <cstring>

#include <epoxy/gl.h>

#include "bench/allocation_counter.h"

namespace bench_support {

namespace {

std::string pngFile;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

OffscreenFrames::OffscreenFrames(engine::Context& context, int width, int height) : view_(context, width, height) {
    context.log.SetEchoToStderr(false);
}

void OffscreenFrames::Measure(benchmark::State& state, const std::function<void()>& frame) {
    double prepare = 0.0, outsideGl = 0.0;
    int drawCalls = 0;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        const double start = Seconds();
        frame();
        const engine::Renderer::Stats& stats = view_.GetRenderer().LastFrame();
        // Takes off submission alone: a 10 ms frame with frameSeconds at 6 ms and prepareSeconds
        // at 2 ms adds 10 - (6 - 2) = 6 ms. It is read before glFinish, so that wait counts in the
        // iteration's time but not here.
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
    if (!PngFile().empty()) view_.WritePng(PngFile());
}

const std::string& PngFile() { return pngFile; }

int RunDrawingBenchmarks(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The 6 is the length of "--png="; if it is given twice, the last one wins.
        if (std::strncmp(argv[i], "--png=", 6) == 0) pngFile = argv[i] + 6;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
