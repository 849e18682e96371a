// Text: measuring, breaking lines, text that cannot fit, and the missing-font error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Exercises text layout from the line breaker up to the vertices a canvas draws. Lines turns the
// begin and end offsets that BreakLines yields into strings, so results compare against plain
// lists, and it checks each line's width on the way. Widths to break at come from MeasureRun on
// the same font instead of fixed numbers, so the cases follow the font's real metrics. Each test
// opens a Context before it touches fonts or objects.
std::vector<std::string> Lines(const std::string& text, float size, float width) {
    std::vector<TextLine> lines;
    BreakLines(GetUiFont(FontStyle::Regular), text, size, width, lines);
    std::vector<std::string> out;
    for (const TextLine& line : lines) {
        // A width of 0 means no limit, so the bound becomes 1e9. EXPECT is needed here because
        // gtest's ASSERT macros only work in functions returning void.
        EXPECT_LE(line.width, width > 0 ? width + 0.01f : 1e9f) << text;
        out.push_back(text.substr(line.begin, line.end - line.begin));
    }
    return out;
}

TEST(TextLayout, BreaksBetweenWordsAtLineFeedsAndInsideWordsTooLongForTheWidth) {
    Context context;
    const Font& font = GetUiFont(FontStyle::Regular);
    // The last two arguments are the range of the text to measure: 0 to 6 is the whole word. At
    // size 40 the bounds below are 100 and 180, around an estimate of 6 * 0.6 * 40 = 144.
    const float oneWord = MeasureRun(font, "launch", 40, 0, 6);
    EXPECT_GT(oneWord, 40 * 2.5f);  // six letters of about 0.6 em
    EXPECT_LT(oneWord, 40 * 4.5f);

    const float twoWords = MeasureRun(font, "launch rover", 40, 0, 12);
    EXPECT_EQ(Lines("launch rover", 40, twoWords + 1), (std::vector<std::string>{"launch rover"}));
    // Two units less than the line above, and the second word moves down; the space at the break
    // belongs to neither line.
    EXPECT_EQ(Lines("launch rover", 40, twoWords - 1), (std::vector<std::string>{"launch", "rover"}));
    // No two of these words fit side by side, and the double space must leave neither an empty
    // line nor a leading blank.
    EXPECT_EQ(Lines("launch  rover now", 40, oneWord + 5),
              (std::vector<std::string>{"launch", "rover", "now"}));
    EXPECT_EQ(Lines("a\n\nb", 40, 0), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Lines("", 40, 100), (std::vector<std::string>{""}));
    // Where the word is cut depends on the glyph widths, so only the joined pieces are compared:
    // no letter may be lost, repeated or added.
    const std::vector<std::string> broken = Lines("cardboard", 40, oneWord * 0.5f);
    ASSERT_GE(broken.size(), 2u);
    std::string joined;
    for (const std::string& piece : broken) joined += piece;
    EXPECT_EQ(joined, "cardboard");
    EXPECT_EQ(Lines("Größe €5", 40, 0), (std::vector<std::string>{"Größe €5"}));  // UTF-8 stays whole
}

TEST(TextLayout, MeasuredSizeCountsLinesAndTheWidestLine) {
    Context context;
    Object* object = Object::Create("Label");
    auto& text = object->AddComponent<Text>("Coins 120", 50.0f);
    const Font& font = GetUiFont(FontStyle::Regular);
    const Vec2 single = text.Measure(0);
    EXPECT_NEAR(single.x, MeasureRun(font, text.text, 50, 0, 9), 1e-3f);
    EXPECT_NEAR(single.y, font.LineHeight(50), 1e-3f);
    text.style = FontStyle::Bold;
    EXPECT_GT(text.Measure(0).x, single.x);  // bold is wider
    text.SetText("Coins 120\nLevel 3");
    // The style is still Bold from above, so the expected height uses the bold font's line height.
    EXPECT_NEAR(text.Measure(0).y, 2 * GetUiFont(FontStyle::Bold).LineHeight(50), 1e-3f);
}

TEST(TextLayout, TextThatDoesNotFitIsWrappedAndCutNeverDrawnOutsideItsBox) {
    Context context;
    Object* root = Object::Create("Canvas");
    auto& canvas = root->AddComponent<Canvas>();
    Object* label = Object::Create("Label", root);
    auto& rect = label->AddComponent<RectTransform>();
    rect.Place({0, 0}, {100, 100}, {220, 90});  // room for about two lines of 40
    auto& text = label->AddComponent<Text>("A rather long sentence that needs several lines to show", 40.0f);
    for (const bool wrap : {true, false}) {
        text.wrap = wrap;
        DrawList list;
        list.Clear(Mat4(1.0f));
        canvas.CollectOverlay(1080, 1920, list);
        // Without this an empty draw list would pass, since the loop below would check nothing.
        ASSERT_GT(list.VertexCount(), 0u);
        for (const StreamVertex& vertex : list.Vertices()) {
            // The box runs from (100, 100) to (100 + 220, 100 + 90) = (320, 190), and with no
            // scaler on the canvas units are pixels.
            EXPECT_GE(vertex.position.x, 100.0f - 1e-3f);
            EXPECT_LE(vertex.position.x, 320.0f + 1e-3f);
            EXPECT_GE(vertex.position.y, 100.0f - 1e-3f);
            EXPECT_LE(vertex.position.y, 190.0f + 1e-3f);
        }
        EXPECT_EQ(canvas.LastDrawItems(), 1);
    }
}

TEST(Fonts, AMissingFontFileNamesThePathAndThePackage) {
    Context context;
    testing_support::TempFolder folder;
    try {
        // The folder holds no fonts, so the load must throw; an exception of another type escapes
        // the catch and fails the test.
        LoadUiFonts(folder.Path());
        FAIL() << "no exception";
    } catch (const FontFileMissing& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find((folder.Path() / "DejaVuSans.ttf").string()), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
        EXPECT_EQ(error.File(), folder.Path() / "DejaVuSans.ttf");
    }
}

}  // namespace
}  // namespace engine
