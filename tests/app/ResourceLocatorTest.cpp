#include "app/ResourceLocator.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace wp
