#pragma once
// The display behind an SDL window. SDL2 reports no safe area, so the insets are given by the
// caller (from the command line to try notches; none on a plain desktop window).

#include "platform/system/Display.h"

struct SDL_Window;

namespace wp {

class SdlDisplay final : public Display {
public:
    // A display for `window` (which must outlive it) with `insets` cut off for the safe area.
    SdlDisplay(SDL_Window* window, Insets insets);

    PixelSize Size() const override;
    PixelRect SafeArea() const override;
    std::string PlatformName() const override;
    void KeepAwake(bool awake) override;
    bool IsKeptAwake() const override;

private:
    SDL_Window* _window;
    Insets _insets;
};

}  // namespace wp
