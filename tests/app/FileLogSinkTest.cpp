/*
 * Checks how the log sink rotates its files and what remains usable when it cannot open one. A
 * FileLogSink writes into a temporary folder, and the files it leaves are read back as text or
 * measured by size. Only the current log and one older file, its name ending in .1, may exist.
 */
#include "app/FileLogSink.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace wp {
namespace {

namespace fs = std::filesystem;

class FileLogSinkTest : public ::testing::Test {
protected:
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::TempDir folder{"wordparty-log-test-"};
    const fs::path& dir = folder.Path();
};

TEST_F(FileLogSinkTest, EachRunStartsAFreshFileAndKeepsThePreviousOne) {
    const fs::path path = dir / "wordparty.log";
    // The sink is destroyed at the end of each pass, so the next constructor meets a finished log.
    // It takes three passes to show that .1 gets replaced.
    for (const char* run : {"first", "second", "third"}) {
        FileLogSink sink(path);
        ASSERT_TRUE(sink.IsOpen());
        sink.Write(LogLevel::Info, run);
    }
    EXPECT_EQ(Read(path), "I third\n");
    EXPECT_EQ(Read(dir / "wordparty.log.1"), "I second\n");
    EXPECT_FALSE(fs::exists(dir / "wordparty.log.2"));
}

TEST_F(FileLogSinkTest, ALongRunNeverHoldsMoreThanTwoFullFiles) {
    const fs::path path = dir / "wordparty.log";
    const std::string line(97, 'x');  // 100 bytes with its tag, space and line feed
    {
        FileLogSink sink(path, 1000);
        // Ten lines fill a file, so 95 leave five in the current one; the 7 bytes of the closing
        // line bring it to 507.
        for (int i = 0; i < 95; ++i) sink.Write(LogLevel::Error, line);
        sink.Write(LogLevel::Debug, "last");
    }
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_EQ(fs::file_size(dir / "wordparty.log.1"), 1000u);  // full files hold whole lines up to the limit
    const std::string current = Read(path);
    EXPECT_TRUE(current.ends_with("E " + line + "\nD last\n")) << current;
    EXPECT_FALSE(fs::exists(dir / "wordparty.log.2"));
}

TEST_F(FileLogSinkTest, AnUnwritableFolderStillLeavesASinkThatTakesLines) {
    FileLogSink sink(dir / "missing" / "wordparty.log");
    EXPECT_FALSE(sink.IsOpen());
    sink.Write(LogLevel::Info, "only on standard error");
}

}  // namespace
}  // namespace wp
