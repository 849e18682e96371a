/*
 * Reads TrueType fonts with stb_truetype, answers text measurements and rasterises glyphs into the
 * shared UI atlas. Metrics are kept for a size of one and multiplied on request, while glyph
 * pictures are made per pixel size on first use and cached until the atlas changes generation.
 * Regular and bold are loaded together per context, at the latest when a font is first asked for.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/core/context.h"

namespace engine {
namespace {

std::string MissingMessage(const std::filesystem::path& file) {
    return "[UI]: cannot read the font " + file.string() + " (install the Debian package fonts-dejavu-core)";
}

struct FontSet {
    std::array<std::unique_ptr<Font>, 2> fonts;
};
ContextStatic<FontSet> currentFonts;

}  // namespace

FontFileMissing::FontFileMissing(const std::filesystem::path& file)
    : std::runtime_error(MissingMessage(file)), file_(file) {}

struct Font::Data {
    // stb_truetype keeps pointing into these bytes rather than copying them, so they must stay
    // unchanged for as long as `info` is used.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    std::array<int, 128> asciiGlyphs{};
    std::vector<unsigned char> scratch;  // a glyph's coverage before it goes into the atlas
};

Font::Font(const std::filesystem::path& file, int id) : data_(std::make_unique<Data>()), id_(id) {
    std::ifstream in(file, std::ios::binary);
    if (in) data_->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An unreadable or empty file gives -1 here, so it ends in the same exception as data that stb
    // cannot parse.
    const int offset = data_->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&data_->info, data_->bytes.data(), offset)) throw FontFileMissing(file);
    emScale_ = stbtt_ScaleForMappingEmToPixels(&data_->info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&data_->info, &ascent, &descent, &gap);
    ascent_ = ascent * emScale_;
    descent_ = descent * emScale_;
    // Descent is negative below the baseline, so subtracting it adds: ascent 1900, descent -480
    // and gap 0 make 2380 font units.
    lineHeight_ = (ascent - descent + gap) * emScale_;
    for (int c = 0; c < 128; ++c) data_->asciiGlyphs[c] = stbtt_FindGlyphIndex(&data_->info, c);
}

Font::~Font() = default;

int Font::GlyphIndex(char32_t codepoint) const {
    if (codepoint < 128) return data_->asciiGlyphs[codepoint];
    return stbtt_FindGlyphIndex(&data_->info, static_cast<int>(codepoint));
}

float Font::Advance(int glyph, int next, float size) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&data_->info, glyph, &advance, &bearing);
    // A `next` of 0 means no following glyph and no kerning. In a font of 2048 units per em, an
    // advance of 1024 at size 20 comes to 10.
    const int kern = next ? stbtt_GetGlyphKernAdvance(&data_->info, glyph, next) : 0;
    return (advance + kern) * emScale_ * size;
}

const GlyphImage& Font::Glyph(int glyph, int pixels) {
    UiAtlas& atlas = GetUiAtlas();
    // A new generation makes the remembered regions stale, so they are dropped and glyphs are
    // rasterised again as they are requested.
    if (atlas.Generation() != atlasGeneration_) {
        glyphs_.clear();
        atlasGeneration_ = atlas.Generation();
    }
    // Font id, pixel size and glyph index take separate bits: id 1, 20 pixels and glyph 36 give
    // 0x0001001400000024. Sizes must fit in 16 bits to stay distinct.
    const std::uint64_t key =
        (std::uint64_t(id_) << 48) | (std::uint64_t(pixels & 0xFFFF) << 32) | std::uint32_t(glyph);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    // The entry exists before anything is drawn, so a blank glyph such as a space, or one the
    // atlas had no room for, is remembered without a region and not tried again in this
    // generation.
    GlyphImage& image = glyphs_[key];
    const float scale = emScale_ * static_cast<float>(pixels);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&data_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0) return image;
    image.region = atlas.Insert(AtlasKey(AtlasKind::Glyph, key), width, height);
    if (!image.region) return image;
    image.left = x0;
    // A glyph reaching 3 pixels below the baseline has y1 = 3 and so a bottom of -3.
    image.bottom = -y1;  // stb's y runs down from the baseline
    data_->scratch.assign(static_cast<std::size_t>(width) * height, 0);
    stbtt_MakeGlyphBitmap(&data_->info, data_->scratch.data(), width, height, width, scale, scale, glyph);
    for (int row = 0; row < height; ++row) {
        // stb writes the top row first; the atlas keeps rows bottom first.
        const unsigned char* source =
            data_->scratch.data() + static_cast<std::size_t>(height - 1 - row) * width;
        for (int x = 0; x < width; ++x)
            atlas.SetPixel(image.region->x + x, image.region->y + row, 255, 255, 255, source[x]);
    }
    return image;
}

void LoadUiFonts(const std::filesystem::path& folder) {
    FontSet& set = currentFonts.Get();
    // Both files are loaded before either slot changes, so a failure throws with the previous
    // fonts still in place.
    auto regular = std::make_unique<Font>(folder / "DejaVuSans.ttf", 0);
    auto bold = std::make_unique<Font>(folder / "DejaVuSans-Bold.ttf", 1);
    set.fonts[0] = std::move(regular);
    set.fonts[1] = std::move(bold);
}

Font& GetUiFont(FontStyle style) {
    FontSet& set = currentFonts.Get();
    // Testing the first slot is enough, because LoadUiFonts fills both or neither.
    if (!set.fonts[0]) LoadUiFonts();
    return *set.fonts[style == FontStyle::Bold ? 1 : 0];
}

}  // namespace engine
