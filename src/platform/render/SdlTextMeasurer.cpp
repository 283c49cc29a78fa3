/*
 * Measures in pixels at the rounded size the text is drawn with, then divides by the pixels per
 * layout unit, so layout follows the drawn text.
 */
#include "platform/render/SdlTextMeasurer.h"

#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace wp {

SdlTextMeasurer::SdlTextMeasurer(const Scene& scene, FontLibrary& fonts) : _scene(scene), _fonts(fonts) {}

int SdlTextMeasurer::PixelSize(float fontSize, float pixelsPerUnit) {
    // Rounds to the nearest pixel, at least 1: size 14 at 1.5 pixels per unit gives 21.
    return std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
}

float SdlTextMeasurer::Width(std::string_view utf8, float fontSize, bool bold) const {
    const float ppu = _scene.PixelsPerLayoutUnit();
    TTF_Font* font = _fonts.Get(PixelSize(fontSize, ppu), bold);
    // This estimate also avoids dividing by zero. It counts bytes, not characters: 10 bytes at
    // size 20 give 120.
    if (!font || ppu <= 0.0f) return 0.6f * fontSize * static_cast<float>(utf8.size());
    return static_cast<float>(TextLayout::Measure(font, utf8)) / ppu;
}

float SdlTextMeasurer::LineHeight(float fontSize, bool bold) const {
    const float ppu = _scene.PixelsPerLayoutUnit();
    TTF_Font* font = _fonts.Get(PixelSize(fontSize, ppu), bold);
    if (!font || ppu <= 0.0f) return 1.2f * fontSize;
    return static_cast<float>(TTF_FontLineSkip(font)) / ppu;
}

}  // namespace wp
