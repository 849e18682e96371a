#pragma once
// The monkey's hands: random pointer presses, drags and releases by the mouse and several fingers, and
// keys, fed to the headless game through its input before each frame, as a player's would be. They lean
// towards what the screen offers (buttons, the tray's parts, the rover's snap points and parts) and towards
// the moments just after a page changed, where screens race. Everything fed is written down as an input
// script (docs/input-scripts.md), so the binary can play the same game back.

#include <functional>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "tests/game/scene/game_player.h"

namespace monkey {

class Hands {
public:
    Hands(whole_game::Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

    /// Feeds what falls due before the next frame, and maybe starts a new gesture. `calm` counts the
    /// frames since the shown pages last changed.
    void BeforeFrame(int calm);
    /// Every event fed so far, as an input script.
    std::string Script() const { return script_.str(); }
    /// When set, every line of the script is also written here at once (so a crash leaves it behind).
    std::ostream* sink = nullptr;
    /// Runs after each event is fed, before the next one.
    std::function<void()> afterEvent;

private:
    /// One event waiting for its frame.
    struct Planned {
        long frame = 0;
        bool isPointer = true;
        engine::PointerEvent pointer;
        engine::KeyEvent key;
    };

    void StartGesture();
    void TapButton();
    void DragFromTray();
    void TapRover();
    void Press(engine::Vec2 from, engine::Vec2 to, int moves, int hold);
    void PressKey();
    /// A pointer that is not down now nor in a planned gesture; -1 when all are busy.
    int FreePointer();
    void Plan(long frame, const engine::PointerEvent& event);
    void Feed(const Planned& planned);
    engine::Vec2 AnyPoint();
    /// Somewhere near `at`, a few pixels off as a finger lands.
    engine::Vec2 Near(engine::Vec2 at);
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
    int Between(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    whole_game::Player& player_;
    std::mt19937_64 random_;
    long frame_ = 0;
    /// No new gesture starts before this frame: the hands hold still while a run plays or a page settles.
    long restUntil_ = 0;
    std::vector<Planned> planned_;
    /// Pointers with a planned gesture; their last planned event ends it.
    std::vector<long> busyUntil_ = std::vector<long>(engine::POINTER_CAPACITY, -1);
    std::ostringstream script_;
};

}  // namespace monkey
