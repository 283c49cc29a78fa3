#pragma once
// Direct drawing into the 32-bit surface behind a software renderer: fills and copies of
// untransformed pictures with straight-alpha blending, several times faster than SDL's generic
// software blitters for the upright rectangles that make up almost every frame. Only surfaces
// with red, green and blue in bits 16-23, 8-15 and 0-7 (ARGB8888, XRGB8888) are drawn into;
// anything else reports IsUsable() false and is left to SDL.

#include <SDL_rect.h>

#include <cstdint>

struct SDL_Surface;

namespace wp {

class SoftwareCanvas {
public:
    // Draws into `target` (null: not usable), which must outlive the drawing.
    explicit SoftwareCanvas(SDL_Surface* target = nullptr);

    // Whether `target` can be drawn into directly.
    bool IsUsable() const { return _target != nullptr; }
    // Limits drawing to `clip` (null: the whole surface).
    void SetClip(const SDL_Rect* clip);
    // Fills the whole surface with an opaque colour (0xRRGGBB).
    void Clear(std::uint32_t rgb);
    // Fills `rect` with a colour of alpha `alpha` (0..255) over what is there.
    void Fill(SDL_Rect rect, std::uint32_t rgb, std::uint8_t alpha);
    // Copies the `part` of ARGB8888 `picture` to (x, y), its alpha scaled by `alpha`.
    void Copy(const SDL_Surface& picture, SDL_Rect part, int x, int y, std::uint8_t alpha);
    // Copies the whole ARGB8888 `picture` stretched onto `to`, its alpha scaled by `alpha`,
    // sampling the nearest pixel as SDL's software renderer does. Only when `to` lies wholly
    // inside the clip (SDL shifts its sampling when it cuts a stretched copy); false when it
    // drew nothing for that reason.
    bool CopyStretched(const SDL_Surface& picture, SDL_Rect to, std::uint8_t alpha);
    // Paints the colour through the alpha of the `part` of ARGB8888 `mask`, placed at (x, y).
    void Paint(const SDL_Surface& mask, SDL_Rect part, int x, int y, std::uint32_t rgb, std::uint8_t alpha);

private:
    // The part of `rect` inside the clip; false when nothing is left.
    bool Clipped(SDL_Rect& rect) const;
    void Blit(const SDL_Surface& source, SDL_Rect part, int x, int y, std::uint8_t alpha, bool tinted, std::uint32_t tint);

    SDL_Surface* _target = nullptr;
    SDL_Rect _clip{0, 0, 0, 0};
};

}  // namespace wp
