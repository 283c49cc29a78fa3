// render_icon LOGO.svg OUT_DIR SIZE...: draws the logo centred on a transparent square of each
// size, into OUT_DIR/SIZE/wordparty.png (the desktop's icon sizes).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Sizes are handled one by one in the order given, so files already written stay when a later size
// fails. The exit status is 2 for bad arguments and 1 when reading, drawing or saving fails.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon LOGO.svg OUT_DIR SIZE...\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (svg.empty()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // A word without leading digits gives 0 here, which the range check below refuses.
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 4096) {
            std::fprintf(stderr, "render_icon: bad size %s\n", argv[i]);
            return 2;
        }
        // The logo keeps its proportions inside the square; the shorter side is centred.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        // The stream reads straight from svg's buffer, so svg must outlive it. This call leaves
        // the stream open, so it is closed next whether or not drawing worked.
        SDL_Surface* logo = IMG_LoadSizedSVG_RW(rw, size, size);
        SDL_RWclose(rw);
        if (!logo) {
            std::fprintf(stderr, "render_icon: %s\n", IMG_GetError());
            return 1;
        }
        SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(square, nullptr, SDL_MapRGBA(square->format, 0, 0, 0, 0));
        // The logo's pixels are copied with their alpha as it is; blending would darken its soft
        // edges against the transparent black.
        SDL_SetSurfaceBlendMode(logo, SDL_BLENDMODE_NONE);
        // At size 64, a logo drawn as 64x32 lands at x 0, y 16.
        SDL_Rect at{(size - logo->w) / 2, (size - logo->h) / 2, logo->w, logo->h};
        SDL_BlitSurface(logo, nullptr, square, &at);
        const std::filesystem::path dir = std::filesystem::path(argv[2]) / std::to_string(size);
        std::filesystem::create_directories(dir);
        const std::string file = (dir / "wordparty.png").string();
        const int saved = IMG_SavePNG(square, file.c_str());
        // Both surfaces are freed before the result is looked at, so the failure path has nothing
        // left to release.
        SDL_FreeSurface(square);
        SDL_FreeSurface(logo);
        if (saved != 0) {
            std::fprintf(stderr, "render_icon: cannot write %s: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
