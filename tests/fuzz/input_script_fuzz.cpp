// An input script, parsed as --input parses it. Every line is either events or one error line, and the
// events keep the promises of input_script.h: in time order, times finite and not negative, pointer ids
// of the mouse or a finger, percentages within the screen.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/input_script.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr std::string_view NAME = "fuzz.txt";

bool IsFraction(float value) {
    return value >= 0.0f && value <= 1.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    const engine::InputScript script =
        engine::ParseInputScript({reinterpret_cast<const char*>(data), size}, NAME);
    double previous = 0.0;
    for (const engine::ScriptedEvent& event : script.events) {
        Require(std::isfinite(event.time) && event.time >= previous, "times are finite and never go back");
        previous = event.time;
        if (!event.isPointer) continue;
        Require(event.pointer.id >= 0 && event.pointer.id < engine::POINTER_CAPACITY,
                "a pointer id is in range");
        Require(std::isfinite(event.pointer.position.x) && std::isfinite(event.pointer.position.y),
                "a position is finite");
        Require(!event.xIsFraction || IsFraction(event.pointer.position.x),
                "an x percentage is on the screen");
        Require(!event.yIsFraction || IsFraction(event.pointer.position.y),
                "a y percentage is on the screen");
    }
    for (const std::string& error : script.errors)
        Require(error.starts_with(std::string(NAME) + ":"), "an error line starts with the file's name");
    return 0;
}
