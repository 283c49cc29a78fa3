#pragma once
// Draws the shapes of the widgets onto window quads with SDL_Renderer: filled and textured
// rectangles, rectangles with rounded corners (from an anti-aliased corner texture, so the
// corners are smooth on every renderer) and radial fills (a pie cut of a rectangle or a
// picture, for the timer ring). Upright rectangles use plain copies; anything rotated goes
// through SDL_RenderGeometry.

#include "core/Color.h"
#include "platform/engine/Geometry.h"

#include <map>

struct SDL_Renderer;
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

    // Fills `quad` with `color`.
    void Fill(const WindowQuad& quad, Color color);
    // Draws `part` of `texture` onto `quad`, tinted by `color`.
    void Draw(const WindowQuad& quad, SDL_Texture* texture, Color color, TexturePart part = {});
    // Fills `quad` with `color`, its corners rounded to `radius` pixels.
    void FillRounded(const WindowQuad& quad, float radius, Color color);
    // Fills the share `amount` (0..1) of `quad` (or of `texture` on it) as a pie cut from the
    // centre, starting at `originDegrees` (clockwise from the top: 0 top, 90 right, ...) and
    // turning clockwise or counter-clockwise.
    void FillRadial(const WindowQuad& quad, SDL_Texture* texture, Color color, float amount, float originDegrees,
                    bool clockwise);

private:
    // The white texture whose corners round rectangles of `radius` pixels.
    SDL_Texture* Corners(int radius);

    SDL_Renderer* _renderer;
    std::map<int, SDL_Texture*> _corners;
};

}  // namespace wp
