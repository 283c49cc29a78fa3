#pragma once
// Draws a scene with SDL_Renderer: walks the scene's draw list (visible Images and Texts in
// draw order, with the opacity of their CanvasGroups and the clipping of scroll viewports) and
// paints each one: colour rectangles, rounded rectangles, sprites, radial fills, texts, and the
// caret of the focused text field. Textures of texts and sprites are cached between frames.
// What opaque fills drawn later hide is left out, or cut down to the strips that show.

#include "core/Color.h"
#include "platform/engine/DrawItem.h"
#include "platform/render/Occlusion.h"
#include "platform/render/QuadPainter.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"

#include <SDL_rect.h>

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
    // Whether what lies under opaque fills drawn later is left out (on unless turned off; off
    // draws every item whole, the picture being the same).
    void SetSkipHidden(bool skip) { _skipHidden = skip; }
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
    // Where a text's cached block lands, and in which colour.
    struct TextPlacement {
        const TextCache::Entry* entry = nullptr;
        WindowQuad quad;
        Color color;
        int textX = 0;  // the block's offset inside the node's rectangle, in pixels
        int textY = 0;
    };
    // The pixels an item may touch and those it paints opaquely.
    struct Footprint {
        SDL_Rect area{0, 0, 0, 0};
        SDL_Rect covers[2];
        int coverCount = 0;
        bool cuttable = false;  // drawing it in clipped pieces gives exactly the same pixels
        bool pinned = false;    // always drawn whole (the focused field, whose caret may stick out)
    };
    // How one item of the draw list is drawn: where, and what of it shows (nothing, all of
    // it, or the pieces to draw clipped).
    struct Plan {
        WindowQuad quad;      // an image's window quad
        float radius = 0.0f;  // a rounded fill's corner radius in window pixels
        TextPlacement place;  // a text's block
        Occlusion::Visible parts;
        bool whole = true;
    };
    // Fills in where `item` is drawn and tells which pixels that touches.
    Footprint Prepare(const Scene& scene, const DrawItem& item, Plan& plan);
    // Plans every item of the frame and whether the clear shows, from the covers above it.
    void PlanFrame(const Scene& scene);
    void DrawOne(const Scene& scene, const DrawItem& item, const Plan& plan);
    void DrawImage(const DrawItem& item, const Image& image, const Plan& plan);
    void DrawText(const Scene& scene, const DrawItem& item, const Text& text, const Plan& plan);
    TextPlacement PlaceText(const Scene& scene, const DrawItem& item, const Text& text);
    void DrawCaret(const Scene& scene, const DrawItem& item, const Text& text, int textX, int textY);
    // Limits drawing to `clip` (null: no limit), telling the painter only of changes.
    void SetClip(const SDL_Rect* clip);
    bool CaretVisible(const Scene& scene) const;
    void TrackCaret(const Scene& scene);

    FontLibrary& _fonts;
    TextCache _texts;
    SpriteCache _sprites;
    QuadPainter _painter;
    Color _clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    SDL_Surface* _softwareTarget = nullptr;
    SDL_Renderer* _target;
    std::vector<DrawItem> _items;
    std::vector<Plan> _plans;  // one per item of _items
    bool _clearShows = true;
    bool _skipHidden = true;
    Occlusion _occlusion;
    bool _clipOn = false;
    SDL_Rect _clip{0, 0, 0, 0};

    // The focused field's state when it last changed, so the caret shows solid while typing.
    const void* _caretField = nullptr;
    std::string _caretText;
    int _caretIndex = -1;
    double _caretSince = 0.0;
    bool _caretDrawnVisible = false;
};

}  // namespace wp
