/*
 * Plays a solution in a headless game and measures the run. Simulate starts the game, has
 * DropParts mount the parts from the tray, launches the rover and lets PlayRun feed the button
 * timeline frame by frame. The steps share the level controller's tray and rover, so the game must
 * have reached the build phase before the first drop. Problems at the start or while dropping end
 * the simulation before the launch.
 */
#include "game/scene/simulation.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_button.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/scene/headless_game.h"

namespace game {

namespace {

/// Between two drops, as long as a part takes to rise onto its point.
constexpr int FRAMES_PER_DROP = 30;

}  // namespace

// Needs a ready tray, where `partVisuals` has a non-null look at the index of each part.
// Placements that cannot be made are skipped and reported, so one call lists them all.
std::vector<std::string> DropParts(const Solution& solution, HeadlessGame& game) {
    std::vector<std::string> problems;
    SlotsController& tray = *LevelController::GetSlotsController();
    RoverBehavior& rover = *LevelController::Rover();
    // Marks tray entries already taken, so repeated names use different parts. With wheel, fan,
    // wheel in the tray, wheel@0 takes index 0 and wheel@1 takes index 2.
    std::vector<bool> used(tray.parts.size(), false);
    for (const Placement& placement : solution.placements) {
        std::size_t index = 0;
        while (index < tray.parts.size() && (used[index] || tray.parts[index]->part->name != placement.part)) ++index;
        SnapPoint* snap = rover.AvailableSnapPoint(placement.snap);
        if (index == tray.parts.size() || !snap) {
            problems.push_back("the tray has no \"" + placement.part + "\" for snap point " +
                               std::to_string(placement.snap));
            continue;
        }
        used[index] = true;
        engine::Object& pickable = *tray.partVisuals[index];
        tray.GetFromSlot(pickable);
        tray.SetUpAvailableSlots(pickable);
        tray.PlacePart(pickable, *snap);
        // 30 frames of 1/60 s give each part half a second, the last one included, before the
        // caller goes on.
        game.Frames(FRAMES_PER_DROP);
    }
    return problems;
}

namespace {

// Acts on the first button whose part name matches, then stops. If there is none, the event has no
// effect.
void PressOrRelease(engine::Context& context, const ButtonEvent& event) {
    for (engine::Object* root : context.world.Roots()) {
        std::vector<RoverPartButton*> buttons;
        root->GetComponentsInChildren(buttons);
        for (RoverPartButton* button : buttons) {
            if (!button->Data() || button->Data()->name != event.part) continue;
            if (event.press) button->OnPressed();
            else button->OnReleased();
            return;
        }
    }
}

int CoinsLaidOut() {
    const Pool* coins = LevelController::GetPoolsHandler()->coinPool;
    if (!coins) return 0;
    int count = 0;
    // Adds 1 for a coin that exists and is itself active, 0 otherwise.
    for (const engine::Ref<engine::Object>& coin : coins->PooledObjects()) count += coin && coin->ActiveSelf();
    return count;
}

}  // namespace

std::string ResultName(SimulationOutcome::Result result) {
    switch (result) {
        case SimulationOutcome::Result::Finished: return "finished";
        case SimulationOutcome::Result::Crashed: return "crashed";
        // Leaving out a default case lets compilers warn when a new result is not handled here.
        case SimulationOutcome::Result::TimedOut: break;
    }
    return "timed out";
}

// Call it after the launch. Coins and distance are differences from the values on entry, so what
// the player had before does not count.
SimulationOutcome PlayRun(const Solution& solution, HeadlessGame& game) {
    RoverBehavior& rover = *LevelController::Rover();
    const int coinsBefore = GameController::Coins();
    const float startX = rover.GetTransform().Position().x;
    SimulationOutcome outcome;
    std::size_t next = 0;
    float time = 0.0f;
    while (true) {
        // Events that are due go out before the frame that should feel them. One at 0.04 s waits
        // while `time` is about 0.033 and fires before the fourth frame, when it is about 0.05.
        while (next < solution.timeline.size() && solution.timeline[next].time <= time) {
            PressOrRelease(game.Context(), solution.timeline[next++]);
        }
        game.Frames(1);
        time += HeadlessGame::FRAME;
        // Finishing is tested before crashing and both before the time limit, so a finish on the
        // last allowed frame still counts. At least one frame runs, even with a limit of zero.
        if (rover.IsFinished()) {
            outcome.result = SimulationOutcome::Result::Finished;
            break;
        }
        if (rover.IsCrashed()) {
            outcome.result = SimulationOutcome::Result::Crashed;
            break;
        }
        if (time >= solution.timeLimit) break;
    }
    outcome.time = time;
    outcome.coins = GameController::Coins() - coinsBefore;
    outcome.distance = rover.GetTransform().Position().x - startX;
    return outcome;
}

std::variant<SimulationOutcome, std::vector<std::string>> Simulate(const SimulationRequest& request) {
    HeadlessGame game(request.contentFolder, request.level, request.seed);
    if (!game.Problems().empty()) return game.Problems();
    std::vector<std::string> problems = DropParts(request.solution, game);
    if (!problems.empty()) return problems;
    // Counted before the launch, while no coin has been collected by the run.
    const int coinsOnLevel = CoinsLaidOut();
    LevelController::LaunchVehicle();
    SimulationOutcome outcome = PlayRun(request.solution, game);
    outcome.coinsOnLevel = coinsOnLevel;
    return outcome;
}

}  // namespace game
