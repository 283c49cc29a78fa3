/*
 * Passes an address to SDL_OpenURL, where 0 means success, and logs the outcome in both cases.
 */
#include "platform/system/SdlUrlOpener.h"

#include "core/Log.h"

#include <SDL.h>

namespace wp {

bool SdlUrlOpener::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(std::string("URL__ could not be opened: ") + SDL_GetError());
        return false;
    }
    Log::Info("URL__ opened = " + url);
    return true;
}

}  // namespace wp
