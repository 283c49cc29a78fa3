/*
 * Checks the launch options parser through its returned result, which carries both the options and
 * an error text that is empty on success. The tests cover a full set of options, the defaults, the
 * exact wording for each kind of mistake, and the help text. Wording is part of what is checked,
 * so changing a message or a limit in the parser means changing the table here.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wp {
namespace {

CommandLine::Result ParseArgs(std::vector<std::string_view> args) { return CommandLine::Parse(args); }

TEST(CommandLineTest, ReadsEveryOption) {
    // Mixes the two accepted forms, a value as the next argument and a value after an equals sign,
    // and includes a path with a space, which must arrive whole.
    const auto result = ParseArgs({"--data-dir", "/tmp/wp data", "--size=720x1280", "--safe-area", "0,88,0,34",
                                   "--lang", "en", "--script", "s.txt", "--screenshot-dir", "shots", "--frames",
                                   "120", "--quit-after=2.5", "--resources-dir", "res"});
    // Stops the test here on a parse error, as the option checks below would then only add noise.
    ASSERT_EQ(result.error, "");
    const LaunchOptions& o = result.options;
    EXPECT_EQ(o.dataDir, "/tmp/wp data");
    EXPECT_EQ(o.windowSize, (PixelSize{720, 1280}));
    EXPECT_EQ(o.safeArea, (Insets{0, 88, 0, 34}));
    EXPECT_EQ(o.language, "en");
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(o.quitAfter, 2.5);
    EXPECT_EQ(o.resourcesDir, "res");
    EXPECT_FALSE(o.showHelp);
    // After an equals sign a value may begin with dashes; as a separate argument, an option name
    // such as "--frames" counts as a missing value, as the table of mistakes below shows.
    EXPECT_EQ(ParseArgs({"--data-dir=--odd", "--script", "-"}).options.dataDir, "--odd");
}

TEST(CommandLineTest, DefaultsToAPortraitWindowAndTheDeviceLanguage) {
    const auto result = ParseArgs({});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.windowSize, (PixelSize{540, 960}));
    EXPECT_EQ(result.options.safeArea, Insets{});
    EXPECT_EQ(result.options.language, "");
    // A given frame count must be above 0, so 0 can only mean that the option was not used.
    EXPECT_EQ(result.options.frames, 0);
    EXPECT_TRUE(ParseArgs({"--help"}).options.showHelp);
    EXPECT_TRUE(ParseArgs({"-h"}).options.showHelp);
}

TEST(CommandLineTest, MistakesAreNamed) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // An unknown option is reported without its value, so "--frame=3" is named as '--frame'. The
    // sizes try both ends of the range, with 0 just below it and 4097 just above, and "nan" must
    // be turned away although it may read as a number.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--frame=3"}, "unknown option '--frame'"},
        {{"level2"}, "unexpected argument 'level2'"},
        {{"--size"}, "--size wants a value"},
        {{"--data-dir="}, "--data-dir wants a value"},
        {{"--script", "--frames", "5"}, "--script wants a value"},
        {{"--size", "540"}, "--size wants WIDTHxHEIGHT in pixels, 1 to 4096 each, such as 540x960"},
        {{"--size", "0x960"}, "--size wants WIDTHxHEIGHT in pixels, 1 to 4096 each, such as 540x960"},
        {{"--size", "540x960x2"}, "--size wants WIDTHxHEIGHT in pixels, 1 to 4096 each, such as 540x960"},
        {{"--size", "-540x960"}, "--size wants WIDTHxHEIGHT in pixels, 1 to 4096 each, such as 540x960"},
        {{"--size", "16384x16384"}, "--size wants WIDTHxHEIGHT in pixels, 1 to 4096 each, such as 540x960"},
        {{"--size", "540x4097"}, "--size wants WIDTHxHEIGHT in pixels, 1 to 4096 each, such as 540x960"},
        {{"--safe-area", "0,80,0"}, "--safe-area wants LEFT,TOP,RIGHT,BOTTOM in pixels, such as 0,80,0,40"},
        {{"--safe-area", "0,-1,0,0"}, "--safe-area wants LEFT,TOP,RIGHT,BOTTOM in pixels, such as 0,80,0,40"},
        {{"--lang", "fr"}, "--lang wants hy or en"},
        {{"--frames", "0"}, "--frames wants a whole number of frames above 0"},
        {{"--frames", "2.5"}, "--frames wants a whole number of frames above 0"},
        {{"--quit-after", "-1"}, "--quit-after wants a number of seconds above 0"},
        {{"--quit-after", "nan"}, "--quit-after wants a number of seconds above 0"},
        {{"--help=yes"}, "--help takes no value"},
    };
    for (const Case& c : cases) {
        // The first argument is printed on failure to tell the cases apart, so each case needs at
        // least one.
        EXPECT_EQ(ParseArgs(c.args).error, c.error) << c.args.front();
    }
}

TEST(CommandLineTest, HelpDescribesEveryOptionAndScriptStep) {
    const std::string help = CommandLine::HelpText();
    // The script steps are searched with a space on both sides, so that " key " is found as a word
    // of its own and not inside a longer one.
    for (const char* word : {"--data-dir", "--size", "--safe-area", "--lang", "--script", "--screenshot-dir", "--frames",
                             "--quit-after", "--resources-dir", " tap ", " drag ", " type ", " key ", " screenshot ",
                             " quit "}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace wp
