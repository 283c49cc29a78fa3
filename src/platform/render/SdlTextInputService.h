#pragma once
// The system keyboard and IME through SDL text input: started when a text field takes the
// focus (with its rectangle, where the IME places its candidates), stopped when it loses it.

#include "platform/engine/TextInputService.h"

struct SDL_Window;

namespace wp {

class SdlTextInputService final : public TextInputService {
public:
    // Text entry for `window` (whose pixels may be finer than its coordinates on high-DPI
    // screens). Stops the text input that SDL starts by itself on desktops, so keys are plain
    // keys until a field takes the focus.
    explicit SdlTextInputService(SDL_Window* window);

    void Start(Rect windowRect) override;
    void Stop() override;
    // Whether text entry is on.
    bool IsActive() const;

private:
    SDL_Window* _window;
};

}  // namespace wp
