#pragma once
// Test helper shared by the test folders: a new empty folder of its own under the system's
// temporary folder, removed with everything in it when the helper goes; tests running in
// parallel never share one.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace wp::test {

class TempDir {
public:
    // Creates "<tmp>/<prefix>XXXXXX" with a unique ending.
    explicit TempDir(const std::string& prefix = "wp-test-") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder.
    const std::filesystem::path& Path() const { return path_; }
    // A path inside the folder.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace wp::test
