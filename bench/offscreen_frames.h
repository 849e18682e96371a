#pragma once
/// What the drawing benchmarks share: an engine::OffscreenView of the benchmark's size, and the measurement
/// of one frame per iteration.
///
/// Counters written by Measure: allocs_per_iter (heap allocations per frame), prepare_ms (the renderer's CPU
/// time outside GL: collecting, streaming geometry, sorting), frame_cpu_ms (the frame's time outside GL
/// submission: call-ins, tweens, physics and the renderer's preparation) and draw_calls.

#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/context.h"
#include "engine/platform/offscreen_view.h"

namespace bench_support {

class OffscreenFrames {
public:
    /// Opens the context and gives `context` a width x height screen drawn into the target.
    OffscreenFrames(engine::Context& context, int width, int height);

    /// False when this machine gives no OpenGL 3.3 context (the benchmark should skip).
    bool Ok() const { return view_.Ok(); }

    /// Runs `frame` once per iteration (and glFinish, so the picture is counted, not just its submission),
    /// then writes the counters; with a `--png=FILE` argument, writes the last frame there.
    void Measure(benchmark::State& state, const std::function<void()>& frame);

private:
    engine::OffscreenView view_;
};

/// The main of a drawing benchmark: keeps a `--png=FILE` argument for PngFile(), then runs the benchmarks.
int RunDrawingBenchmarks(int argc, char** argv);
/// The file the benchmark's last picture goes to (`--png=FILE`), or empty.
const std::string& PngFile();

}  // namespace bench_support
