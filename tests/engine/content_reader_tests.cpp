/*
 * Checks how JSON content is read through nodes that collect their problems in the file object
 * instead of stopping at the first. A ContentFile is parsed from text or loaded from disk, Root()
 * hands out a node, and typed reads on it and on its children return values while adding lines to
 * Errors(). ReportUnknownFields() has to come after the reads, since it reports what they did not
 * ask for. The tests compare whole messages, so the wording, the path and the number of lines are
 * all held fixed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/core/context.h"
#include "engine/core/safe_text.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::ContentFile;
using engine::ContentNode;

enum class Kind { Body, Wheel, Booster };
// The order of this table matters to the messages: a refused name is answered with these three
// listed as they stand here.
constexpr std::array<engine::ContentName<Kind>, 3> KIND_NAMES{{
    {"Body", Kind::Body},
    {"Wheel", Kind::Wheel},
    {"Booster", Kind::Booster},
}};

// One faulty document: read makes the calls on the root that should meet the fault, and expected
// is the complete list of lines, in order, so a line too many fails as well as one too few.
struct BrokenCase {
    const char* label;
    const char* text;
    std::function<void(const ContentNode&)> read;
    std::vector<std::string> expected;
};

class ContentReaderTest : public ::testing::Test {
protected:
    engine::Context context;
};

TEST_F(ContentReaderTest, EachProblemGivesOneLineWithFileAndPath) {
    const std::vector<BrokenCase> cases = {
        {"missing",
         R"({})",
         [](const ContentNode& r) { r.Int("count"); },
         {"t.json: count: required field is missing"}},
        {"text for a number",
         R"({"count": "3"})",
         [](const ContentNode& r) { r.Int("count"); },
         {"t.json: count: expected a whole number, found the text \"3\""}},
        {"fraction",
         R"({"count": 2.5})",
         [](const ContentNode& r) { r.Int("count"); },
         {"t.json: count: expected a whole number, found 2.5"}},
        {"range both",
         R"({"count": 12})",
         [](const ContentNode& r) { r.Int("count", {.min = 0, .max = 10}); },
         {"t.json: count: must be between 0 and 10, found 12"}},
        {"range low",
         R"({"time": -0.5})",
         [](const ContentNode& r) { r.Float("time", {.min = 0}); },
         {"t.json: time: must be at least 0, found -0.5"}},
        {"int past 32 bits",
         R"({"count": 3000000000})",
         [](const ContentNode& r) { r.Int("count"); },
         {"t.json: count: is out of range, found 3000000000"}},
        {"nested path",
         R"({"parts": [{"part": "a"}, {"part": 3}]})",
         [](const ContentNode& r) {
             // The first part is good and only the second is wrong, which shows that the index in
             // the path counts from 0: parts[1] is the second entry.
             for (const ContentNode& p : r.Array("parts")) p.String("part");
         },
         {"t.json: parts[1].part: expected a string, found 3"}},
        {"empty text",
         R"({"name": ""})",
         [](const ContentNode& r) { r.String("name"); },
         {"t.json: name: must not be empty"}},
        {"too few entries",
         R"({"points": [1]})",
         [](const ContentNode& r) { r.Array("points", 2); },
         {"t.json: points: needs at least 2 entries, found 1"}},
        {"vector shape",
         R"({"position": [1, 2]})",
         [](const ContentNode& r) { r.GetVec3("position"); },
         {"t.json: position: expected three numbers [x, y, z], found an array"}},
        {"vector entry",
         R"({"position": [1, "a", 3]})",
         [](const ContentNode& r) { r.GetVec3("position"); },
         {"t.json: position[1]: expected a number, found the text \"a\""}},
        {"colour channel",
         R"({"tint": [1, 0.5, 2]})",
         [](const ContentNode& r) { r.GetColor("tint"); },
         {"t.json: tint[2]: must be between 0 and 1, found 2"}},
        {"enumeration",
         R"({"type": "Rocket"})",
         [](const ContentNode& r) { r.Enum("type", KIND_NAMES, Kind::Body); },
         {"t.json: type: expected one of \"Body\", \"Wheel\", \"Booster\", found the text \"Rocket\""}},
        {"not an object, once",
         R"({"a": 5})",
         [](const ContentNode& r) {
             // Two reads below the same wrong field must give one line, because the fault lies in
             // a itself and not in x or y.
             r.Field("a").Int("x");
             r.Field("a").Int("y");
         },
         {"t.json: a: expected an object, found 5"}},
        {"root not an object",
         R"([1])",
         [](const ContentNode& r) { r.Int("x"); },
         {"t.json: expected an object, found an array"}},
        {"optional present but wrong",
         R"({"flag": 1})",
         [](const ContentNode& r) { r.BoolOr("flag", true); },
         {"t.json: flag: expected true or false, found 1"}},
        {"repeated key",
         R"({"a": 1, "b": {"c": [0, {"d": 1, "d": 2}]}})",
         [](const ContentNode&) {},
         {"t.json: b.c[1].d: field appears twice"}},
        {"every problem listed",
         R"({"a": "x", "b": [true], "c": -1})",
         [](const ContentNode& r) {
             // A failed read must not stop the ones after it: four reads in a row give four lines,
             // in the order of the calls.
             r.Int("a");
             // Taking [0] needs an entry to be there; b holds one, so the minimum of 1 is met and
             // the fault is the entry's type.
             r.Array("b", 1)[0].AsString();
             r.Int("c", {.min = 0});
             r.Bool("d");
         },
         {"t.json: a: expected a whole number, found the text \"x\"",
          "t.json: b[0]: expected a string, found true", "t.json: c: must be at least 0, found -1",
          "t.json: d: required field is missing"}},
    };
    for (const BrokenCase& test : cases) {
        SCOPED_TRACE(test.label);
        ContentFile file = ContentFile::Parse("t.json", test.text);
        // The nodes report into the file they came from, so Errors() is looked at only after the
        // reads are done.
        test.read(file.Root());
        EXPECT_EQ(file.Errors(), test.expected);
    }
}

TEST_F(ContentReaderTest, GoodValuesReadWithoutErrors) {
    // 3.0 is here to be read as a whole number: a fraction of zero is accepted, while the 2.5 of
    // the table above is refused.
    ContentFile file = ContentFile::Parse("t.json", R"({
        "count": 3.0, "speed": 2.5, "on": true, "name": "fan", "at": [1, 2, 3], "uv": [0.5, 1],
        "tint": [0.2, 0.4, 0.6], "type": "Booster", "list": [4, 5]})");
    const ContentNode root = file.Root();
    EXPECT_EQ(root.Int("count"), 3);
    EXPECT_FLOAT_EQ(root.Float("speed"), 2.5f);
    EXPECT_TRUE(root.Bool("on"));
    EXPECT_EQ(root.String("name"), "fan");
    EXPECT_EQ(root.GetVec3("at"), engine::Vec3(1, 2, 3));
    EXPECT_EQ(root.GetVec2("uv"), engine::Vec2(0.5f, 1));
    // Three channels are enough for a colour; the alpha is then 1.
    EXPECT_EQ(root.GetColor("tint"), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // The fallback passed in is Body, so getting Booster shows that the value came from the file.
    EXPECT_EQ(root.Enum("type", KIND_NAMES, Kind::Body), Kind::Booster);
    const std::vector<ContentNode> list = root.Array("list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].AsInt(), 5);
    EXPECT_EQ(list[1].Path(), "list[1]");
    // The reads with a fallback take a missing field as normal: they return the fallback and add
    // no error, which the empty list at the end confirms.
    EXPECT_EQ(root.IntOr("absent", 7), 7);
    EXPECT_EQ(root.Vec3Or("absent", engine::Vec3(1)), engine::Vec3(1));
    EXPECT_TRUE(root.ArrayOrEmpty("absent").empty());
    EXPECT_FALSE(root.Has("absent"));
    file.ReportUnknownFields();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(file.Errors().empty()) << file.Errors().front();
}

TEST_F(ContentReaderTest, UnknownFieldsAreReportedOnlyInObjectsThatWereRead) {
    ContentFile file = ContentFile::Parse("t.json", R"({
        "a": 1, "typo": 2, "nested": {"x": 1, "y": 2}, "skipped": {"anything": 1},
        "list": [{"k": 1, "extra": 2}]})");
    const ContentNode root = file.Root();
    root.Int("a");
    root.Field("nested").Int("x");
    // Asking with Has is enough to make a field known, so skipped is not reported. Nothing inside
    // it was read, so its field anything is not reported either.
    root.Has("skipped");
    root.Array("list")[0].Int("k");
    file.ReportUnknownFields();
    // The lines are expected in the order of their paths and not in that of the text, where typo
    // comes before the other two.
    EXPECT_EQ(file.Errors(),
              (std::vector<std::string>{"t.json: list[0].extra: unknown field",
                                        "t.json: nested.y: unknown field", "t.json: typo: unknown field"}));
}

TEST_F(ContentReaderTest, UnreadableFilesGiveOneLineAndAnEmptyRoot) {
    // The value is missing where the closing brace stands, the seventh character, hence column 7
    // in the message.
    ContentFile broken = ContentFile::Parse("t.json", R"({"a": })");
    ASSERT_EQ(broken.Errors().size(), 1u);
    // rfind with position 0 matches only at the start of the line, so the parser's own wording
    // after the column is left open.
    EXPECT_EQ(broken.Errors()[0].rfind("t.json: is not valid JSON: parse error at line 1, column 7", 0), 0u)
        << broken.Errors()[0];
    EXPECT_FALSE(broken.Parsed());
    broken.Root().Int("a");  // reads on a file that did not parse add nothing
    EXPECT_EQ(broken.Errors().size(), 1u);

    testing_support::TempFolder folder;
    ContentFile missing = ContentFile::Load(folder.Path() / "none.json");
    EXPECT_EQ(missing.Errors(), std::vector<std::string>{(folder.Path() / "none.json").generic_string() +
                                                         ": cannot be opened"});
    ContentFile directory = ContentFile::Load(folder.Path());
    EXPECT_EQ(directory.Errors().size(), 1u);
    // A file far larger than any content is refused before it is read, and a FIFO does not hang the read.
    const auto huge = folder.Path() / "huge.json";
    std::ofstream(huge).close();
    // One byte over the limit is the smallest size that must be refused. Resizing an empty file
    // reaches it without composing 16 MB of text.
    std::filesystem::resize_file(huge, ContentFile::MAX_SIZE + 1);
    EXPECT_EQ(ContentFile::Load(huge).Errors(),
              std::vector<std::string>{huge.generic_string() +
                                       ": cannot be read: it is larger than the 16 MB such a file may hold"});
    const auto fifo = folder.Path() / "fifo.json";
    // Opening a FIFO to read normally waits for a writer, and here none ever comes. The assertion
    // stops the test if the FIFO was not made, as Load would then meet a missing file instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ContentFile::Load(fifo).Errors(),
              std::vector<std::string>{fifo.generic_string() +
                                       ": cannot be read: it is not a regular file (a FIFO, socket or device)"});
}

TEST_F(ContentReaderTest, TheFilesOwnTextIsQuotedEscapedAndCut) {
    const std::string longKey(1 << 20, 'k');
    // The doubled backslashes leave JSON escapes in the text, which the parser turns into a real
    // escape byte and a real tab. The messages must show them as visible characters again.
    ContentFile file = ContentFile::Parse(
        "t.json", "{\"count\": 3, \"\\u001b[31mred\": 1, \"" + longKey + "\": 2, \"kind\": \"tab\\there\"}");
    file.Root().Int("count");
    file.Root().Field("kind").AsChoice(std::vector<std::string_view>{"one", "two"});
    file.ReportUnknownFields();
    const std::vector<std::string>& errors = file.Errors();
    // One line for the refused choice and two for the unknown keys; count and kind were both read,
    // so they add none.
    ASSERT_EQ(errors.size(), 3u);
    const auto has = [&](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("t.json: \\x1b[31mred: unknown field"));
    // A key of 1048576 letters is cut to MOST_WORD_BYTES of them, with three dots to show the cut.
    EXPECT_TRUE(has("t.json: " + std::string(engine::MOST_WORD_BYTES, 'k') + "...: unknown field"));
    EXPECT_TRUE(has("the text \"tab\\there\""));
    for (const std::string& line : errors) {
        EXPECT_LT(line.size(), 2 * engine::MOST_WORD_BYTES + 200) << "a long word is cut";
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
            // char may be signed, and a byte from 0x80 up would then be negative and count as
            // below 0x20; the cast keeps such bytes out of the control range.
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        })) << line.substr(0, 200);
    }
}

// The checks that walk a document recurse: a deep enough one used to overflow the stack.
TEST_F(ContentReaderTest, ADocumentNestedTooDeepIsRefusedAsAWhole) {
    // The outer object is one level and the brackets add depth - 1, so the document nests exactly
    // depth levels. The repeated key a gives the duplicate check something to find when the
    // document is accepted.
    const auto nested = [](std::size_t depth) {
        return "{\"a\": 1, \"a\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    ContentFile deepest = ContentFile::Parse("t.json", nested(100));
    EXPECT_TRUE(deepest.Parsed());
    EXPECT_EQ(deepest.Errors(), std::vector<std::string>{"t.json: a: field appears twice"});
    // 101 is the first depth past the limit; a million is far more than a recursive walk could
    // take.
    for (std::size_t depth : {101, 1000000}) {
        ContentFile file = ContentFile::Parse("t.json", nested(depth));
        EXPECT_FALSE(file.Parsed()) << depth;
        // Neither a read nor the search for unknown fields may add a line to a document refused as
        // a whole.
        file.Root().Int("a");
        file.ReportUnknownFields();
        EXPECT_EQ(file.Errors(), std::vector<std::string>{"t.json: nests arrays and objects more than 100 deep"})
            << depth;
    }
}

TEST_F(ContentReaderTest, LoadedFileKeepsItsNodesWhenMoved) {
    testing_support::TempFolder folder;
    // The unnamed stream is closed at the end of this statement, so the text is on the disk before
    // Load opens the file.
    std::ofstream(folder.Path() / "f.json") << R"({"items": [{"n": 1}, {"n": "two"}]})";
    ContentFile loaded = ContentFile::Load(folder.Path() / "f.json");
    const std::vector<ContentNode> items = loaded.Root().Array("items");
    // The nodes in items were taken from loaded before the move. They must go on reading the same
    // document, and their errors must arrive in moved.
    ContentFile moved = std::move(loaded);
    EXPECT_EQ(items[0].Int("n"), 1);
    items[1].Int("n");
    ASSERT_EQ(moved.Errors().size(), 1u);
    EXPECT_EQ(moved.Errors()[0], (folder.Path() / "f.json").generic_string() +
                                     ": items[1].n: expected a whole number, found the text \"two\"");
}

}  // namespace
