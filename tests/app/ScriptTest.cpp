/*
 * Feeds script text to Script::Parse and checks either the steps it returns or the one error it
 * reports, never both. A good script gives an empty error and its steps in order; a bad one gives
 * a message with the line number and no steps. The rule for screenshot names is also tested
 * directly, through IsScreenshotName.
 */
#include "app/Script.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace wp {
namespace {

using Kind = ScriptStep::Kind;

TEST(ScriptTest, ReadsEveryStep) {
    // Mixes in a comment, a blank line, a tab after the time and a Windows line ending, none of
    // which may upset the parse.
    const auto result = Script::Parse(
        "# the menu\n"
        "\n"
        "0.5 tap 270 600\n"
        "0.75\tdown 10 20\r\n"
        "0.8 move 11.5 21\n"
        "0.9 up 12 22\n"
        "1 drag 100 800 100 200 0.3\n"
        "1.5 type Արամ and Ani\n"
        "1.6 key Return\n"
        "1.7 key Left Shift\n"
        "2 screenshot teams.png\n"
        "2 screenshot\n"
        "2.1 quit\n");
    ASSERT_EQ(result.error, "");
    // Thirteen lines less the comment and the blank one.
    ASSERT_EQ(result.steps.size(), 11u);
    const auto& s = result.steps;
    EXPECT_EQ(s[0].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(s[0].at, 0.5);
    EXPECT_FLOAT_EQ(s[0].x, 270.0f);
    EXPECT_FLOAT_EQ(s[0].y, 600.0f);
    // Skipped lines still count, so the number matches what an editor shows.
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].kind, Kind::Down);
    EXPECT_EQ(s[2].kind, Kind::Move);
    EXPECT_FLOAT_EQ(s[2].x, 11.5f);
    EXPECT_EQ(s[3].kind, Kind::Up);
    EXPECT_EQ(s[4].kind, Kind::Drag);
    EXPECT_FLOAT_EQ(s[4].toY, 200.0f);
    EXPECT_DOUBLE_EQ(s[4].duration, 0.3);
    EXPECT_EQ(s[5].kind, Kind::Type);
    EXPECT_EQ(s[5].text, "Արամ and Ani");
    EXPECT_EQ(s[6].key, SDLK_RETURN);
    // The key's name is the rest of the line, since SDL names such as "Left Shift" contain a
    // space.
    EXPECT_EQ(s[7].key, SDLK_LSHIFT);
    EXPECT_EQ(s[8].text, "teams.png");
    EXPECT_EQ(s[9].text, "screenshot-1.png");
    EXPECT_EQ(s[10].kind, Kind::Quit);
}

TEST(ScriptTest, FirstBadLineIsNamedWithItsNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1 2", "line 1: a step starts with its time in seconds (at most a day), such as '0.5 tap 100 200'"},
        {"-1 tap 1 2", "line 1: a step starts with its time in seconds (at most a day), such as '0.5 tap 100 200'"},
        {"0.5 click 1 2", "line 1: unknown step 'click' (tap, down, move, up, drag, type, key, screenshot, quit)"},
        {"# ok\n0.5 tap 1", "line 2: tap wants X Y (pixels, 0 to 4096)"},
        {"0.5 tap 1 -2", "line 1: tap wants X Y (pixels, 0 to 4096)"},
        {"0.5 tap 1e300 2", "line 1: tap wants X Y (pixels, 0 to 4096)"},
        {"0.5 move 4097 2", "line 1: move wants X Y (pixels, 0 to 4096)"},
        {"0.5 tap 1 nan", "line 1: tap wants X Y (pixels, 0 to 4096)"},
        {"0.5 tap 1 2 3", "line 1: unexpected '3' at the end of the line"},
        {"0.5 drag 1 2 3 4", "line 1: drag wants X1 Y1 X2 Y2 SECONDS (at most a day)"},
        {"1e300 tap 1 2", "line 1: a step starts with its time in seconds (at most a day), such as '0.5 tap 100 200'"},
        {"86400.5 quit", "line 1: a step starts with its time in seconds (at most a day), such as '0.5 tap 100 200'"},
        {"0.5 drag 1 2 3 4 1e300", "line 1: drag wants X1 Y1 X2 Y2 SECONDS (at most a day)"},
        {"0.5 drag 1 2 3", "line 1: drag wants X1 Y1 X2 Y2 SECONDS (pixels, 0 to 4096)"},
        {"0.5 type", "line 1: type wants the text to type"},
        {"0.5 key Enterr", "line 1: unknown key 'Enterr' (SDL key names: Return, Backspace, Escape, Tab, Left, ...)"},
        {"0.5 key", "line 1: unknown key '' (SDL key names: Return, Backspace, Escape, Tab, Left, ...)"},
        {"0.5 screenshot ../../etc/x.png", "line 1: screenshot wants a plain file name ending in .png, such as menu.png"},
        {"0.5 screenshot shot.bmp", "line 1: screenshot wants a plain file name ending in .png, such as menu.png"},
        {"0.5 quit now", "line 1: unexpected 'now' at the end of the line"},
        {"1 tap 1 2\n0.5 tap 1 2", "line 2: this step's time comes before the step above it"},
        {"0.5 type caf\xC3", "line 1: type wants its text in UTF-8"},
        {"0.5 type \x80\x80\x80", "line 1: type wants its text in UTF-8"},
        {"0.5 type \xC0\xAF", "line 1: type wants its text in UTF-8"},
        {"0.5 type \xED\xA0\x80", "line 1: type wants its text in UTF-8"},
        {"1 screenshot a.png\n2 screenshot a.png", "line 2: the screenshot a.png is already taken on line 1"},
        {"1 screenshot\n2 screenshot screenshot-1.png",
         "line 2: the screenshot screenshot-1.png is already taken on line 1"},
    };
    for (const Case& c : cases) {
        const auto result = Script::Parse(c.script);
        EXPECT_EQ(result.error, c.error) << c.script;
        // Holds even when earlier lines were good, as with the valid tap above the step that goes
        // back in time, so half a script is never returned.
        EXPECT_TRUE(result.steps.empty()) << c.script;
    }
}

TEST(ScriptTest, UnnamedScreenshotsTakeTheFirstFreeNumber) {
    const auto result = Script::Parse("1 screenshot screenshot-1.png\n2 screenshot\n3 screenshot\n");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.steps.size(), 3u);
    // Number 1 is taken by the name given on the first line, so counting moves on to 2 and then 3.
    EXPECT_EQ(result.steps[1].text, "screenshot-2.png");
    EXPECT_EQ(result.steps[2].text, "screenshot-3.png");
}

TEST(ScriptTest, ScreenshotNamesStayInsideTheirFolder) {
    for (const char* good : {"menu.png", "round-2_end.png", "A.png"}) EXPECT_TRUE(Script::IsScreenshotName(good)) << good;
    // Besides paths, this refuses a name with nothing before the ending, an ending in capitals, a
    // space and letters outside ASCII.
    for (const char* bad : {"", ".png", "..png", "../x.png", "a/b.png", "a\\b.png", "/tmp/x.png", "x.PNG", "x y.png",
                            "մենյու.png"}) {
        EXPECT_FALSE(Script::IsScreenshotName(bad)) << bad;
    }
}

}  // namespace
}  // namespace wp
