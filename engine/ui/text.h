#pragma once
/// A text label: UTF-8 text in DejaVu Sans (regular or bold) at `fontSize` (em size, canvas units),
/// aligned in its element's rectangle. With `wrap` the lines break between words to fit the width (a word
/// wider than the rectangle breaks between letters); lines that do not fit the height are left out, and
/// whatever still reaches past the rectangle is cut at its edge. Text never draws outside its rectangle.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
public:
    explicit Text(std::string content = {}, float size = 40.0f, Color tint = Color::White())
        : Graphic(tint, false), text(std::move(content)), fontSize(size) {}

    std::string text;
    float fontSize = 40.0f;
    FontStyle style = FontStyle::Regular;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;

    /// Replaces the text (reusing the string's storage).
    void SetText(std::string_view value) { text.assign(value); }

    /// The size of the laid-out text, canvas units, breaking lines at `maxWidth` when wrapping (<= 0: only
    /// at line feeds). Height counts every line.
    Vec2 Measure(float maxWidth) const;
    /// Measure at the width of the element's last layout.
    Vec2 PreferredSize() const;

    void Draw(const UiDrawContext& context, const Color& tint) override;

private:
    mutable std::vector<TextLine> lines_;
};

}  // namespace engine
