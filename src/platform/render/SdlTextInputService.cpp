/*
 * Switches SDL's text input and tells it where the edited field lies. The on or off state is SDL's
 * own, so IsActive also sees changes made elsewhere.
 */
#include "platform/render/SdlTextInputService.h"

#include <SDL.h>

#include <cmath>

namespace wp {

SdlTextInputService::SdlTextInputService(SDL_Window* window) : _window(window) { SDL_StopTextInput(); }

void SdlTextInputService::Start(Rect windowRect) {
    // The field's rectangle comes in drawable pixels; SDL places the IME in window coordinates.
    float scale = 1.0f;
    if (_window) {
        int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
        SDL_GetWindowSize(_window, &width, &height);
        SDL_GetWindowSizeInPixels(_window, &pixelWidth, &pixelHeight);
        // A window 800 wide with 1600 pixels gives 0.5, so a field at pixel 300 goes to 150. The
        // width's ratio serves both axes; without usable sizes it stays 1.
        if (width > 0 && pixelWidth > 0) scale = static_cast<float>(width) / pixelWidth;
    }
    SDL_Rect rect{static_cast<int>(std::lround(windowRect.x * scale)), static_cast<int>(std::lround(windowRect.y * scale)),
                  static_cast<int>(std::lround(windowRect.width * scale)),
                  static_cast<int>(std::lround(windowRect.height * scale))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextInputService::Stop() { SDL_StopTextInput(); }

bool SdlTextInputService::IsActive() const { return SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace wp
