#pragma once
// Draws the shapes of the widgets onto window quads: filled and textured rectangles,
// rectangles with rounded corners (from an anti-aliased corner picture, so the corners are
// smooth on every renderer) and radial fills (a pie cut of a rectangle or a picture, for the
// timer ring). Upright rectangles are plain fills and copies; anything rotated goes through
// SDL_RenderGeometry. Behind a software renderer, upright fills and unscaled copies are
// written straight into its surface (SoftwareCanvas), which is several times faster.

#include "core/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/render/SoftwareCanvas.h"

#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace wp {

// The part of a texture to draw, in fractions of its size.
struct TexturePart {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

class QuadPainter {
public:
    explicit QuadPainter(SDL_Renderer* renderer);
    ~QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;

    // Starts a frame: the surface behind a software renderer (null otherwise), cleared to `color`
    // unless `clear` is false (the frame paints every pixel opaquely anyway).
    void Begin(SDL_Surface* softwareTarget, Color color, bool clear = true);
    // Limits drawing to `clip` in window pixels (null: no limit).
    void SetClip(const SDL_Rect* clip);
    // Fills `quad` with `color`.
    void Fill(const WindowQuad& quad, Color color);
    // Draws `part` of `texture` onto `quad`, tinted by `color`.
    void Draw(const WindowQuad& quad, SDL_Texture* texture, Color color, TexturePart part = {});
    // Draws a whole picture held both as `texture` and as ARGB8888 `pixels` (which may be
    // null), with the opacity `alpha`: copied directly when it lands unscaled and upright.
    void DrawPicture(const WindowQuad& quad, SDL_Texture* texture, const SDL_Surface* pixels, float alpha);
    // Copies the ARGB8888 `pixels` of a whole picture straight into the software target when it
    // lands upright (unscaled or stretched), with the opacity `alpha`; false when it cannot,
    // and a texture must draw it instead.
    bool CopyPicture(const WindowQuad& quad, const SDL_Surface& pixels, float alpha);
    // Fills `quad` with `color`, its corners rounded to `radius` pixels.
    void FillRounded(const WindowQuad& quad, float radius, Color color);
    // Fills the share `amount` (0..1) of `quad` (or of `texture` on it) as a pie cut from the
    // centre, starting at `originDegrees` (clockwise from the top: 0 top, 90 right, ...) and
    // turning clockwise or counter-clockwise.
    void FillRadial(const WindowQuad& quad, SDL_Texture* texture, Color color, float amount, float originDegrees,
                    bool clockwise);

    // Every pixel that drawing onto `quad` may touch (with `radius`, as FillRounded draws it).
    static SDL_Rect Footprint(const WindowQuad& quad, float radius = 0.0f);
    // The rectangles that Fill (radius 0) or FillRounded paints fully opaque with `color`, on
    // every renderer; returns how many (0..2) were written to `out`.
    static int OpaqueParts(const WindowQuad& quad, float radius, Color color, SDL_Rect out[2]);

private:
    // The corner radius FillRounded uses on `quad`, in whole pixels (below 1: square corners).
    static int RoundedRadius(const WindowQuad& quad, float radius);

    struct Corners {
        SDL_Surface* pixels = nullptr;
        SDL_Texture* texture = nullptr;
    };
    // The white picture whose corners round rectangles of `radius` pixels.
    const Corners& CornersOf(int radius);
    // On a software renderer: the corner picture of `radius` already in colour `color`, so SDL
    // blends it with its fast per-pixel-alpha copy instead of its slow tinted one (null if it
    // cannot be made). A few colours are kept; a new one past those starts the cache over.
    SDL_Texture* TintedCorners(int radius, SDL_Color color);
    // Lets SDL draw what it has queued, before the canvas writes after it.
    void FlushQueued();
    void Queued() { _queued = true; }

    SDL_Renderer* _renderer;
    SoftwareCanvas _canvas;
    bool _queued = false;
    std::map<int, Corners> _corners;
    bool _software = false;  // SDL draws in software: tinting while copying is slow
    std::map<std::uint64_t, SDL_Texture*> _tinted;
};

}  // namespace wp
