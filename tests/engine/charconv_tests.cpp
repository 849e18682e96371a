// The browser build writes and reads its numbers (preferences, save texts, input scripts) with the
// printf-made forms of engine/core/charconv.h; here they are held to the standard library's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/charconv.h"
#include "engine/core/random.h"

namespace {

using engine::printf_charconv::FromChars;
using engine::printf_charconv::ToChars;

template <typename T>
std::string Standard(T value) {
    char text[400];
    // to_chars ends its text with no zero byte, so the string's end has to come from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <typename T>
std::string Printf(T value) {
    char text[400];
    // The last argument marks a value that came from a float, which needs fewer digits: 0.1f must
    // give 0.1, while the same value taken as a double needs 0.10000000149011612.
    const auto result = ToChars(text, text + sizeof text, value, std::is_same_v<T, float>);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(text, result.ptr);
}

TEST(PrintfCharconv, WritesTheShortestTextAsToCharsDoes) {
    // to_chars takes the shorter of the plain and the exponent form, and the plain one on a tie,
    // so several values sit near that switch: 100000 has six characters and 1e+05 five, so the
    // exponent form wins, while 25 stays plain.
    const double doubles[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 2.5, 25.0, 100000.0, 1e21, 1e-5, 0.0001, 1e16,
                              123456789.0, 3.14159265358979, 1.0 / 3.0, 1e300, -2.2250738585072014e-308,
                              std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), std::nan("")};
    for (const double value : doubles) EXPECT_EQ(Printf(value), Standard(value)) << Standard(value);
    const float floats[] = {0.1f, 2.5f, 0.3f, 1e-5f, 16777216.0f, 3.4028235e38f, 1.17549435e-38f, 1.0f / 3.0f};
    for (const float value : floats) EXPECT_EQ(Printf(value), Standard(value)) << Standard(value);

    // Values from every part of the range, by their bits (no subnormals or NaNs: printf and to_chars
    // agree there only on the value, which the reading test covers).
    engine::Random random;
    // The fixed seed gives the same values on each run, so a mismatch can be repeated.
    random.SetSeed(7);
    for (int i = 0; i < 3000; ++i) {
        const double value = engine::BitCast<double>(random.Next());
        // This also drops zeros and infinities, which the list above has already compared.
        if (!std::isnormal(value)) continue;
        ASSERT_EQ(Printf(value), Standard(value));
        // A double's exponents reach far past a float's, so only about one value in eight is still
        // a normal float here.
        const float single = static_cast<float>(value);
        if (std::isnormal(single)) {
            ASSERT_EQ(Printf(single), Standard(single));
        }
    }
}

TEST(PrintfCharconv, ReadsAndRefusesAsFromCharsDoes) {
    // The texts mix whole numbers, refusals and numbers with a tail: 1.5abc must stop after three
    // characters and 0x10 after its 0. 3.4028236e38 fits a double but is just too large for a
    // float, so the two passes must differ on it.
    const char* texts[] = {"0",     "-0",   "1.5",   "2.5e3",  "1e-7", "0.1",    "  1",    "+1",    "",
                           "-",     ".",    "1.5abc", "0x10",  "1e",   "inf",    "-inf",   "nan",   "1e400",
                           "abc",   ".5",   "5.",    "1e+5x", "3.4028236e38", "123456789012345678901234567890"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const char* end = text + std::strlen(text);
        for (const bool single : {false, true}) {
            double ours = -7.0;
            const auto mine = FromChars(text, end, ours, single);
            if (single) {
                float theirs = -7.0f;
                const auto standard = std::from_chars(text, end, theirs);
                EXPECT_EQ(mine.ec, standard.ec);
                // The end is compared on failure too: a number out of range is still consumed,
                // while a text that is no number leaves the pointer at its start.
                EXPECT_EQ(mine.ptr - text, standard.ptr - text);
                // A NaN equals nothing, itself included, so for it only the error code and the end
                // are compared.
                if (standard.ec == std::errc() && !std::isnan(theirs)) {
                    EXPECT_EQ(static_cast<float>(ours), theirs);
                }
            } else {
                double theirs = -7.0;
                const auto standard = std::from_chars(text, end, theirs);
                EXPECT_EQ(mine.ec, standard.ec);
                EXPECT_EQ(mine.ptr - text, standard.ptr - text);
                if (standard.ec == std::errc() && !std::isnan(theirs)) {
                    EXPECT_EQ(ours, theirs);
                }
            }
        }
    }
}

}  // namespace
