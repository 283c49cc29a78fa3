#include "platform/render/Screenshot.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace wp::Screenshot {

SDL_Surface* Capture(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        Log::Error(std::string("SCREENSHOT__ cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool Save(SDL_Renderer* renderer, const std::filesystem::path& path) {
    SDL_Surface* surface = Capture(renderer);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved) Log::Error("SCREENSHOT__ cannot write " + path.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace wp::Screenshot
