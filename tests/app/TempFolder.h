#pragma once
// Test helper: a fresh folder of its own under the system's temporary folder, removed with
// everything in it when the helper goes; tests running in parallel never share one.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace wp::test {

class TempFolder {
public:
    // Creates "<tmp>/<prefix><random number>".
    explicit TempFolder(const std::string& prefix) {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace wp::test
