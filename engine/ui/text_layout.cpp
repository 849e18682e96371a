/*
 * Decodes UTF-8 and splits text into lines held as byte ranges with their widths. BreakLines cuts
 * at line feeds first, then fills each piece greedily; MeasureRun measures every finished range
 * again, so trimmed spaces don't count in its width. All of them step through the text with
 * NextCodepoint, which needs an offset below the text's size.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"

namespace engine {

char32_t NextCodepoint(std::string_view text, std::uint32_t& offset) {
    const auto byte = [&](std::uint32_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // A bad lead or a cut-off sequence consumes one byte only, so decoding picks up again at the
    // next byte.
    if (length == 0 || offset + length > text.size()) {
        ++offset;
        return 0xFFFD;
    }
    // The mask drops the length bits: C3 A9 leaves 3 from the lead, then 3 << 6 | 0x29 gives
    // U+00E9.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return 0xFFFD;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    offset += length;
    return codepoint;
}

float MeasureRun(const Font& font, std::string_view text, float size, std::uint32_t begin,
                 std::uint32_t end) {
    float width = 0.0f;
    std::uint32_t offset = begin;
    int glyph = offset < end ? font.GlyphIndex(NextCodepoint(text, offset)) : 0;
    while (glyph) {
        const int next = offset < end ? font.GlyphIndex(NextCodepoint(text, offset)) : 0;
        width += font.Advance(glyph, next, size);
        glyph = next;
    }
    return width;
}

void BreakLines(const Font& font, std::string_view text, float size, float maxWidth,
                std::vector<TextLine>& lines) {
    lines.clear();
    const auto length = static_cast<std::uint32_t>(text.size());
    std::uint32_t lineStart = 0;
    // The bound is inclusive so that empty text, or text ending in a feed, still gets a last empty
    // line.
    while (lineStart <= length) {
        std::uint32_t feed = lineStart;
        while (feed < length && text[feed] != '\n') ++feed;
        if (maxWidth <= 0.0f) {
            lines.push_back({lineStart, feed, MeasureRun(font, text, size, lineStart, feed)});
        } else {
            // Greedy: take words while they fit; the last space before the overflow ends the line.
            std::uint32_t begin = lineStart;
            while (true) {
                std::uint32_t end = feed, lastBreak = begin, offset = begin;
                float width = 0.0f;  // up to the pen position of the current letter
                int previous = 0;
                while (offset < feed) {
                    const std::uint32_t at = offset;
                    const char32_t c = NextCodepoint(text, offset);
                    const int glyph = font.GlyphIndex(c);
                    if (previous) width += font.Advance(previous, glyph, size);
                    // Requiring at > begin keeps at least one letter on each line; without it a
                    // letter wider than maxWidth would loop forever. With 10-unit letters and no
                    // kerning, "aa bb" at width 35 overflows on the first b (30 + 10) and breaks
                    // at the space.
                    if (width + font.Advance(glyph, 0, size) > maxWidth && at > begin) {
                        end = lastBreak > begin ? lastBreak : at;
                        break;
                    }
                    if (c == ' ') lastBreak = at;
                    previous = glyph;
                }
                std::uint32_t trimmed = end;
                while (trimmed > begin && text[trimmed - 1] == ' ') --trimmed;
                lines.push_back({begin, trimmed, MeasureRun(font, text, size, begin, trimmed)});
                // Spaces at the break belong to neither line, and if only spaces remain no further
                // line is added.
                begin = end;
                while (begin < feed && text[begin] == ' ') ++begin;
                if (begin >= feed) break;
            }
        }
        lineStart = feed + 1;
    }
}

}  // namespace engine
