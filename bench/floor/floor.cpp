// The floor of the game's figures: an empty SDL2 program that opens the window the game opens
// (same title, size, flags and renderer choice) and presents cleared frames, and nothing else.
//
//   floor_window [--size WxH] [--frames N] [--quit-after S] [--moving [--presents-per-second R]]
//
// Still (the default) it presents once and then waits on events, as the game does on a screen
// where nothing changes. --moving wakes every frame at the display's rate, as the game does
// while its clock runs, and presents each frame, or only R frames a second (the game draws only
// the frames in which something visible changed). Without a real screen (offscreen or dummy
// video) it steps 1/60 s per frame without waiting, as the game does headless.

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    int width = 540;
    int height = 960;
    long frames = 0;         // 0: no limit
    double quitAfter = 0.0;  // seconds of frame time; 0: no limit
    bool moving = false;
    double presentsPerSecond = 0.0;  // 0: every frame
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--moving") {
            options.moving = true;
        } else if (arg == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) return false;
        } else if (arg == "--frames" && hasValue) {
            options.frames = std::atol(argv[++i]);
        } else if (arg == "--presents-per-second" && hasValue) {
            options.presentsPerSecond = std::atof(argv[++i]);
        } else if (arg == "--quit-after" && hasValue) {
            options.quitAfter = std::atof(argv[++i]);
        } else {
            return false;
        }
    }
    return options.width > 0 && options.height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: floor_window [--size WxH] [--frames N] [--quit-after S] [--moving [--presents-per-second R]]\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headless = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("Բառախաղ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (headless ? SDL_WINDOW_HIDDEN : 0));
    if (!window) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = nullptr;
    if (!headless) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_DisplayMode mode{};
    const double refresh =
        SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? 1.0 / mode.refresh_rate : 1.0 / 60.0;

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    const double start = now();
    bool draw = true;
    bool quit = false;
    long frames = 0;
    double wait = 0.0;
    double presentDue = 0.0;  // frame time of the next present when presenting R a second
    while (!quit) {
        const double frameStart = now();
        SDL_Event event;
        if (!headless && wait > 0.0005 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000.0))) == 1) {
            if (event.type == SDL_QUIT) quit = true;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw = true;
        }
        while (SDL_PollEvent(&event) == 1) {
            if (event.type == SDL_QUIT) quit = true;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw = true;
        }
        const double frameTime = headless ? frames / 60.0 : frameStart - start;
        bool present = draw;
        if (options.moving && options.presentsPerSecond <= 0.0) present = true;
        if (options.moving && options.presentsPerSecond > 0.0 && frameTime >= presentDue) {
            present = true;
            presentDue = frameTime + 1.0 / options.presentsPerSecond;
        }
        if (present) {
            SDL_SetRenderDrawColor(renderer, 0x22, 0x1D, 0x3D, 0xFF);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            draw = false;
        }
        ++frames;
        const double elapsed = headless ? frames / 60.0 : now() - start;
        if ((options.frames > 0 && frames >= options.frames) ||
            (options.quitAfter > 0.0 && elapsed >= options.quitAfter - 1e-9)) {
            break;
        }
        if (options.moving) {
            // Vsync held a presented frame back already; otherwise keep to the display's rate.
            wait = vsync && present ? 0.0 : std::max(0.0, frameStart + refresh - now());
        } else {
            wait = 0.25;  // the game's longest idle wait
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
