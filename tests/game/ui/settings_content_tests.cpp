// Reading content/settings.json: the shipped file, and one line naming file, path and problem per fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/ui/settings_content.h"

namespace game {
namespace {

// Checks that ReadSettingsContent gives either a complete SettingsContent or nothing plus a
// message in the ContentFile. The shipped file is held only to general rules, such as a positive
// spacing and a label on each link, so its values can be tuned without touching the test. The
// other tests parse short JSON texts, where exact labels and messages can be expected.
TEST(SettingsContent, TheShippedFileReadsAndPicksItsKindOfAnimation) {
    engine::ContentFile file =
        engine::ContentFile::Load(std::filesystem::path(CR_SOURCE_DIR) / "content" / SETTINGS_CONTENT_FILE);
    const std::optional<SettingsContent> content = ReadSettingsContent(file);
    ASSERT_TRUE(content) << file.Errors().front();
    EXPECT_NE(content->animation, nullptr);
    EXPECT_GT(content->elementSpace, 0.0f);
    EXPECT_FALSE(content->links.empty());
    for (const SettingsContent::Link& link : content->links) EXPECT_FALSE(link.label.empty()) << link.url;
}

// The first link has no label and gets "Rate us" from its "star" icon; the second has one, which
// wins over whatever its icon would supply. The animation also leaves out elementDelay, which is
// no fault.
TEST(SettingsContent, ALinkWithoutALabelIsNamedAfterItsPicture) {
    engine::ContentFile file = engine::ContentFile::Parse("settings.json", R"({
        "animation": {"kind": "scale", "elementMovementDuration": 0.2, "showEasing": "Linear", "hideEasing": "Linear"},
        "layout": {"xPanelPosition": 0, "yPanelPosition": -150, "elementSpace": 130},
        "links": [{"icon": "star", "url": "https://example.com/a"},
                  {"icon": "document", "url": "https://example.com/b", "label": "Privacy policy"}]})");
    const std::optional<SettingsContent> content = ReadSettingsContent(file);
    ASSERT_TRUE(content) << file.Errors().front();
    EXPECT_EQ(content->links[0].label, "Rate us");
    EXPECT_EQ(content->links[1].label, "Privacy policy");
}

TEST(SettingsContent, EachFaultIsOneLineNamingTheFileThePathAndTheProblem) {
    // This fragment and the scale one below are valid, so each row joins a good half to a bad one
    // and has a single fault. Rows without "links" expect no message about it, which makes that
    // field optional.
    const std::string layout = R"("layout": {"xPanelPosition": 0, "yPanelPosition": -150, "elementSpace": 130})";
    const std::string scale = R"("animation": {"kind": "scale", "elementMovementDuration": 0.2,
                                               "showEasing": "BackOut", "hideEasing": "CubicIn"})";
    const struct {
        std::string text;
        std::string line;
    } faults[] = {
        {"{" + layout + R"(, "animation": {"kind": "spin", "elementMovementDuration": 0.2, "showEasing": "Linear",
                                            "hideEasing": "Linear"}})", "settings.json: animation.kind:"},
        {"{" + layout + R"(, "animation": {"kind": "fade", "elementFadeDuration": 0.2, "showEasing": "Wobbly",
                                            "hideEasing": "Linear"}})",
         "settings.json: animation.showEasing:"},
        {"{" + layout + R"(, "animation": {"kind": "fade", "showEasing": "Linear",
                                            "hideEasing": "Linear"}})",
         "settings.json: animation.elementFadeDuration: required field is missing"},
        {"{" + scale + R"(, "layout": {"xPanelPosition": 0, "yPanelPosition": 0, "elementSpace": -5}})",
         "settings.json: layout.elementSpace:"},
        {"{" + scale + ", " + layout + R"(, "links": [{"icon": "star", "url": "ftp://example.com"}]})",
         "settings.json: links[0].url: not an http or https web address"},
        {"{" + scale + ", " + layout + R"(, "links": [{"icon": "heart", "url": "https://example.com"}]})",
         "settings.json: links[0].icon: no link icon named \"heart\""},
    };
    for (const auto& fault : faults) {
        engine::ContentFile file = engine::ContentFile::Parse("settings.json", fault.text);
        EXPECT_FALSE(ReadSettingsContent(file));
        // Exactly one message is expected, so a fault must not set off follow-up messages. The
        // check also guards the front() call below against an empty list.
        ASSERT_EQ(file.Errors().size(), 1u) << fault.text << "\n" << file.Errors().front();
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        EXPECT_EQ(file.Errors().front().rfind(fault.line, 0), 0u) << file.Errors().front();
    }
}

}  // namespace
}  // namespace game
