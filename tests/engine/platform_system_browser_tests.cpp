/*
 * Checks which addresses SystemBrowser accepts, and that Open passes only those to its launcher. A
 * recording launcher takes the place of the real one, so no browser starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/platform/system_browser.h"

namespace {

using engine::SystemBrowser;

TEST(SystemBrowserTest, OnlyWebAddressesCount) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme may be in either case, but a host must follow it, and a space or line break
    // anywhere spoils the address.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemBrowser::IsWebAddress(c.url), c.web) << c.url;
}

TEST(SystemBrowserTest, OpensWebAddressesAndWarnsOnceForOthers) {
    engine::Context context;
    engine::LogCapture capture;
    std::vector<std::string> opened;
    const auto previous = SystemBrowser::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    EXPECT_TRUE(SystemBrowser::Open("https://example.org/terms"));
    EXPECT_FALSE(SystemBrowser::Open("ftp://example.org/file"));
    // The recording launcher refers to the local list, so the previous one goes back before that
    // list is gone.
    SystemBrowser::SetLauncher(previous);

    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
    // One line in total: the accepted address logged nothing and the refused one gave a single
    // warning.
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "not opened: ftp://example.org/file"), 1);
}

}  // namespace
