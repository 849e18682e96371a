#include "engine/core/charconv.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine::printf_charconv {

namespace {
/// Reads back as the type the text was written for (a float read straight as one: through a double it
/// could round twice).
bool Same(const char* text, double value, bool single) {
    return single ? std::strtof(text, nullptr) == static_cast<float>(value) : std::strtod(text, nullptr) == value;
}
}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value, bool single) {
    char text[400];
    int length = 0;
    if (std::isnan(value) || std::isinf(value)) {
        length = std::snprintf(text, sizeof text, "%s%s", std::signbit(value) ? "-" : "",
                               std::isnan(value) ? "nan" : "inf");
    } else {
        // The fewest significant digits that read back exactly, in the exponent form; then the plain form
        // if it is no longer, as to_chars chooses.
        for (int digits = 1; digits <= 17; ++digits) {
            length = std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
            if (Same(text, value, single)) break;
        }
        char plain[400];
        for (int decimals = 0;; ++decimals) {
            const int plainLength = std::snprintf(plain, sizeof plain, "%.*f", decimals, value);
            if (plainLength > length) break;
            if (Same(plain, value, single)) {
                std::memcpy(text, plain, static_cast<std::size_t>(plainLength));
                length = plainLength;
                break;
            }
        }
    }
    if (length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

std::from_chars_result FromChars(const char* first, const char* last, double& value, bool single) {
    // strtod would also take leading space, a '+' and hexadecimal, which from_chars refuses.
    const auto numeric = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
               (std::isalpha(static_cast<unsigned char>(c)) && c != 'x' && c != 'X');
    };
    if (first == last || *first == '+' || !numeric(*first)) return {first, std::errc::invalid_argument};
    const char* end = first;
    while (end != last && numeric(*end)) ++end;
    const std::string text(first, end);
    char* stop = nullptr;
    errno = 0;
    const double read = single ? static_cast<double>(std::strtof(text.c_str(), &stop)) : std::strtod(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, std::errc::invalid_argument};
    const char* at = first + (stop - text.c_str());
    if (errno == ERANGE) return {at, std::errc::result_out_of_range};
    value = read;
    return {at, std::errc()};
}

}  // namespace engine::printf_charconv
