/*
 * Checks the id that identifies an installation: it is made at the first request, kept in a file
 * and read back afterwards. The tests compare the returned id with the file's content, damage the
 * file, and take away the place to store it.
 */
#include "services/InstallId.h"

#include "services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wp {
namespace {

using test::LogCapture;

// Gives the first line alone, and an empty string if the file cannot be opened.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    return text;
}

TEST(InstallIdTest, IsMadeOnceAndKeptInItsFile) {
    test::TempDir dir;
    const auto file = dir.Path() / "install_id";
    const std::string id = InstallId::LoadOrCreate(file);
    EXPECT_TRUE(InstallId::IsWellFormed(id)) << id;
    EXPECT_EQ(Read(file), id);
    EXPECT_EQ(InstallId::LoadOrCreate(file), id);
    // No temporary file may stay behind next to the id.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    test::TempDir other;
    // A second folder stands for another installation and must get an id of its own.
    EXPECT_NE(InstallId::LoadOrCreate(other.Path() / "install_id"), id);
}

TEST(InstallIdTest, ADamagedFileIsReplaced) {
    // The last three miss the form narrowly: 31 digits, 32 with capital letters, and 33.
    for (const char* damaged : {"", "not an id", "0123456789abcdef0123456789abcde", "0123456789ABCDEF0123456789ABCDEF",
                                "0123456789abcdef0123456789abcdef0"}) {
        SCOPED_TRACE(damaged);
        test::TempDir dir;
        const auto file = dir.Path() / "install_id";
        std::ofstream(file) << damaged;
        const std::string id = InstallId::LoadOrCreate(file);
        EXPECT_TRUE(InstallId::IsWellFormed(id));
        EXPECT_EQ(Read(file), id);
    }
}

TEST(InstallIdTest, AnIdThatCannotBeStoredServesThisRunWithAnErrorLine) {
    LogCapture log;
    test::TempDir dir;
    // The parent folder does not exist, so writing the file fails.
    const std::string id = InstallId::LoadOrCreate(dir.Path() / "no such folder" / "install_id");
    EXPECT_TRUE(InstallId::IsWellFormed(id));
    EXPECT_EQ(log.Count(LogLevel::Error, "the id serves this run only"), 1);
    // An empty path leaves nowhere to store the id, and a usable one is still returned.
    EXPECT_TRUE(InstallId::IsWellFormed(InstallId::LoadOrCreate({})));
}

}  // namespace
}  // namespace wp
