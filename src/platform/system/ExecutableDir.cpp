#include "platform/system/ExecutableDir.h"

#include <SDL.h>

namespace wp {

std::filesystem::path ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path dir = std::filesystem::path(base).lexically_normal();
    SDL_free(base);
    if (!dir.has_filename()) dir = dir.parent_path();  // SDL ends the folder with a slash
    return dir;
}

}  // namespace wp
