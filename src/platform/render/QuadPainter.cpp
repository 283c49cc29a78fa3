#include "platform/render/QuadPainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace wp {
namespace {

SDL_Color ToSdl(Color c) {
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::uint32_t Rgb(SDL_Color c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }

SDL_FPoint ToSdl(Vec2 p) { return {p.x, p.y}; }

SDL_Vertex Vertex(const WindowQuad& quad, float u, float v, SDL_Color color, const TexturePart& part) {
    return {ToSdl(quad.At(u, v)), color, {part.u0 + (part.u1 - part.u0) * u, part.v0 + (part.v1 - part.v0) * v}};
}

// Neither rotated nor mirrored, so plain rectangle copies can draw it.
bool IsUpright(const WindowQuad& q) { return q.across.y == 0.0f && q.down.x == 0.0f && q.across.x >= 0.0f && q.down.y >= 0.0f; }

SDL_FRect BoundsOf(const WindowQuad& q) {
    const Rect r = q.Bounds();
    return {r.x, r.y, r.width, r.height};
}

// The bounds snapped to whole pixels; neighbouring rectangles then share their edges exactly.
SDL_Rect PixelBounds(const WindowQuad& q) {
    const SDL_FRect b = BoundsOf(q);
    const int x0 = static_cast<int>(std::lround(b.x));
    const int y0 = static_cast<int>(std::lround(b.y));
    return {x0, y0, static_cast<int>(std::lround(b.x + b.w)) - x0, static_cast<int>(std::lround(b.y + b.h)) - y0};
}

// The point where the ray from the centre of the unit square at `degrees` (0 = up, growing
// clockwise on the screen) leaves the square.
SDL_FPoint SquareEdgeAt(float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float dx = std::sin(radians);
    const float dy = -std::cos(radians);
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

QuadPainter::QuadPainter(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

QuadPainter::~QuadPainter() {
    for (auto& [key, texture] : _tinted) SDL_DestroyTexture(texture);
    for (auto& [radius, corners] : _corners) {
        if (corners.texture) SDL_DestroyTexture(corners.texture);
        if (corners.pixels) SDL_FreeSurface(corners.pixels);
    }
}

void QuadPainter::Begin(SDL_Surface* softwareTarget, Color color, bool clear) {
    _canvas = SoftwareCanvas(softwareTarget);
    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Color c = ToSdl(color);
    if (_canvas.IsUsable()) {
        FlushQueued();
        if (clear) _canvas.Clear(Rgb(c));
        return;
    }
    if (!clear) return;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(_renderer);
    Queued();
}

void QuadPainter::SetClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(_renderer, clip);
    _canvas.SetClip(clip);
}

void QuadPainter::FlushQueued() {
    if (_queued) SDL_RenderFlush(_renderer);
    _queued = false;
}

void QuadPainter::Fill(const WindowQuad& quad, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    if (!IsUpright(quad)) {
        Draw(quad, nullptr, color);
        return;
    }
    if (_canvas.IsUsable()) {
        FlushQueued();
        _canvas.Fill(PixelBounds(quad), Rgb(c), c.a);
        return;
    }
    const SDL_FRect rect = BoundsOf(quad);
    // Opaque fills skip blending: a software renderer then fills whole rows at once.
    SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(_renderer, &rect);
    Queued();
}

void QuadPainter::Draw(const WindowQuad& quad, SDL_Texture* texture, Color color, TexturePart part) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    if (texture && IsUpright(quad)) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const SDL_Rect source{static_cast<int>(std::lround(part.u0 * w)), static_cast<int>(std::lround(part.v0 * h)),
                              static_cast<int>(std::lround((part.u1 - part.u0) * w)),
                              static_cast<int>(std::lround((part.v1 - part.v0) * h))};
        const SDL_FRect target = BoundsOf(quad);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(_renderer, texture, &source, &target);
        Queued();
        return;
    }
    const SDL_Vertex vertices[] = {Vertex(quad, 0, 0, c, part), Vertex(quad, 1, 0, c, part), Vertex(quad, 1, 1, c, part),
                                   Vertex(quad, 0, 1, c, part)};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    if (texture) {
        // The vertices carry the tint; a tint left on the texture would apply twice.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
    Queued();
}

bool QuadPainter::CopyPicture(const WindowQuad& quad, const SDL_Surface& pixels, float alpha) {
    const Uint8 a = ToSdl(Color::White().WithAlpha(alpha)).a;
    if (a == 0) return true;
    if (!_canvas.IsUsable() || !IsUpright(quad)) return false;
    if (std::abs(quad.across.x - pixels.w) < 0.01f && std::abs(quad.down.y - pixels.h) < 0.01f) {
        FlushQueued();
        _canvas.Copy(pixels, {0, 0, pixels.w, pixels.h}, static_cast<int>(std::lround(quad.origin.x)),
                     static_cast<int>(std::lround(quad.origin.y)), a);
        return true;
    }
    // Stretched (a card growing or shrinking): the rectangle as SDL's software renderer
    // truncates it, sampled as it samples.
    const SDL_Rect to{static_cast<int>(quad.origin.x), static_cast<int>(quad.origin.y),
                      static_cast<int>(quad.across.x), static_cast<int>(quad.down.y)};
    FlushQueued();
    return _canvas.CopyStretched(pixels, to, a);
}

void QuadPainter::DrawPicture(const WindowQuad& quad, SDL_Texture* texture, const SDL_Surface* pixels, float alpha) {
    if (pixels && CopyPicture(quad, *pixels, alpha)) return;
    if (ToSdl(Color::White().WithAlpha(alpha)).a == 0) return;
    if (texture) Draw(quad, texture, Color::White().WithAlpha(alpha));
}

void QuadPainter::FillRounded(const WindowQuad& quad, float radius, Color color) {
    const float width = quad.across.Length();
    const float height = quad.down.Length();
    const int r = RoundedRadius(quad, radius);
    if (r < 1) {
        Fill(quad, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    const Corners& corners = CornersOf(r);
    if (!corners.texture) {
        Fill(quad, color);
        return;
    }
    if (IsUpright(quad)) {
        // Only the four corners come from the corner picture; the rest is three plain fills,
        // the fastest thing there is to draw. Whole-pixel edges leave no seams between them.
        const SDL_Rect b = PixelBounds(quad);
        const int x0 = b.x;
        const int y0 = b.y;
        const int x3 = std::max(b.x + b.w, x0 + 2 * r);
        const int y3 = std::max(b.y + b.h, y0 + 2 * r);
        const std::array<std::array<int, 4>, 4> cells{{{0, 0, x0, y0},
                                                       {r + 2, 0, x3 - r, y0},
                                                       {0, r + 2, x0, y3 - r},
                                                       {r + 2, r + 2, x3 - r, y3 - r}}};
        const SDL_Rect bands[] = {{x0 + r, y0, x3 - x0 - 2 * r, r},
                                  {x0, y0 + r, x3 - x0, y3 - y0 - 2 * r},
                                  {x0 + r, y3 - r, x3 - x0 - 2 * r, r}};
        if (_canvas.IsUsable() && corners.pixels) {
            FlushQueued();
            for (const auto& [sx, sy, dx, dy] : cells) _canvas.Paint(*corners.pixels, {sx, sy, r, r}, dx, dy, Rgb(c), c.a);
            for (const SDL_Rect& band : bands) _canvas.Fill(band, Rgb(c), c.a);
            return;
        }
        SDL_Texture* tinted = _software ? TintedCorners(r, c) : nullptr;
        if (!tinted) {
            SDL_SetTextureColorMod(corners.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(corners.texture, c.a);
        }
        for (const auto& [sx, sy, dx, dy] : cells) {
            const SDL_Rect source{sx, sy, r, r};
            const SDL_Rect target{dx, dy, r, r};
            SDL_RenderCopy(_renderer, tinted ? tinted : corners.texture, &source, &target);
        }
        SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        for (const SDL_Rect& band : bands) {
            if (band.w > 0 && band.h > 0) SDL_RenderFillRect(_renderer, &band);
        }
        Queued();
        return;
    }
    // Nine cells that do not overlap, so a translucent colour stays even: the corners take the
    // picture's rounded corners, the edges and the middle stretch its two opaque centre lines.
    const int size = 2 * r + 2;
    const int texels[] = {0, r, r + 2, size};
    const float us[] = {0.0f, r / width, 1.0f - r / width, 1.0f};
    const float vs[] = {0.0f, r / height, 1.0f - r / height, 1.0f};
    SDL_Vertex vertices[16];
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            vertices[j * 4 + i] = {ToSdl(quad.At(us[i], vs[j])), c,
                                   {static_cast<float>(texels[i]) / size, static_cast<float>(texels[j]) / size}};
        }
    }
    // A software renderer fills untextured triangles about ten times faster than it samples a
    // texture, and only the corner cells need the picture: the other five are the plain colour.
    int textured[54];
    int plain[54];
    int nTextured = 0;
    int nPlain = 0;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const bool corner = i != 1 && j != 1;
            int* out = corner || !_software ? textured : plain;
            int& n = corner || !_software ? nTextured : nPlain;
            const int a = j * 4 + i;
            for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) out[n++] = k;
        }
    }
    SDL_SetTextureColorMod(corners.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(corners.texture, 255);
    SDL_RenderGeometry(_renderer, corners.texture, vertices, 16, textured, nTextured);
    if (nPlain > 0) {
        // Untextured geometry blends by the draw blend mode, which other fills change.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer, nullptr, vertices, 16, plain, nPlain);
    }
    Queued();
}

int QuadPainter::RoundedRadius(const WindowQuad& quad, float radius) {
    return static_cast<int>(std::floor(std::min({radius, quad.across.Length() / 2.0f, quad.down.Length() / 2.0f})));
}

SDL_Rect QuadPainter::Footprint(const WindowQuad& quad, float radius) {
    // A pixel of margin all round: renderers round edges differently (lround, truncation).
    const SDL_FRect b = BoundsOf(quad);
    int x0 = static_cast<int>(std::floor(b.x)) - 1;
    int y0 = static_cast<int>(std::floor(b.y)) - 1;
    int x1 = static_cast<int>(std::ceil(b.x + b.w)) + 1;
    int y1 = static_cast<int>(std::ceil(b.y + b.h)) + 1;
    const int r = RoundedRadius(quad, radius);
    if (r >= 1 && IsUpright(quad)) {
        // FillRounded keeps at least two radii across even when the bounds round smaller.
        const SDL_Rect p = PixelBounds(quad);
        x1 = std::max(x1, p.x + 2 * r + 1);
        y1 = std::max(y1, p.y + 2 * r + 1);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

int QuadPainter::OpaqueParts(const WindowQuad& quad, float radius, Color color, SDL_Rect out[2]) {
    if (ToSdl(color).a != 255 || !IsUpright(quad)) return 0;
    const int r = RoundedRadius(quad, radius);
    if (r < 1) {
        // Whole pixels inside the float rectangle, less the last column and row where an edge
        // falls between pixels: a software renderer truncates the origin and the size apart,
        // which can lose one. Edges on whole pixels (a full-window background) land exactly.
        const SDL_FRect b = BoundsOf(quad);
        const auto whole = [](float v) { return v == std::floor(v); };
        const int x0 = static_cast<int>(std::ceil(b.x));
        const int y0 = static_cast<int>(std::ceil(b.y));
        const int x1 = static_cast<int>(std::floor(b.x + b.w)) - (whole(b.x) && whole(b.w) ? 0 : 1);
        const int y1 = static_cast<int>(std::floor(b.y + b.h)) - (whole(b.y) && whole(b.h) ? 0 : 1);
        if (x1 <= x0 || y1 <= y0) return 0;
        out[0] = {x0, y0, x1 - x0, y1 - y0};
        return 1;
    }
    // The two bands of FillRounded's plain fills that cross the whole shape (whole pixels on
    // every renderer); the corners are anti-aliased and cover nothing fully.
    const SDL_Rect b = PixelBounds(quad);
    const int x3 = std::max(b.x + b.w, b.x + 2 * r);
    const int y3 = std::max(b.y + b.h, b.y + 2 * r);
    int n = 0;
    if (y3 - b.y > 2 * r) out[n++] = {b.x, b.y + r, x3 - b.x, y3 - b.y - 2 * r};
    if (x3 - b.x > 2 * r) out[n++] = {b.x + r, b.y, x3 - b.x - 2 * r, y3 - b.y};
    return n;
}

void QuadPainter::FillRadial(const WindowQuad& quad, SDL_Texture* texture, Color color, float amount,
                             float originDegrees, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (amount >= 1.0f) {
        if (texture) Draw(quad, texture, color);
        else Fill(quad, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // The cut's edges in degrees clockwise from the top; the square's corners between them are
    // added so that the pie follows the rectangle exactly.
    const float sweep = amount * 360.0f;
    const float from = clockwise ? originDegrees : originDegrees - sweep;
    const float to = from + sweep;
    std::vector<float> angles{from};
    for (float corner = 45.0f - 720.0f; corner < to; corner += 90.0f) {
        if (corner > from) angles.push_back(corner);
    }
    angles.push_back(to);

    const TexturePart whole;
    std::vector<SDL_Vertex> vertices{Vertex(quad, 0.5f, 0.5f, c, whole)};
    for (float angle : angles) {
        const SDL_FPoint p = SquareEdgeAt(angle);
        vertices.push_back(Vertex(quad, p.x, p.y, c, whole));
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    Queued();
}

SDL_Texture* QuadPainter::TintedCorners(int radius, SDL_Color color) {
    const std::uint64_t key = static_cast<std::uint64_t>(radius) << 32 | Rgb(color) << 8 | color.a;
    if (auto it = _tinted.find(key); it != _tinted.end()) return it->second;
    const Corners& corners = CornersOf(radius);
    if (!corners.pixels) return nullptr;
    // Fades ask for a new alpha every frame; past a few colours the cache starts over.
    constexpr std::size_t kMaxTinted = 48;
    if (_tinted.size() >= kMaxTinted) {
        FlushQueued();  // queued copies may still read the textures
        for (auto& [k, texture] : _tinted) SDL_DestroyTexture(texture);
        _tinted.clear();
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(corners.pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) return nullptr;
    // The colour and alpha as SDL's tinted copy applies them: channel * tint / 255.
    const std::uint32_t rgb = Rgb(color);
    for (int y = 0; y < pixels->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) row[x] = ((row[x] >> 24) * color.a / 255) << 24 | rgb;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, pixels);
    SDL_FreeSurface(pixels);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _tinted.emplace(key, texture);
    return texture;
}

const QuadPainter::Corners& QuadPainter::CornersOf(int radius) {
    if (auto it = _corners.find(radius); it != _corners.end()) return it->second;
    // A white square of 2r + 2 pixels with corners rounded to r: its two centre lines are opaque.
    Corners corners;
    const int size = radius * 2 + 2;
    corners.pixels = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (corners.pixels) {
        SDL_LockSurface(corners.pixels);
        const float inner0 = static_cast<float>(radius);
        const float inner1 = static_cast<float>(radius + 2);
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(corners.pixels->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * corners.pixels->pitch);
            for (int x = 0; x < size; ++x) {
                // Coverage of the pixel from the distance of its centre to the inner square.
                const float px = x + 0.5f;
                const float py = y + 0.5f;
                const float dx = std::max({inner0 - px, 0.0f, px - inner1});
                const float dy = std::max({inner0 - py, 0.0f, py - inner1});
                const float coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
                row[x] = static_cast<Uint32>(std::lround(coverage * 255.0f)) << 24 | 0xFFFFFF;
            }
        }
        SDL_UnlockSurface(corners.pixels);
        corners.texture = SDL_CreateTextureFromSurface(_renderer, corners.pixels);
        if (corners.texture) SDL_SetTextureBlendMode(corners.texture, SDL_BLENDMODE_BLEND);
    }
    return _corners.emplace(radius, corners).first->second;
}

}  // namespace wp
