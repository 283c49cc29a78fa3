/*
 * Opens the window, then a renderer for it, and stops at the first failure with the reason in
 * _error. What the renderer really offers is read back afterwards, and SoftwareSurface depends on
 * that answer.
 */
#include "platform/render/SdlWindow.h"

#include "core/Log.h"

#include <SDL.h>

#include <string_view>

namespace wp {

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    _headless = name == "offscreen" || name == "dummy";

    // Scaled textures (sprites, texts under a scale animation) are filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (_headless ? SDL_WINDOW_HIDDEN : 0));
    if (!_window) {
        _error = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    if (!_headless) {
        // A failure here is only logged, since the software renderer below can still take over.
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!_renderer) Log::Info(std::string("RENDER__ no accelerated renderer, drawing in software: ") + SDL_GetError());
    }
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        _error = std::string("cannot create a renderer: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    // Read from the renderer rather than from the flags asked for, because a driver may not grant
    // vsync and the software fallback did not request it.
    _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::Info(std::string("RENDER__ driver = ") + (driver ? driver : "?") + " / " + (info.name ? info.name : "?"));
}

// Asked of SDL at each call instead of stored, as a resize makes an earlier pointer stale.
SDL_Surface* SdlWindow::SoftwareSurface() const { return _software ? SDL_GetWindowSurface(_window) : nullptr; }

SdlWindow::~SdlWindow() {
    // The renderer goes before the window it draws into. Either may be null when the constructor
    // stopped early.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
}

}  // namespace wp
