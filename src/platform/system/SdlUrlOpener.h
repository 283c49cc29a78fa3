#pragma once
// Opens allowed addresses with the system's browser or mail program through SDL_OpenURL.

#include "platform/system/UrlOpener.h"

namespace wp {

class SdlUrlOpener final : public UrlOpener {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace wp
