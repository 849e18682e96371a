// Every screen of the real game, started headless the way it always starts and reached by tapping its
// buttons as a player does, measured one frame per iteration once warm: heap allocations per frame
// ("allocs_per_frame", and "allocating_frames", the share of frames that allocate at all) and the frame's
// time. A headless frame draws nothing, so its time is the frame's CPU work without the renderer; the `Drawn`
// runs add a renderer on SDL's offscreen driver (Mesa's llvmpipe without a GPU) and report the counters of
// bench/offscreen_frames.h, to show what drawing costs on top.
//
// "Warm" means the screen has been shown once before the measured showing: a page's first showing builds its
// pooled tiles, rasterises its texts and starts tween kinds the game had not started yet. Pages that animate
// for a while (the level-complete count-up and coin flight, the game-over entry) are measured over a fixed
// number of frames from their showing; steady screens (the menu, the store, the settings) for as many frames
// as the benchmark library asks, with the same input repeated in cycles (a part dragged to and fro, the store
// swiped there and back).
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/offscreen_frames.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_store.h"
#include "tests/game/scene/game_player.h"

namespace {

using whole_game::Player;
using Frame = std::function<void()>;
/// Takes the game to its screen and warms it; the frame to measure, or an empty one with `problem` set.
using Arrival = Frame (*)(Player& player, std::string& problem);

constexpr const char* PLAY = "UI/UIMainMenu/Play";
constexpr const char* DECLINE_REWARD = "UI/UIComplete/NoThanks";
constexpr const char* NO_THANKS = "UI/UIGameOver/NoThanks";
constexpr const char* STORE = "UI/UIMainMenu/Store";
constexpr const char* STORE_CLOSE = "UI/UIStore/Close";
constexpr const char* STORE_PAGES = "UI/UIStore/Panel/PagesArea";
constexpr const char* GEAR = "UI/UIMainMenu/Settings/Gear";

/// No frame: the screen was not reached, and `problem` says why.
Frame Unreached(std::string& problem, std::string why) {
    problem = std::move(why);
    return {};
}

/// A frame that checks `still` first: an animated page measured past its end would measure another screen.
Frame WhileShowing(Player& player, std::function<bool()> still, const char* what) {
    return [&player, still = std::move(still), what] {
        if (!still()) throw std::runtime_error(what);
        player.game.Frames(1);
    };
}

Frame BuildPhaseDrag(Player& player, std::string& problem) {
    player.Seconds(1.0f);
    const game::SlotsController& tray = *game::LevelController::GetSlotsController();
    const auto points = game::LevelController::Rover()->AvailableSnapPoints();
    if (tray.partVisuals.empty() || points.empty() || !points.front()) {
        return Unreached(problem, "no part or no free point");
    }
    const engine::Vec2 from = Player::OnScreen(tray.partVisuals.front()->GetTransform());
    const engine::Vec2 to = Player::OnScreen(points.front()->GetTransform());
    player.Pointer(engine::PointerPhase::Down, from);
    // To and fro between the tray and the first free point, over it and off it again, two seconds a round.
    auto step = std::make_shared<int>(0);
    Frame frame = [&player, step, from, to] {
        const float along = 0.5f - 0.5f * std::cos(static_cast<float>((*step)++) * 3.14159265f / 60.0f);
        player.Pointer(engine::PointerPhase::Move, from + (to - from) * along);
    };
    for (int warm = 0; warm < 240; ++warm) frame();
    return frame;
}

Frame MainMenuIdle(Player& player, std::string& problem) {
    player.Seconds(2.0f);
    if (!Player::Displayed<game::UIMainMenu>()) return Unreached(problem, "the menu is not shown");
    return [&player] { player.game.Frames(1); };
}

/// Empty once the menu is back with the level laid out behind it, or why it is not.
std::string BackOnTheMenu(Player& player) {
    if (!player.WaitFor(Player::Displayed<game::UIMainMenu>, 3.0f)) return "the page led to no menu";
    player.Seconds(0.5f);
    return "";
}

/// Level 1 assembled by dragging and won: empty, or why the complete page did not come.
std::string WinLevelOne(Player& player) {
    player.Seconds(1.0f);  // the tray flies in
    const std::vector<std::string> problems = player.AssembleLevelOne();
    if (!problems.empty()) return problems.front();
    if (!player.Tap(PLAY)) return "no play button";
    return player.WaitFor(Player::Displayed<game::UIComplete>, 60.0f) ? "" : "level 1 was not won";
}

Frame LevelComplete(Player& player, std::string& problem) {
    if (problem = WinLevelOne(player); !problem.empty()) return {};
    game::GameController::SetCurrentLevelNumber(1);  // the menu the page leads to lays level 1 out again
    const game::UIComplete& page = *game::UIController::GetPage<game::UIComplete>();
    if (!player.WaitFor([&] { return page.noThanksButtonText.group->alpha == 1.0f; }, 8.0f) ||
        !player.Tap(DECLINE_REWARD)) {
        return Unreached(problem, "the complete page offers no decline");
    }
    if (problem = BackOnTheMenu(player); !problem.empty()) return {};
    if (problem = WinLevelOne(player); !problem.empty()) return {};
    return WhileShowing(player, Player::Displayed<game::UIComplete>, "the complete page closed");
}

/// The rover filled in the tray's order, launched and fallen: empty, or why the game-over page did not
/// come.
std::string CrashFilled(Player& player) {
    player.Seconds(1.0f);  // the tray flies in
    const std::vector<std::string> problems = player.FillTray();
    if (!problems.empty()) return problems.front();
    if (!player.Tap(PLAY)) return "no play button";
    return player.WaitFor(Player::Displayed<game::UIGameOver>, 60.0f) ? "" : "the filled rover did not fall";
}

Frame GameOver(Player& player, std::string& problem) {
    player.Seconds(0.5f);
    if (problem = CrashFilled(player); !problem.empty()) return {};
    if (!player.WaitFor([&] { return static_cast<bool>(player.Tap(NO_THANKS)); }, 5.0f)) {
        return Unreached(problem, "the game-over page has no decline button");
    }
    if (problem = BackOnTheMenu(player); !problem.empty()) return {};
    if (problem = CrashFilled(player); !problem.empty()) return {};
    return WhileShowing(player, Player::Displayed<game::UIGameOver>, "the game-over page closed");
}

/// A swipe is a press, 10 moves a frame each and the release; the page then has half a second to settle.
constexpr int SWIPE_FRAMES = 12;
constexpr int SWIPE_AND_SETTLE = SWIPE_FRAMES + 30;

Frame StoreSwiping(Player& player, std::string& problem) {
    player.Seconds(1.0f);
    for (const char* tap : {STORE, STORE_CLOSE, STORE}) {
        if (!player.Tap(tap)) return Unreached(problem, std::string(tap) + " is not shown");
        player.Seconds(1.0f);
    }
    const engine::Object* pages = player.Find(STORE_PAGES);
    if (!pages || !pages->GetComponent<engine::RectTransform>()) return Unreached(problem, "no store pages");
    const engine::Vec2 centre = player.OnScreen(*pages->GetComponent<engine::RectTransform>());
    // A swipe to the next page, then one back.
    auto step = std::make_shared<int>(0);
    Frame frame = [&player, step, centre] {
        const int at = (*step)++ % (2 * SWIPE_AND_SETTLE);
        const int inSwipe = at % SWIPE_AND_SETTLE;
        const float direction = at < SWIPE_AND_SETTLE ? -1.0f : 1.0f;
        const engine::Vec2 start = centre - engine::Vec2(direction * 250.0f, 0.0f);
        const engine::Vec2 along = start + engine::Vec2(50.0f * direction * static_cast<float>(inSwipe), 0);
        if (inSwipe == 0)
            player.Pointer(engine::PointerPhase::Down, start);
        else if (inSwipe < SWIPE_FRAMES - 1)
            player.Pointer(engine::PointerPhase::Move, along);
        else if (inSwipe == SWIPE_FRAMES - 1)
            player.Pointer(engine::PointerPhase::Up, along);
        else
            player.game.Frames(1);
    };
    const game::UIStore& store = *game::UIController::GetPage<game::UIStore>();
    const int firstPage = store.CurrentPageIndex();
    for (int warm = 0; warm < SWIPE_AND_SETTLE; ++warm) frame();
    if (store.CurrentPageIndex() == firstPage) return Unreached(problem, "the swipe did not turn the page");
    for (int warm = 0; warm < 3 * SWIPE_AND_SETTLE; ++warm) frame();
    if (!Player::Displayed<game::UIStore>()) return Unreached(problem, "the swipes closed the store");
    return frame;
}

Frame SettingsUnfolded(Player& player, std::string& problem) {
    player.Seconds(1.0f);
    for (int tap = 0; tap < 3; ++tap) {  // unfolded, folded and unfolded again
        if (!player.Tap(GEAR)) return Unreached(problem, "no settings gear");
        player.Seconds(1.0f);
    }
    return [&player] { player.game.Frames(1); };
}

/// The frame to measure on `arrive`'s screen, or an empty one with the reason in `problem`.
Frame Reach(Player& player, Arrival arrive, std::string& problem) {
    if (!player.game.Problems().empty()) return Unreached(problem, player.game.Problems().front());
    return arrive(player, problem);
}

void Headless(benchmark::State& state, int level, Arrival arrive) {
    Player player(level);
    std::string problem;
    const Frame frame = Reach(player, arrive, problem);
    if (!frame) {
        state.SkipWithError(problem.c_str());
        return;
    }
    std::uint64_t allocations = 0, allocatingFrames = 0;
    try {
        for (auto _ : state) {
            const std::uint64_t before = bench_support::AllocationCount();
            frame();
            const std::uint64_t made = bench_support::AllocationCount() - before;
            allocations += made;
            allocatingFrames += made > 0;
        }
    } catch (const std::runtime_error& ended) {
        state.SkipWithError(ended.what());
        return;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / frames;
}

void Drawn(benchmark::State& state, int level, Arrival arrive) {
    Player player(level);
    bench_support::OffscreenFrames frames(player.game.Context(), game::HeadlessGame::WIDTH,
                                          game::HeadlessGame::HEIGHT);
    std::string problem = frames.Ok() ? "" : "no OpenGL 3.3 context";
    const Frame frame = frames.Ok() ? Reach(player, arrive, problem) : Frame();
    if (!frame) {
        state.SkipWithError(problem.c_str());
        return;
    }
    try {
        frames.Measure(state, frame);
    } catch (const std::runtime_error& ended) {
        state.SkipWithError(ended.what());
    }
}

/// The complete page has counted up, flown its coins and credited them two seconds after it shows, and
/// fades its buttons in within the third; the game-over page pops in, pulses and shows its decline button
/// within two and a half.
constexpr int COMPLETE_FRAMES = 180;
constexpr int GAME_OVER_FRAMES = 150;

}  // namespace

// Every screen is measured over level 1 but game over, reached on the first level whose rover, filled in
// the tray's order and given no button, falls to the floor.
BENCHMARK_CAPTURE(Headless, build_phase_drag, 1, BuildPhaseDrag);
BENCHMARK_CAPTURE(Headless, main_menu, 1, MainMenuIdle);
BENCHMARK_CAPTURE(Headless, level_complete, 1, LevelComplete)->Iterations(COMPLETE_FRAMES);
BENCHMARK_CAPTURE(Headless, game_over, whole_game::LevelThatCrashesFilled(), GameOver)
    ->Iterations(GAME_OVER_FRAMES);
BENCHMARK_CAPTURE(Headless, store_swiping, 1, StoreSwiping);
BENCHMARK_CAPTURE(Headless, settings_unfolded, 1, SettingsUnfolded);
BENCHMARK_CAPTURE(Drawn, build_phase_drag, 1, BuildPhaseDrag)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, main_menu, 1, MainMenuIdle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, level_complete, 1, LevelComplete)
    ->Iterations(COMPLETE_FRAMES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, game_over, whole_game::LevelThatCrashesFilled(), GameOver)
    ->Iterations(GAME_OVER_FRAMES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, store_swiping, 1, StoreSwiping)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawn, settings_unfolded, 1, SettingsUnfolded)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench_support::RunDrawingBenchmarks(argc, argv);
}
