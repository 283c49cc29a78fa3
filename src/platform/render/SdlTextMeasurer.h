#pragma once
// Measures text with the same fonts and pixel sizes that the renderer draws it with, converted
// to the scene's layout units.

#include "platform/engine/TextMeasurer.h"

namespace wp {

class FontLibrary;
class Scene;

class SdlTextMeasurer final : public TextMeasurer {
public:
    // Measures for `scene` (its pixels per layout unit) with `fonts`; both must outlive it.
    SdlTextMeasurer(const Scene& scene, FontLibrary& fonts);

    float Width(std::string_view utf8, float fontSize, bool bold) const override;
    float LineHeight(float fontSize, bool bold) const override;

    // The pixel size the renderer uses for a font of `fontSize` layout units at `pixelsPerUnit`.
    static int PixelSize(float fontSize, float pixelsPerUnit);

private:
    const Scene& _scene;
    FontLibrary& _fonts;
};

}  // namespace wp
