#include "platform/render/SdlTextInputService.h"

#include <SDL.h>

#include <cmath>

namespace wp {

SdlTextInputService::SdlTextInputService() { SDL_StopTextInput(); }

void SdlTextInputService::Start(Rect windowRect) {
    SDL_Rect rect{static_cast<int>(std::lround(windowRect.x)), static_cast<int>(std::lround(windowRect.y)),
                  static_cast<int>(std::lround(windowRect.width)), static_cast<int>(std::lround(windowRect.height))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextInputService::Stop() { SDL_StopTextInput(); }

bool SdlTextInputService::IsActive() const { return SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace wp
