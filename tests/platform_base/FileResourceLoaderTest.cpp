#include "BaseTestSupport.h"

#include "platform/base/FileResourceLoader.h"

#include <gtest/gtest.h>

namespace wp::test {
namespace {

namespace fs = std::filesystem;

class FileResourceLoaderTest : public ::testing::Test {
protected:
    FileResourceLoaderTest() {
        WriteFile(dir / "res/hy/Cards/law/17", "one\r\ntwo\n\nthree");
        WriteFile(dir / "res/hy/strings.json", "pack");
        WriteFile(dir / "res/strings.json", "shared");
        WriteFile(dir / "res/pictures/logo.svg", "<svg/>");
        WriteFile(dir / "secret", "not a resource");
        WriteFile(dir / "res/secret", "not a resource either");
    }
    TempDir dir;
    FileResourceLoader loader{{dir / "res/hy", dir / "res"}};
};

TEST_F(FileResourceLoaderTest, ReadsFromTheFirstRootThatHoldsThePath) {
    EXPECT_EQ(loader.LoadText("Cards/law/17"), "one\r\ntwo\n\nthree");  // byte for byte
    EXPECT_EQ(loader.LoadText("strings.json"), "pack");
    EXPECT_EQ(loader.LoadText("pictures/logo.svg"), "<svg/>");
    EXPECT_EQ(loader.LoadText("./pictures/logo.svg"), "<svg/>");
    EXPECT_EQ(loader.Locate("pictures/logo.svg"), dir / "res/pictures/logo.svg");
}

TEST_F(FileResourceLoaderTest, MissingFileIsNothingAndAnErrorLine) {
    for (const char* path : {"Cards/law/18", "Cards/law"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(loader.LoadText(path), std::nullopt);
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("missing ") + path));
    }
}

TEST_F(FileResourceLoaderTest, PathsLeavingTheResourcesAreRefusedUnread) {
    const std::string refused[] = {
        "",
        (dir / "secret").string(),  // absolute, and the file exists
        "/secret",
        "../secret",
        "../../secret",
        "Cards/../../secret",
        "Cards/law/../../../../secret",
        "..",
        "..\\secret",
        "Cards\\..\\..\\secret",
        std::string("strings.json\0/../../secret", 26),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(FileResourceLoader::IsSafePath(path));
        EXPECT_EQ(loader.LoadText(path), std::nullopt);
        EXPECT_EQ(loader.Locate(path), std::nullopt);
        EXPECT_TRUE(log.Has(LogLevel::Error, "refused"));
    }
    EXPECT_TRUE(FileResourceLoader::IsSafePath("Cards/law/17"));
    EXPECT_TRUE(FileResourceLoader::IsSafePath("a..b/c.."));  // dots inside a name are fine
}

TEST_F(FileResourceLoaderTest, LinksAreFollowedOnlyWhileTheyStayInsideTheResources) {
    WriteFile(dir / "res-copy/Cards/law/1", "outside the resources, in a look-alike folder");
    fs::create_directories(dir / "res/hy/Cards/base");
    fs::create_symlink(dir / "secret", dir / "res/hy/Cards/base/1");
    fs::create_symlink("../../../../secret", dir / "res/hy/Cards/base/2");
    fs::create_symlink(dir / "res-copy/Cards/law", dir / "res/hy/Cards/linked");
    fs::create_symlink(dir / "res/hy/Cards/law/17", dir / "res/hy/Cards/base/3");
    fs::create_symlink("../../../pictures/logo.svg", dir / "res/hy/Cards/base/4");
    for (const char* path : {"Cards/base/1", "Cards/base/2", "Cards/linked/1"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(loader.LoadText(path), std::nullopt);
        EXPECT_TRUE(log.Has(LogLevel::Error, "leads out of the resources")) << log.Text();
    }
    // Links between files of the pack and of the shared resources are fine.
    EXPECT_EQ(loader.LoadText("Cards/base/3"), "one\r\ntwo\n\nthree");
    EXPECT_EQ(loader.LoadText("Cards/base/4"), "<svg/>");
}

}  // namespace
}  // namespace wp::test
