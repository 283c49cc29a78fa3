#include "platform/render/SdlPlatform.h"

#include "core/Log.h"
#include "core/ResourceLoader.h"
#include "platform/render/PictureLimits.h"
#include "platform/render/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <optional>

namespace wp {
namespace {

constexpr const char* NO_DISPLAY = "no display available; to run without a screen set SDL_VIDEODRIVER=offscreen";

// SDL falls back to its offscreen driver by itself when no display answers; that counts only
// when it was asked for by name.
bool DisplayIsUsable() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && std::string(asked).find(driver) != std::string::npos;
}

}  // namespace

SdlPlatform::SdlPlatform() {
    // The system decides when the display sleeps until a screen asks to keep it awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        _error = std::string("no display available (") + SDL_GetError() +
                 "); to run without a screen set SDL_VIDEODRIVER=offscreen";
        return;
    }
    _video = true;
    if (!DisplayIsUsable()) {
        _error = NO_DISPLAY;
        return;
    }
    if (TTF_Init() != 0) {
        _error = std::string("cannot start text drawing: ") + TTF_GetError();
        return;
    }
    _ttf = true;
    IMG_Init(IMG_INIT_PNG);
    _image = true;
}

SdlPlatform::~SdlPlatform() {
    if (_image) IMG_Quit();
    if (_ttf) TTF_Quit();
    // A sound output left open for the exit is the system's to close; SDL_Quit would wait on it.
    if (_video && SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    else if (_video)
        SDL_Quit();
}

void SdlPlatform::DecorateWindow(SdlWindow& window, const std::string& title, const ResourceLoader& resources) {
    SDL_SetWindowTitle(window.Window(), title.c_str());
    // A window without its icon is no reason to stop.
    const std::optional<std::string> logo = resources.LoadText("pictures/logo.svg");
    if (!logo) return;
    if (const std::string refusal = PictureLimits::Check(*logo); !refusal.empty()) {
        Log::Error("SPRITE__ refused pictures/logo.svg as the window icon: " + refusal);
        return;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(logo->data(), static_cast<int>(logo->size()));
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 64, 64)) {
        SDL_SetWindowIcon(window.Window(), icon);
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(rw);
}

unsigned SdlPlatform::WindowId(const SdlWindow& window) { return SDL_GetWindowID(window.Window()); }

}  // namespace wp
