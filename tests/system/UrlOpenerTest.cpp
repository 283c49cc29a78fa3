/*
 * Checks which addresses an opener accepts, using a fake that records accepted addresses. Open's
 * result, the recorded list and the captured error log must agree: an accepted address is
 * recorded, and a refused one is only logged.
 */
#include "platform/system/FakeUrlOpener.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wp {
namespace {

struct UrlCase {
    const char* url;
    bool allowed;
};

TEST(UrlOpenerTest, OpensOnlyWebAndMailAddresses) {
    // Schemes match in any letter case, but a host or mail recipient must follow, and spaces or
    // line breaks refuse the whole address.
    const UrlCase cases[] = {
        {"https://quorvan.example/", true},
        {"http://quorvan.example/store?id=1#top", true},
        {"HTTPS://Quorvan.Example", true},
        {"mailto:hello@quorvan.example", true},
        {"MailTo:hello@quorvan.example?subject=Hi", true},
        {"", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"mailto:", false},
        {"mailto:?subject=x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://quorvan.example/", false},
        {"/usr/bin/xterm", false},
        {"quorvan.example", false},
        {"https://quorvan.example/ --new-window", false},
        {"https://quorvan.example/\n--arg", false},
        {" https://quorvan.example/", false},
    };
    for (const UrlCase& c : cases) {
        // A new opener for each case keeps the recorded count at exactly 0 or 1.
        FakeUrlOpener opener;
        EXPECT_EQ(opener.Open(c.url), c.allowed) << c.url;
        EXPECT_EQ(opener.Opened().size(), c.allowed ? 1u : 0u) << c.url;
    }
}

TEST(UrlOpenerTest, RefusalIsLoggedWithoutControlCharacters) {
    test::LogCapture log;
    FakeUrlOpener opener;
    // The escape byte is logged as a question mark, while the printable characters after it stay.
    opener.Open("file:///tmp/x\x1b[2J");
    opener.Open("https://quorvan.example/");

    EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{"URL__ refused = file:///tmp/x?[2J"});
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://quorvan.example/"});
}

}  // namespace
}  // namespace wp
