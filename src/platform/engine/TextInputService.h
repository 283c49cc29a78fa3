#pragma once
// The platform's text entry: the system keyboard and IME. A focused TextInput starts it, with
// the input's rectangle so that the IME can place its candidate window; blurring stops it.
// The renderer implements it with SDL_StartTextInput/SDL_SetTextInputRect.

#include "platform/engine/Geometry.h"

namespace wp {

class TextInputService {
public:
    virtual ~TextInputService() = default;
    // Starts text entry for a field at `windowRect` (window pixels, top-left origin).
    virtual void Start(Rect windowRect) = 0;
    // Stops text entry; the system keyboard goes away.
    virtual void Stop() = 0;
};

}  // namespace wp
