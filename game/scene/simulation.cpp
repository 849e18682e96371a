#include "game/scene/simulation.h"

#include <atomic>
#include <unistd.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/initialiser_content.h"
#include "game/core/prefs_settings.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_button.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/scene/game_scene.h"

namespace game {

namespace {

constexpr float FRAME = 1.0f / 60.0f;
/// The start-up, the loader's fade and the tray's fly-in take less than this.
constexpr int MOST_FRAMES_TO_THE_TRAY = 600;
/// Between two drops, as long as a part takes to rise onto its point.
constexpr int FRAMES_PER_DROP = 30;

std::string PrefsKey(PrefsSettings::Key key) {
    return std::string(PrefsSettings::PREFS_PREFIX) + std::string(PrefsSettings::KeyName(key));
}

/// A data folder of the run's own, removed with it.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        static std::atomic<int> runs{0};
        path_ = std::filesystem::temp_directory_path() /
                ("cardboard-rover-simulate-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

bool TrayIsReady() {
    const SlotsController* tray = LevelController::GetSlotsController();
    if (!tray || !LevelController::GetLevel()) return false;
    for (const engine::Object* visuals : tray->partVisuals) {
        if (!visuals) return false;
    }
    return tray->partVisuals.size() == tray->parts.size();
}

/// Takes each placed part from the tray and drops it on its point, as the drag handler does.
std::vector<std::string> DropParts(const Solution& solution, engine::Context& context) {
    std::vector<std::string> problems;
    SlotsController& tray = *LevelController::GetSlotsController();
    RoverBehavior& rover = *LevelController::Rover();
    std::vector<bool> used(tray.parts.size(), false);
    for (const Placement& placement : solution.placements) {
        std::size_t index = 0;
        while (index < tray.parts.size() && (used[index] || tray.parts[index]->part->name != placement.part)) ++index;
        SnapPoint* snap = nullptr;
        for (SnapPoint* point : rover.AvailableSnapPoints()) {
            if (point && point->Id() == placement.snap) snap = point;
        }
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
        for (int frame = 0; frame < FRAMES_PER_DROP; ++frame) context.loop.RunFrame(FRAME);
    }
    return problems;
}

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

}  // namespace

std::string ResultName(SimulationOutcome::Result result) {
    switch (result) {
        case SimulationOutcome::Result::Finished: return "finished";
        case SimulationOutcome::Result::Crashed: return "crashed";
        case SimulationOutcome::Result::TimedOut: break;
    }
    return "timed out";
}

std::variant<SimulationOutcome, std::vector<std::string>> Simulate(const SimulationRequest& request) {
    TemporaryDataFolder data;
    engine::Context context;
    context.log.SetEchoToStderr(false);
    context.paths.contentFolder = request.contentFolder;
    context.paths.dataFolder = data.Path();
    context.random.SetSeed(request.seed);
    context.preferences.Open(data.Path());
    context.preferences.SetInt(PrefsKey(PrefsSettings::Key::CurrentLevelNumber), request.level);

    std::vector<std::string> problems = RegisterScenes(request.contentFolder);
    if (!problems.empty()) return problems;
    context.scenes.LoadNow(FIRST_SCENE_NAME);
    for (int frame = 0; frame < MOST_FRAMES_TO_THE_TRAY && !TrayIsReady(); ++frame) context.loop.RunFrame(FRAME);
    if (!TrayIsReady()) return std::vector<std::string>{"the level's build phase did not start"};

    problems = DropParts(request.solution, context);
    if (!problems.empty()) return problems;

    RoverBehavior& rover = *LevelController::Rover();
    const int coinsBefore = GameController::Coins();
    const float startX = rover.GetTransform().Position().x;
    LevelController::LaunchVehicle();

    SimulationOutcome outcome;
    std::size_t next = 0;
    float time = 0.0f;
    while (true) {
        while (next < request.solution.timeline.size() && request.solution.timeline[next].time <= time) {
            PressOrRelease(context, request.solution.timeline[next++]);
        }
        context.loop.RunFrame(FRAME);
        time += FRAME;
        if (GameController::CurrentLevelNumber() != request.level) {
            outcome.result = SimulationOutcome::Result::Finished;
            break;
        }
        if (rover.IsCrashed()) {
            outcome.result = SimulationOutcome::Result::Crashed;
            break;
        }
        if (time >= request.solution.timeLimit) break;
    }
    outcome.time = time;
    outcome.coins = GameController::Coins() - coinsBefore;
    outcome.distance = rover.GetTransform().Position().x - startX;
    return outcome;
}

}  // namespace game
