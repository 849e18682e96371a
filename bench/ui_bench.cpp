// One frame of a busy UI page: 60 widgets (rounded buttons with shadows, icons, fills, in a grid and a row)
// and 20 texts, one of them a counter that changes every frame, laid out and turned into draw items for a
// 1080 x 1920 screen. CPU only (the GL submission of the resulting single draw item is measured by
// render_bench). Reports allocations and draw items per frame.
#include <charconv>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

Object* Element(Object* parent, Vec2 size) {
    Object* object = Object::Create("Element", parent);
    object->AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, size);
    return object;
}

engine::Text* BuildPage(Object* root) {
    Object* grid = Element(root, {1000, 1200});
    auto& layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = {180, 180};
    layout.spacing = 20;
    const engine::IconPainter icons[] = {&engine::icons::Play, &engine::icons::Home, &engine::icons::Gear,
                                         &engine::icons::Lock, &engine::icons::Coin};
    engine::Text* counter = nullptr;
    for (int i = 0; i < 20; ++i) {
        Object* cell = Element(grid, {180, 180});
        auto& face = cell->AddComponent<engine::UIImage>(Color::FromBytes(72, 158, 250));
        face.cornerRadius = 40;
        cell->AddComponent<engine::Shadow>(Color(0, 0, 0, 0.3f), Vec2(0, -10), 12.0f);
        cell->AddComponent<engine::Button>();
        Object* icon = Element(cell, {100, 100});
        icon->AddComponent<engine::UIImage>(Color::White(), false).SetIcon(icons[i % 5]);
        Object* bar = Element(cell, {150, 20});
        auto& fill = bar->AddComponent<engine::UIImage>(Color::FromBytes(110, 210, 80), false);
        fill.fillMethod = i % 2 ? engine::FillMethod::Horizontal : engine::FillMethod::Radial360;
        fill.fillAmount = 0.3f + 0.03f * i;
        Object* label = Element(cell, {170, 60});
        auto& text = label->AddComponent<engine::Text>("Level " + std::to_string(i + 1), 36.0f);
        text.style = i % 2 ? engine::FontStyle::Bold : engine::FontStyle::Regular;
        if (i == 0) counter = &text;
    }
    return counter;
}

void BM_UiPageFrame(benchmark::State& state) {
    engine::Context context;
    Object* root = Object::Create("Canvas");
    auto& canvas = root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    engine::Text* counter = BuildPage(root);
    engine::DrawList list;
    char digits[16];
    int frame = 0;
    const auto drawFrame = [&] {
        const auto written = std::to_chars(digits, digits + sizeof(digits), 1000 + frame++ % 9000);
        counter->SetText(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
        list.Clear(engine::Mat4(1.0f));
        canvas.CollectOverlay(1080, 1920, list);
    };
    for (int warm = 0; warm < 10000; ++warm) drawFrame();  // every counter value rasterised and measured

    const std::uint64_t allocationsBefore = bench_support::AllocationCount();
    for (auto _ : state) {
        drawFrame();
        benchmark::DoNotOptimize(list.IndexCount());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_support::AllocationCount() - allocationsBefore) / iterations;
    state.counters["draw_items"] = canvas.LastDrawItems();
    state.counters["vertices"] = list.VertexCount();
}

}  // namespace

BENCHMARK(BM_UiPageFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
