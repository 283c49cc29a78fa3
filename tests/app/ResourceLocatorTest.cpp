#include "app/ResourceLocator.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace wp {
namespace {

namespace fs = std::filesystem;

TEST(ResourceLocatorTest, AGivenFolderIsUsedOnlyWhenItHoldsTheGameData) {
    EXPECT_EQ(ResourceLocator::Find(WP_RESOURCES_DIR), fs::path(WP_RESOURCES_DIR));
    EXPECT_EQ(ResourceLocator::Find(WP_RESOURCES_DIR "/en"), fs::path());
    EXPECT_EQ(ResourceLocator::Find(WP_RESOURCES_DIR "/no-such-folder"), fs::path());
}

TEST(ResourceLocatorTest, WithoutAGivenFolderTheNearestOneAboveTheExecutableIsFound) {
    // This test runs three folders below the tree's top (build/tests/app), deeper than the game.
    const fs::path found = ResourceLocator::Find("");
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(fs::equivalent(found, WP_RESOURCES_DIR)) << found;
}

TEST(ResourceLocatorTest, InstalledAndBuiltLayoutsFindTheirData) {
    struct Case {
        const char* executableDir;
        std::vector<const char*> dataDirs;  // folders given a fonts/DejaVuSans.ttf
        const char* expected;               // empty: none found
    };
    const Case cases[] = {
        {"usr/games", {"usr/share/wordparty"}, "usr/share/wordparty"},
        {"usr/local/bin", {"usr/local/share/wordparty"}, "usr/local/share/wordparty"},
        {"tree/out/debug", {"tree/resources"}, "tree/resources"},
        // The nearest wins: a build beside an installed copy uses its own tree's data.
        {"usr/tree/build", {"usr/tree/resources", "usr/share/wordparty"}, "usr/tree/resources"},
        // A data folder without its fonts is not the game's.
        {"usr/games", {}, ""},
        {"a/b/c/d/e", {"a/share/wordparty"}, ""},
    };
    for (const Case& c : cases) {
        test::TempDir root("wordparty-locator-");
        fs::create_directories(root / c.executableDir);
        fs::create_directories(root / "usr/share/wordparty/fonts");  // fonts folder, no face
        for (const char* data : c.dataDirs) {
            fs::create_directories(root / data / "fonts");
            std::ofstream(root / data / "fonts" / "DejaVuSans.ttf") << "face";
        }
        const fs::path found = ResourceLocator::FindAbove(root / c.executableDir);
        if (*c.expected == 0) {
            EXPECT_EQ(found, fs::path()) << c.executableDir;
        } else {
            EXPECT_EQ(found, (root / c.expected).lexically_normal()) << c.executableDir;
        }
    }
}

}  // namespace
}  // namespace wp
