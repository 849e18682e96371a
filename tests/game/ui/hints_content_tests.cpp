// Reading content/hints.json: the shipped file, and one line naming file, path and problem per fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ui/hints_content.h"

namespace game {
namespace {

// Checks ReadHints from both sides: a good file gives a list of hints, while a faulty one gives no
// list and leaves its message in the ContentFile that was read. The caller passes the known part
// names, so a hint's part is judged against that list and not against the game's own data. The
// shipped file is loaded from the source tree, and the faulty ones are parsed from text built in
// the test.
const std::vector<std::string> PARTS{"wheel", "fan"};

TEST(HintsContent, TheShippedFileReadsAndEveryRunHintNamesAPart) {
    engine::ContentFile file =
        engine::ContentFile::Load(std::filesystem::path(CR_SOURCE_DIR) / "content" / HINTS_CONTENT_FILE);
    // A shipped hint for a part outside this list makes the read fail, so a new part with a hint
    // has to be added here too.
    const std::vector<std::string> shipped{"wheel", "spiked-wheel", "fan", "rocket", "wings", "body"};
    const std::optional<std::vector<Hint>> hints = ReadHints(file, shipped);
    ASSERT_TRUE(hints) << file.Errors().front();
    ASSERT_FALSE(hints->empty());
    EXPECT_TRUE(std::any_of(hints->begin(), hints->end(), [](const Hint& hint) { return hint.key == "first-build"; }));
    for (const Hint& hint : *hints) {
        EXPECT_TRUE(hint.when == Hint::When::Build || !hint.part.empty()) << hint.key;
    }
}

TEST(HintsContent, EachFaultIsOneLineNamingTheFileThePathAndTheProblem) {
    const struct {
        const char* hint;
        // Compared as a prefix: rows that end at the colon after the path leave the wording of the
        // problem open.
        const char* line;
    } faults[] = {
        {R"({"key": "a", "when": "run", "part": "rocket", "gesture": "tap", "text": "t"})",
         "hints.json: hints[1].part: no rover part named \"rocket\""},
        {R"({"key": "a", "when": "run", "gesture": "tap", "text": "t"})",
         "hints.json: hints[1].part: required field is missing"},
        {R"({"key": "a", "when": "run", "part": "fan", "gesture": "drag", "text": "t"})",
         "hints.json: hints[1].gesture: a drag shows in the build phase only"},
        {R"({"key": "a", "when": "build", "gesture": "hold", "text": "t"})",
         "hints.json: hints[1].gesture: a tap or hold shows in a run only"},
        {R"({"key": "first", "when": "build", "gesture": "drag", "text": "t"})",
         "hints.json: hints[1].key: another hint has the key \"first\""},
        {R"({"key": "a", "when": "later", "gesture": "drag", "text": "t"})", "hints.json: hints[1].when:"},
        {R"({"key": "a", "when": "build", "gesture": "drag", "text": "t", "level": 0})", "hints.json: hints[1].level:"},
        {R"({"key": "a", "when": "build", "gesture": "drag", "text": ""})", "hints.json: hints[1].text:"},
        {R"({"key": "a", "when": "build", "gesture": "drag", "text": "t", "levle": 2})",
         "hints.json: hints[1].levle: unknown field"},
    };
    for (const auto& fault : faults) {
        // A valid hint always comes first, so the faulty one is at hints[1], and the row that
        // reuses the key "first" has something to collide with.
        const std::string text = std::string(R"({"hints": [{"key": "first", "when": "build", "gesture": "drag",
                                                           "text": "Drag"}, )") +
                                 fault.hint + "]}";
        engine::ContentFile file = engine::ContentFile::Parse("hints.json", text);
        EXPECT_FALSE(ReadHints(file, PARTS)) << fault.hint;
        // Has to stop the test on an empty error list, because front() is called on it below.
        ASSERT_TRUE(file.HasErrors()) << fault.hint;
        EXPECT_EQ(file.Errors().size(), 1u) << fault.hint << " -> " << file.Errors().front();
        EXPECT_EQ(file.Errors().front().rfind(fault.line, 0), 0u) << file.Errors().front();
    }
}

}  // namespace
}  // namespace game
