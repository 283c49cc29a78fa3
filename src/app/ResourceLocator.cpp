#include "app/ResourceLocator.h"

#include <SDL.h>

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
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::filesystem::path executableDir(base);
    SDL_free(base);
    for (const auto& candidate : {executableDir / ".." / "resources", executableDir / "resources"}) {
        if (LooksLikeResources(candidate)) return candidate.lexically_normal();
    }
    return {};
}

}  // namespace wp
