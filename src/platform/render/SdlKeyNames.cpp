/*
 * Looks the name up in SDL's key table, turning an unknown key into 0.
 */
#include "platform/render/SdlKeyNames.h"

#include <SDL_keyboard.h>

namespace wp::SdlKeyNames {

int KeyFromName(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key == SDLK_UNKNOWN ? 0 : static_cast<int>(key);
}

}  // namespace wp::SdlKeyNames
