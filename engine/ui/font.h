#pragma once
/// The UI's fonts: DejaVu Sans and DejaVu Sans Bold (Debian's fonts-dejavu-core), read with stb_truetype.
/// Glyphs are rasterised into the UI atlas at the pixel size they are shown at, so text is sharp at every
/// screen size. Sizes are em sizes: a 40-unit font has 40 units from one em to the next.
///
/// A font file that cannot be read is fatal for the UI: FontFileMissing names the file and the package.
/// Call LoadUiFonts at start-up so that the failure comes before any window work; otherwise the first
/// text that is measured or drawn loads them (and throws there).

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/ui_atlas.h"

namespace engine {

enum class FontStyle { Regular, Bold };

/// What a missing or unreadable font file throws; what() reads, for example,
/// "[UI]: cannot read the font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf (install the Debian package
/// fonts-dejavu-core)".
class FontFileMissing : public std::runtime_error {
public:
    explicit FontFileMissing(const std::filesystem::path& file);
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

/// A glyph in the atlas, with where its bitmap sits from the pen position (pixels, y up).
struct GlyphImage {
    const AtlasRegion* region = nullptr;  ///< nullptr: nothing to draw (a space, or a full atlas)
    int left = 0;
    int bottom = 0;
};

class Font {
public:
    /// Reads the font file; throws FontFileMissing when it cannot.
    Font(const std::filesystem::path& file, int id);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int GlyphIndex(char32_t codepoint) const;
    /// Horizontal advance of a glyph at em size `size`, plus the kerning before `next` (0: none).
    float Advance(int glyph, int next, float size) const;
    float Ascent(float size) const { return ascent_ * size; }
    float Descent(float size) const { return descent_ * size; }  ///< negative: below the baseline
    float LineHeight(float size) const { return lineHeight_ * size; }

    /// The glyph rasterised at em size `pixels`, made on first use (again after the atlas was rebuilt).
    const GlyphImage& Glyph(int glyph, int pixels);

private:
    struct Data;
    std::unique_ptr<Data> data_;
    int id_;
    float emScale_ = 0.0f;  // font units to ems
    float ascent_ = 0.0f, descent_ = 0.0f, lineHeight_ = 0.0f;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs_;
    std::uint64_t atlasGeneration_ = 0;  // the atlas rebuild the regions in glyphs_ belong to
};

/// Where Debian puts DejaVu.
inline constexpr std::string_view DEFAULT_FONT_FOLDER = "/usr/share/fonts/truetype/dejavu";

/// Loads DejaVuSans.ttf and DejaVuSans-Bold.ttf from `folder` for the current context (again if called
/// again). Throws FontFileMissing for the first file that cannot be read.
void LoadUiFonts(const std::filesystem::path& folder = DEFAULT_FONT_FOLDER);
/// The current context's font of `style`, loading the default folder on first use.
Font& GetUiFont(FontStyle style);

}  // namespace engine
