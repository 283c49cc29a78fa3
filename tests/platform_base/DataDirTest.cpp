#include "BaseTestSupport.h"

#include "platform/base/DataDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace wp::test {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the test's length.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirTest, OverrideThenXdgDataHomeThenTheHomeFolder) {
    struct Case {
        const char* name;
        std::string overrideDir;
        std::optional<std::string> xdg;
        fs::path expected;
    };
    const Case cases[] = {
        {"override wins", "some/dir", "/xdg/data", "some/dir"},
        {"absolute XDG_DATA_HOME", "", "/xdg/data", "/xdg/data/wordparty"},
        {"relative XDG_DATA_HOME is ignored", "", "relative/data", "/home/player/.local/share/wordparty"},
        {"empty XDG_DATA_HOME is ignored", "", "", "/home/player/.local/share/wordparty"},
        {"no XDG_DATA_HOME", "", std::nullopt, "/home/player/.local/share/wordparty"},
    };
    EnvVar home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDir::Resolve(c.overrideDir), c.expected);
    }
}

TEST(DataDirTest, PrepareCreatesTheFolderOrSaysWhyNot) {
    TempDir dir;
    EnvVar xdg("XDG_DATA_HOME", (dir / "data").string());
    const fs::path made = DataDir::Prepare("");
    EXPECT_EQ(made, dir / "data" / "wordparty");
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_EQ(DataDir::Prepare(""), made);  // already there

    WriteFile(dir / "occupied", "a file, not a folder");
    LogCapture log;
    EXPECT_TRUE(DataDir::Prepare((dir / "occupied").string()).empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, (dir / "occupied").string()));
}

}  // namespace
}  // namespace wp::test
