/*
 * Asks SDL anew on each size query, so a resized window shows up at once, while the insets stay as
 * constructed.
 */
#include "platform/system/SdlDisplay.h"

#include <SDL.h>

namespace wp {

SdlDisplay::SdlDisplay(SDL_Window* window, Insets insets) : _window(window), _insets(insets) {}

PixelSize SdlDisplay::Size() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(_window, &size.width, &size.height);
    return size;
}

PixelRect SdlDisplay::SafeArea() const { return SafeAreaWithin(Size(), _insets); }

std::string SdlDisplay::PlatformName() const { return SDL_GetPlatform(); }

void SdlDisplay::KeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// SDL's question is the opposite one: a disabled screen saver means the display is kept awake.
bool SdlDisplay::IsKeptAwake() const { return SDL_IsScreenSaverEnabled() == SDL_FALSE; }

}  // namespace wp
