/*
 * Keeps a scratch folder filled from the good fixture, changes it to match a broken case and
 * deletes it at the end. A case's files are copied first and its REMOVE list is worked through
 * afterwards, so a path that is in both ends up deleted.
 */
#include "FixtureCopy.h"

#include <unistd.h>

#include <fstream>

namespace wp::content::test {

std::filesystem::path DataDir() { return WP_TEST_DATA_DIR; }

FixtureCopy::FixtureCopy(const std::string& name) {
    _root = std::filesystem::temp_directory_path() /
            ("wp_content_" + std::to_string(::getpid()) + "_" + name);
    // Process ids come round again, so a killed run may have left a folder of this name with stale
    // files.
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    std::filesystem::copy(DataDir() / "good", _root, std::filesystem::copy_options::recursive);
}

FixtureCopy::~FixtureCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

void FixtureCopy::Apply(const std::filesystem::path& caseDir) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(caseDir)) {
        const std::filesystem::path rel = entry.path().lexically_relative(caseDir);
        if (rel == "EXPECTED" || rel == "REMOVE") continue;
        if (entry.is_directory()) {
            std::filesystem::create_directories(_root / rel);
        } else {
            std::filesystem::copy_file(entry.path(), _root / rel,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    std::ifstream remove(caseDir / "REMOVE");
    for (std::string line; std::getline(remove, line);) {
        // An empty line would name the root itself and delete the whole copy.
        if (!line.empty()) std::filesystem::remove_all(_root / line);
    }
}

}  // namespace wp::content::test
