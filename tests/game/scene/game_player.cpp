/*
 * Plays the headless game by feeding pointer events to its input and running it frame by frame.
 * Taps and drags go through Pointer, which feeds one event and lets one frame pass, so the event's
 * frame has run when the call returns. For assembly, a solution file or TrayOrderFill gives the
 * wanted placements, AssembleWhatIsMissing drops those whose point is already filled, and Assemble
 * drags the rest and checks that each one mounted. Tray and rover are read from LevelController at
 * the time of the call, so a level must be open first.
 */
#include "tests/game/scene/game_player.h"

#include <algorithm>
#include <variant>

#include "engine/content/content_reader.h"
#include "game/ads/ads_manager.h"
#include "game/flow/level_controller.h"
#include "game/level/level_content.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/scene/screen_points.h"
#include "game/scene/simulation.h"
#include "game/scene/solution.h"

namespace whole_game {

namespace {

const char* ActionName(engine::PointerPhase phase) {
    switch (phase) {
        case engine::PointerPhase::Down:
            return "down";
        case engine::PointerPhase::Up:
            return "up";
        default:
            return "move";
    }
}

}  // namespace

engine::Object* Player::Find(std::string_view path) { return game::FindByPath(path); }

// The reason for a failed tap is returned, not thrown, and no event is fed in that case, so the
// game has not moved on by a frame.
testing::AssertionResult Player::Tap(std::string_view path) {
    engine::Object* object = Find(path);
    if (!object || !object->ActiveInHierarchy())
        return testing::AssertionFailure() << path << " is not shown";
    const auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return testing::AssertionFailure() << path << " is not a screen element";
    TapAt(OnScreen(*rect));
    return testing::AssertionSuccess();
}

void Player::TapAt(engine::Vec2 at) {
    Pointer(engine::PointerPhase::Down, at);
    Pointer(engine::PointerPhase::Up, at);
}

// The moves are spread evenly and the last one lands on the target: from x = 100 to x = 200 they
// fall on 110, 120 and so on up to 200. The release then comes at a place the pointer has already
// reached.
void Player::Drag(engine::Vec2 from, engine::Vec2 to) {
    Pointer(engine::PointerPhase::Down, from);
    for (int step = 1; step <= 10; ++step)
        Pointer(engine::PointerPhase::Move, from + (to - from) * (step / 10.0f));
    Pointer(engine::PointerPhase::Up, to);
}

void Player::Pointer(engine::PointerPhase phase, engine::Vec2 at) {
    // Written before the frame below runs, because the due time counts from the clock as it stands
    // now; after the frame it would be one frame late.
    if (script) {
        // Due before the next frame: the one whose run time is one frame past the present.
        const double due = game.Context().time.UnscaledTimeSinceStart() + game::HeadlessGame::FRAME;
        *script << due << ' ' << ActionName(phase) << ' ' << at.x << ' ' << at.y << '\n';
    }
    // Fed before the frame, so that the frame run next is the one to handle it.
    game.Context().input.Feed(engine::PointerEvent{engine::MOUSE_POINTER_ID, phase, at});
    Frames(1);
}

engine::Vec2 Player::OnScreen(const engine::RectTransform& rect) { return game::OnScreen(rect); }

engine::Vec2 Player::OnScreen(const engine::Transform& transform) { return game::OnScreen(transform); }

// Greedy, with no going back: if points 0 and 1 are free, a first part allowed on {0, 1} takes 0,
// and a second part allowed only on {0} is left out although a full assembly exists. The result
// may therefore leave points empty.
std::vector<game::Placement> TrayOrderFill(const game::Level& level) {
    std::vector<game::Placement> placements;
    std::vector<int> free;
    for (int slot : level.activeSlots) {
        // A point held by a fixed part is never free, even though the level lists it among its
        // active slots.
        const bool fixed = std::any_of(level.parts.begin(), level.parts.end(), [slot](const auto& part) {
            return part.IsPlacedAlready() && part.Slot() == slot;
        });
        if (!fixed) free.push_back(slot);
    }
    for (const game::RoverPartData& part : level.parts) {
        if (part.IsPlacedAlready()) continue;
        // The part's own list sets the preference, not the order of the level's slots: a part
        // allowed on {5, 0} takes 5 when both are free.
        for (int slot : part.AlowedSlots()) {
            const auto at = std::find(free.begin(), free.end(), slot);
            if (at == free.end()) continue;
            placements.push_back({part.Part()->name, slot});
            // Removing the point keeps later parts off it, and the break keeps this part from
            // being placed a second time.
            free.erase(at);
            break;
        }
    }
    return placements;
}

int LevelThatCrashesFilled() {
    // The search simulates level after level, so it runs once and later calls get the stored
    // number.
    static const int level = [] {
        const game::LevelDatabase levels = game::LoadLevelContent(Player::GameContent()).database;
        for (int number = 1; number <= levels.LevelsAmount(); ++number) {
            game::SimulationRequest filled{Player::GameContent(), number, {}, 0};
            filled.solution.level = number;
            filled.solution.placements = TrayOrderFill(levels.GetLevel(number));
            filled.solution.timeLimit = 15.0f;  // a rover that falls does so within seconds
            const auto outcome = game::Simulate(filled);
            // Simulate may return something other than an outcome; the pointer is then null and
            // the level is passed over.
            const auto* run = std::get_if<game::SimulationOutcome>(&outcome);
            if (run && run->result == game::SimulationOutcome::Result::Crashed) return number;
        }
        return 0;
    }();
    return level;
}

std::vector<std::string> Player::Assemble(const std::string& solutionFile) {
    engine::ContentFile file = engine::ContentFile::Load(GameContent() / "solutions" / solutionFile);
    const game::Solution solution = game::ReadSolution(file);
    // Returned before any drag, so a file that cannot be read leaves the tray and the rover as
    // they were.
    if (file.HasErrors()) return file.Errors();
    return AssembleWhatIsMissing(solution.placements);
}

std::vector<std::string> Player::FillTray() {
    return AssembleWhatIsMissing(TrayOrderFill(*game::LevelController::GetLevel()));
}

std::vector<std::string> Player::AssembleWhatIsMissing(const std::vector<game::Placement>& wanted) {
    // What the last launch of this level left mounted comes back on its points: only the rest is dragged.
    const game::SlotsController& tray = *game::LevelController::GetSlotsController();
    std::vector<game::Placement> placements;
    for (const game::Placement& placement : wanted) {
        game::SnapPoint* point = game::LevelController::Rover()->AvailableSnapPoint(placement.snap);
        // A point that is not available stays in the list, so that Assemble reports it instead of
        // dropping it silently. A filled point is skipped whichever part it holds, as the names
        // are not compared.
        if (!point || !tray.activeSnaps.contains(point)) placements.push_back(placement);
    }
    return Assemble(placements);
}

std::vector<std::string> Player::Assemble(const std::vector<game::Placement>& placements) {
    std::vector<std::string> problems;
    const game::SlotsController& tray = *game::LevelController::GetSlotsController();
    const game::RoverBehavior& rover = *game::LevelController::Rover();
    // Marks the tray entries already dragged, so that two placements of the same part take two
    // entries. An entry is marked before its drag and is not tried again if that drag fails.
    std::vector<bool> used(tray.parts.size(), false);
    for (const game::Placement& placement : placements) {
        const std::string what =
            "\"" + placement.part + "\" onto snap point " + std::to_string(placement.snap);
        // The search starts from the front for each placement and stops at the first entry that is
        // unused, still shown and of the wanted name; reaching the end means there is none.
        std::size_t index = 0;
        // A tray object that is switched off stands for a part already mounted.
        while (index < tray.parts.size() &&
               (used[index] || (index < tray.partVisuals.size() && !tray.partVisuals[index]->ActiveSelf()) ||
                tray.parts[index]->part->name != placement.part))
            ++index;
        const game::SnapPoint* point = rover.AvailableSnapPoint(placement.snap);
        if (index == tray.parts.size() || !point) {
            problems.push_back("nothing to drag " + what);
            continue;
        }
        used[index] = true;
        // Counted before the drag, since a mount is recognised by the rover having exactly one
        // part more afterwards.
        const std::size_t mounted = rover.parts.size();
        // Both ends are worked out anew for each drag, so they follow the tray and the rover as
        // they stand after the previous mount.
        Drag(OnScreen(tray.partVisuals[index]->GetTransform()), OnScreen(point->GetTransform()));
        Seconds(0.7f);  // the part rises onto its point
        if (rover.parts.size() != mounted + 1) problems.push_back("dragging " + what + " did not mount it");
    }
    return problems;
}

// The game is advanced by single frames, not by count at once, so that the hook runs ahead of each
// of them.
void Player::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (beforeEachFrame) beforeEachFrame();
        game.Frames(1);
    }
}

// The condition is tested before each frame, so one that already holds costs no time, and once
// more at the end, so the last frame counts too. It may be called again after it has held, and
// must allow for that. Half a second allows 30 frames.
bool Player::WaitFor(const std::function<bool()>& done, float most) {
    for (int frame = 0; frame < static_cast<int>(most * 60.0f) && !done(); ++frame) Frames(1);
    return done();
}

// The name must be a key under "showing" with a boolean value; an unknown one is not answered with
// false.
bool Player::Showing(const char* what) {
    return game::AdsManager::DescribeState()["showing"][what].get<bool>();
}

}  // namespace whole_game
