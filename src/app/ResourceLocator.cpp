#include "app/ResourceLocator.h"

#include "platform/system/ExecutableDir.h"

#include <system_error>

namespace wp {

bool ResourceLocator::LooksLikeResources(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_regular_file(dir / "fonts" / "DejaVuSans.ttf", error);
}

std::filesystem::path ResourceLocator::Find(const std::string& overrideDir) {
    if (!overrideDir.empty()) {
        return LooksLikeResources(overrideDir) ? std::filesystem::path(overrideDir) : std::filesystem::path();
    }
    const std::filesystem::path dir = ExecutableDir();
    if (dir.empty()) return {};
    return FindAbove(dir);
}

std::filesystem::path ResourceLocator::FindAbove(const std::filesystem::path& executableDir) {
    std::filesystem::path dir = executableDir.lexically_normal();
    if (!dir.has_filename()) dir = dir.parent_path();  // SDL ends the folder with a slash
    // A build folder may sit deeper than one level under the tree (out/debug/wordparty); an
    // installed game keeps its data in share/ beside its bin/ or games/ (/usr/games -> /usr).
    for (int level = 0; level <= MAX_LEVELS_UP; ++level) {
        if (LooksLikeResources(dir / "resources")) return dir / "resources";
        if (LooksLikeResources(dir / INSTALLED_SUBDIR)) return dir / INSTALLED_SUBDIR;
        if (!dir.has_relative_path()) break;
        dir = dir.parent_path();
    }
    return {};
}

}  // namespace wp
