#pragma once
/// A log line formatted as std::snprintf does into the caller's buffer (cut to fit), for lines logged where
/// nothing may allocate: in a frame, in answer to input.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace engine {

template <std::size_t Size, typename... Args>
std::string_view FormatLine(char (&buffer)[Size], const char* format, Args... args) {
    const int length = std::snprintf(buffer, Size, format, args...);
    return {buffer, length < 0 ? 0 : std::min(static_cast<std::size_t>(length), Size - 1)};
}

}  // namespace engine
