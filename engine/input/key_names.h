#pragma once
/// The names keys go by in text (input scripts, messages): "a".."z", "0".."9", "space", "enter",
/// "escape", "backspace", "tab", "left", "right", "up", "down", "f11". Reading them ignores case.

#include <optional>
#include <string_view>

#include "engine/input/input_event.h"

namespace engine {

/// The key's name, lower case.
std::string_view KeyName(Key key);
/// The key named `name` (any case); none for a name no key has.
std::optional<Key> KeyFromName(std::string_view name);
/// Every name, for messages that list them: "a..z, 0..9, space, enter, ...".
std::string_view KeyNamesList();

}  // namespace engine
