#pragma once
// Draws a scene with SDL_Renderer: walks the scene's draw list (visible Images and Texts in
// draw order, with the opacity of their CanvasGroups and the clipping of scroll viewports) and
// paints each one: colour rectangles, rounded rectangles, sprites, radial fills, texts, and the
// caret of the focused text field. Textures of texts and sprites are cached between frames.

#include "core/Color.h"
#include "platform/engine/DrawItem.h"
#include "platform/render/QuadPainter.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace wp {

class FontLibrary;
class Image;
class ResourceLoader;
class Scene;
class Text;

class Renderer {
public:
    // The caret of a focused text field blinks with this half-period, in seconds.
    static constexpr double kCaretBlinkSeconds = 0.5;

    // Draws onto `renderer` with `fonts` and pictures from `resources`; all must outlive it.
    Renderer(SDL_Renderer* renderer, FontLibrary& fonts, const ResourceLoader& resources);

    // The colour the frame is cleared to before drawing.
    void SetClearColor(Color color) { _clearColor = color; }
    // The surface behind a software renderer, drawn into directly (null for none). It may
    // change between frames (a resized window).
    void SetSoftwareTarget(SDL_Surface* surface) { _softwareTarget = surface; }
    // Clears the target and draws `scene` as it stands (does not present).
    void Draw(const Scene& scene);
    // Whether the picture would differ from the last drawn one although the scene did not
    // change (the caret blinked).
    bool NeedsRedraw(const Scene& scene) const;
    // Seconds of scene time until NeedsRedraw may become true; a large number if never.
    double SecondsUntilRedraw(const Scene& scene) const;

    TextCache& Texts() { return _texts; }
    SpriteCache& Sprites() { return _sprites; }

private:
    void DrawImage(const Scene& scene, const DrawItem& item, const Image& image);
    void DrawText(const Scene& scene, const DrawItem& item, const Text& text);
    void DrawCaret(const Scene& scene, const DrawItem& item, const Text& text, int textX, int textY);
    void SetClip(const DrawItem& item);
    bool CaretVisible(const Scene& scene) const;
    void TrackCaret(const Scene& scene);

    FontLibrary& _fonts;
    TextCache _texts;
    SpriteCache _sprites;
    QuadPainter _painter;
    Color _clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    SDL_Surface* _softwareTarget = nullptr;
    std::vector<DrawItem> _items;
    bool _clipOn = false;
    Rect _clip;

    // The focused field's state when it last changed, so the caret shows solid while typing.
    const void* _caretField = nullptr;
    std::string _caretText;
    int _caretIndex = -1;
    double _caretSince = 0.0;
    bool _caretDrawnVisible = false;
};

}  // namespace wp
