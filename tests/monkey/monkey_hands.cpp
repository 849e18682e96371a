#include "tests/monkey/monkey_hands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>

#include "engine/input/key_names.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"

namespace monkey {

namespace {

using engine::PointerPhase;

/// How likely a new gesture starts in a frame, just after a page change and otherwise.
constexpr double BUSY_CHANCE = 0.3;
constexpr double CALM_CHANCE = 0.06;
/// Frames after a page change that count as "just after".
constexpr int JUST_CHANGED = 40;

/// The keys a player may press, the page shortcuts first; F opens the store, the rest do nothing.
constexpr std::array<engine::Key, 10> KEYS = {
    engine::Key::Space,  engine::Key::Enter,  engine::Key::Escape, engine::Key::Digit1, engine::Key::Digit2,
    engine::Key::Digit3, engine::Key::Digit4, engine::Key::F,      engine::Key::A,      engine::Key::Tab};

const char* Action(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down:
            return "down";
        case PointerPhase::Up:
            return "up";
        default:
            return "move";
    }
}

bool OnScreenPoint(engine::Vec2 at) {
    return at.x >= 0.0f && at.y >= 0.0f && at.x < game::HeadlessGame::WIDTH && at.y < game::HeadlessGame::HEIGHT;
}

/// Whether every canvas above the object draws: a switched-off page's buttons are not laid out either.
bool Drawn(const engine::Object& object) {
    for (const engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const auto* canvas = at->GetObject().GetComponent<engine::Canvas>();
        if (canvas && !canvas->Enabled()) return false;
    }
    return true;
}

}  // namespace

void Hands::BeforeFrame(int calm) {
    ++frame_;
    if (frame_ >= restUntil_ && Chance(calm < JUST_CHANGED ? BUSY_CHANCE : CALM_CHANCE)) StartGesture();
    // Planned events keep their order; those due now go in before the frame.
    std::stable_sort(planned_.begin(), planned_.end(),
                     [](const Planned& a, const Planned& b) { return a.frame < b.frame; });
    std::size_t due = 0;
    while (due < planned_.size() && planned_[due].frame <= frame_) Feed(planned_[due++]);
    planned_.erase(planned_.begin(), planned_.begin() + static_cast<std::ptrdiff_t>(due));
}

void Hands::StartGesture() {
    const int pick = Between(0, 99);
    if (pick < 30) {
        TapButton();
    } else if (pick < 56) {
        DragFromTray();
    } else if (pick < 64) {
        TapRover();
    } else if (pick < 73) {
        const engine::Vec2 from = AnyPoint();
        Press(from, Chance(0.5) ? from : AnyPoint(), Between(0, 12), Between(0, 40));
    } else if (pick < 88) {
        PressKey();
    } else {
        // Hold still for a while: runs end, pages settle, adverts wait to be closed.
        restUntil_ = frame_ + Between(30, 240);
    }
}

void Hands::TapButton() {
    std::vector<engine::Button*> buttons;
    for (const engine::Object* root : player_.game.Context().world.Roots()) {
        if (root->ActiveInHierarchy()) root->GetComponentsInChildren(buttons);
    }
    std::vector<engine::Vec2> places;
    for (engine::Button* button : buttons) {
        const auto* rect = button->GetObject().GetComponent<engine::RectTransform>();
        if (!rect || !Drawn(button->GetObject())) continue;
        const engine::Vec2 at = player_.OnScreen(*rect);
        if (OnScreenPoint(at)) places.push_back(at);
    }
    if (places.empty()) return;
    const engine::Vec2 at = Near(places[static_cast<std::size_t>(Between(0, static_cast<int>(places.size()) - 1))]);
    // Mostly a quick tap; now and then a long press, a slip, or a double tap.
    const int kind = Between(0, 9);
    if (kind < 6) {
        Press(at, at, 0, Between(0, 3));
    } else if (kind < 8) {
        Press(at, Near(at), Between(1, 4), Between(5, 60));
    } else {
        Press(at, at, 0, 1);
        Press(at, at, 0, Between(2, 6));
    }
}

void Hands::DragFromTray() {
    const game::SlotsController* tray = game::LevelController::GetSlotsController();
    const game::RoverBehavior* rover = game::LevelController::Rover();
    if (!tray || !rover) return;
    std::vector<std::size_t> inTray;
    for (std::size_t i = 0; i < tray->partVisuals.size() && i < tray->parts.size(); ++i) {
        const engine::Object* visuals = tray->partVisuals[i];
        if (visuals && visuals->ActiveInHierarchy()) inTray.push_back(i);
    }
    if (inTray.empty()) return;
    const std::size_t picked = inTray[static_cast<std::size_t>(Between(0, static_cast<int>(inTray.size()) - 1))];
    // Mostly onto a free point the part fits, so runs get launched (PLAY wants every point filled); now and
    // then onto any point, or anywhere.
    const std::vector<int>& fits = tray->parts[picked]->AlowedSlots();
    std::vector<engine::Vec2> points;
    std::vector<engine::Vec2> fitting;
    for (game::SnapPoint* point : rover->AvailableSnapPoints()) {
        if (!point) continue;
        const engine::Vec2 at = whole_game::Player::OnScreen(point->GetTransform());
        points.push_back(at);
        if (!tray->activeSnaps.contains(point) && std::find(fits.begin(), fits.end(), point->Id()) != fits.end())
            fitting.push_back(at);
    }
    const auto any = [this](const std::vector<engine::Vec2>& from) {
        return from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size()) - 1))];
    };
    const int aim = Between(0, 9);
    const engine::Vec2 to = aim < 7 && !fitting.empty() ? Near(any(fitting))
                            : aim < 8 && !points.empty() ? Near(any(points))
                                                         : AnyPoint();
    Press(Near(whole_game::Player::OnScreen(tray->partVisuals[picked]->GetTransform())), to, Between(3, 20),
          Between(0, 10));
}

