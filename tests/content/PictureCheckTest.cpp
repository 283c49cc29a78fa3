// A picture path from the content that the system cannot even look up (longer than any file
// name) is reported as a missing picture instead of ending the check.

#include "PictureCheck.h"
#include "ProblemList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace wp::content {
namespace {

TEST(PictureCheckTest, APathTooLongToLookUpIsAMissingPicture) {
    ProblemList problems;
    PictureCheck check(std::filesystem::temp_directory_path(), problems);
    const std::string path = std::string(5000, 'a') + ".svg";
    EXPECT_NO_THROW(check.CheckReference(path, "themes.json", 3));
    EXPECT_FALSE(problems.Empty());
}

}  // namespace
}  // namespace wp::content
