/*
 * Maps a resource name to a file under one of several root folders and reads it whole. IsSafePath
 * judges the text of the name before the disk is touched, and IsInsideARoot judges where the file
 * really lies once links are followed. LoadText takes its file from Locate, so both checks come
 * before it opens anything.
 */
#include "platform/base/FileResourceLoader.h"

#include "core/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace wp {

namespace fs = std::filesystem;

FileResourceLoader::FileResourceLoader(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

bool FileResourceLoader::IsSafePath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    const fs::path asPath{std::string(path)};
    if (asPath.is_absolute() || asPath.has_root_name()) return false;
    // Backslashes count as separators too, so "..\\x" is refused on every platform.
    std::size_t start = 0;
    // Only whole parts count: "a/../b" is refused while "a..b" passes. After a trailing separator
    // `start` equals the size, and the empty last part ends the loop.
    while (start <= path.size()) {
        const std::size_t end = path.find_first_of("/\\", start);
        const std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// Expects `real` in canonical form, as it is compared part by part without being resolved here.
// The roots are resolved, so a root that is itself a link still matches.
bool FileResourceLoader::IsInsideARoot(const fs::path& real) const {
    std::error_code ec;
    for (const fs::path& root : roots_) {
        const fs::path realRoot = fs::canonical(root, ec);
        // A root that cannot be resolved, such as a missing folder, is passed over and the others
        // still count.
        if (ec) continue;
        // Whole components are compared, so "res" does not hold "resources-copy/x".
        auto [rootAt, pathAt] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
        if (rootAt == realRoot.end() && pathAt != real.end()) return true;
    }
    return false;
}

std::optional<fs::path> FileResourceLoader::Locate(std::string_view path) const {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused the path \"" + std::string(path) +
                   "\": it must be relative and stay inside the resources");
        return std::nullopt;
    }
    std::error_code ec;
    for (const fs::path& root : roots_) {
        fs::path candidate = root / fs::path(std::string(path));
        if (!fs::is_regular_file(candidate, ec)) continue;
        // A symbolic link (of the file or of a folder on its way) may lead anywhere; what it
        // leads to must still lie inside one of the roots.
        const fs::path real = fs::canonical(candidate, ec);
        // The file may lie in a different root from the one being searched. A file that leads
        // outside ends the search here, so a later root is not tried for the same name.
        if (!ec && IsInsideARoot(real)) return candidate;
        Log::Error("Resources: refused " + std::string(path) + ": it leads out of the resources" +
                   (ec ? std::string() : " to " + real.string()));
        return std::nullopt;
    }
    Log::Error("Resources: missing " + std::string(path));
    return std::nullopt;
}

std::optional<std::string> FileResourceLoader::LoadText(std::string_view path) const {
    std::optional<fs::path> file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file is a success and gives an empty string.
    if (!in.is_open() || in.bad()) {
        Log::Error("Resources: cannot read " + file->string());
        return std::nullopt;
    }
    return text;
}

}  // namespace wp