void Hands::TapRover() {
    const game::RoverBehavior* rover = game::LevelController::Rover();
    if (!rover || rover->parts.empty()) return;
    const game::RoverPartBehavior* part =
        rover->parts[static_cast<std::size_t>(Between(0, static_cast<int>(rover->parts.size()) - 1))];
    const engine::Vec2 at = Near(whole_game::Player::OnScreen(part->GetTransform()));
    // A tap takes a mounted part off; pressing again at once, and dragging, is where the tray once broke.
    Press(at, at, 0, Between(0, 2));
    if (Chance(0.5)) Press(Near(at), AnyPoint(), Between(2, 10), Between(1, 5));
}

void Hands::Press(engine::Vec2 from, engine::Vec2 to, int moves, int hold) {
    const int pointer = FreePointer();
    if (pointer < 0) return;
    long at = std::max(frame_, busyUntil_[static_cast<std::size_t>(pointer)] + 1);
    Plan(at, {pointer, PointerPhase::Down, from});
    for (int step = 1; step <= moves; ++step) {
        at += 1;
        Plan(at, {pointer, PointerPhase::Move, from + (to - from) * (static_cast<float>(step) / moves)});
    }
    Plan(at + hold, {pointer, PointerPhase::Up, to});
}

void Hands::PressKey() {
    Planned press;
    press.isPointer = false;
    press.frame = frame_;
    press.key.key = KEYS[static_cast<std::size_t>(Between(0, static_cast<int>(KEYS.size()) - 1))];
    planned_.push_back(press);
    press.frame = frame_ + Between(0, 8);
    press.key.down = false;
    planned_.push_back(press);
}

int Hands::FreePointer() {
    // The mouse most of the time; fingers come in for the multi-touch that a mouse cannot do.
    const int first = Chance(0.6) ? engine::MOUSE_POINTER_ID : Between(1, 3);
    for (int offset = 0; offset < 4; ++offset) {
        const int pointer = (first + offset) % 4;
        if (busyUntil_[static_cast<std::size_t>(pointer)] < frame_) return pointer;
    }
    return -1;
}

void Hands::Plan(long frame, const engine::PointerEvent& event) {
    // Whole pixels, so the script's numbers are exactly what was fed.
    const engine::Vec2 at{std::round(std::clamp(event.position.x, 0.0f, game::HeadlessGame::WIDTH - 1.0f)),
                          std::round(std::clamp(event.position.y, 0.0f, game::HeadlessGame::HEIGHT - 1.0f))};
    Planned planned;
    planned.frame = frame;
    planned.pointer = {event.id, event.phase, at};
    planned_.push_back(planned);
    long& busy = busyUntil_[static_cast<std::size_t>(event.id)];
    busy = std::max(busy, frame);
}

void Hands::Feed(const Planned& planned) {
    engine::Context& context = player_.game.Context();
    std::ostringstream line;
    // Due before the next frame: the one whose run time is one frame past the present.
    line << std::fixed << std::setprecision(6) << context.time.UnscaledTimeSinceStart() + game::HeadlessGame::FRAME
         << ' ';
    if (planned.isPointer) {
        const engine::PointerEvent& event = planned.pointer;
        line << Action(event.phase) << ' ' << std::setprecision(0) << event.position.x << ' ' << event.position.y;
        if (event.id != engine::MOUSE_POINTER_ID) line << " finger " << event.id;
        context.input.Feed(event);
    } else {
        line << (planned.key.down ? "key-down " : "key-up ") << engine::KeyName(planned.key.key);
        context.input.Feed(planned.key);
    }
    line << '\n';
    script_ << line.str();
    if (sink) *sink << line.str() << std::flush;
    if (afterEvent) afterEvent();
}

engine::Vec2 Hands::AnyPoint() {
    return {Uniform(0.0f, game::HeadlessGame::WIDTH - 1.0f), Uniform(0.0f, game::HeadlessGame::HEIGHT - 1.0f)};
}

engine::Vec2 Hands::Near(engine::Vec2 at) {
    return at + engine::Vec2(Uniform(-12.0f, 12.0f), Uniform(-12.0f, 12.0f));
}

}  // namespace monkey
