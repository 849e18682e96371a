#pragma once
/// std::to_chars and std::from_chars for every number type, and std::bit_cast. The browser build's standard
/// library (Emscripten 3.1.6's libc++) has neither the floating-point forms nor bit_cast; there the
/// floating-point forms are those of namespace `printf_charconv`, made of snprintf and strtod (whose "C"
/// locale is the only one the browser build has), which give what the standard ones give: the shortest text
/// that reads back as the same value, and the same refusals. The tests hold them to the standard ones.

#include <charconv>
#include <cstring>
#include <type_traits>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace engine {

namespace printf_charconv {
std::to_chars_result ToChars(char* first, char* last, double value, bool single);
std::from_chars_result FromChars(const char* first, const char* last, double& value, bool single);
}  // namespace printf_charconv

template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>) {
        return printf_charconv::ToChars(first, last, value, std::is_same_v<T, float>);
    } else
#endif
    {
        return std::to_chars(first, last, value);
    }
}

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>) {
        double read = 0.0;
        const std::from_chars_result result =
            printf_charconv::FromChars(first, last, read, std::is_same_v<T, float>);
        if (result.ec == std::errc()) value = static_cast<T>(read);
        return result;
    } else
#endif
    {
        return std::from_chars(first, last, value);
    }
}

template <typename To, typename From>
To BitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

}  // namespace engine
