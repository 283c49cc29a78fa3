#pragma once
// Measures text as the renderer will draw it, so that the engine can place a caret or size a
// label without knowing fonts. The renderer provides the real one; tests use a simple double.

#include <string_view>

namespace wp {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The width of `utf8` on one line, in layout units, at `fontSize` layout units.
    virtual float Width(std::string_view utf8, float fontSize, bool bold) const = 0;
    // The distance from one line's top to the next, in layout units.
    virtual float LineHeight(float fontSize, bool bold) const = 0;
};

}  // namespace wp
