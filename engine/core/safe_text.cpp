/*
 * Copies text byte by byte, escaping control bytes and cutting overlong words, with a space ending
 * both the count and the cut.
 */
#include "engine/core/safe_text.h"

#include <cstdio>

namespace engine {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    // An escape such as \x1b takes four characters, and the terminating zero is the fifth.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
}

}  // namespace

std::string SafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t word = 0;  // bytes of the current word kept so far
    bool cut = false;      // the rest of the current word is dropped
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            word = 0;
            cut = false;
            out += ' ';
            continue;
        }
        if (cut) continue;
        // Input bytes are counted, not escaped output. A word of exactly 160 bytes stays whole;
        // byte 161 is replaced by the dots.
        if (word == MOST_WORD_BYTES) {
            out += "...";
            cut = true;
            continue;
        }
        ++word;
        if (byte < 0x20 || byte == 0x7f)
            AppendEscaped(out, byte);
        else
            out += c;
    }
    return out;
}

}  // namespace engine
