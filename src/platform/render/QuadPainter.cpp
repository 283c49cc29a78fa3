#include "platform/render/QuadPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace wp {
namespace {

constexpr float PI = 3.14159265358979f;

SDL_Color ToSdl(Color c) {
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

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

// The point where the ray from the centre of the unit square at `degrees` (0 = up, growing
// clockwise on the screen) leaves the square.
SDL_FPoint SquareEdgeAt(float degrees) {
    const float radians = degrees * PI / 180.0f;
    const float dx = std::sin(radians);
    const float dy = -std::cos(radians);
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

QuadPainter::QuadPainter(SDL_Renderer* renderer) : _renderer(renderer) {}

QuadPainter::~QuadPainter() {
    for (auto& [radius, texture] : _corners) SDL_DestroyTexture(texture);
}

void QuadPainter::Fill(const WindowQuad& quad, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    if (IsUpright(quad)) {
        const SDL_FRect rect = BoundsOf(quad);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &rect);
        return;
    }
    Draw(quad, nullptr, color);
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
        return;
    }
    const SDL_Vertex vertices[] = {Vertex(quad, 0, 0, c, part), Vertex(quad, 1, 0, c, part), Vertex(quad, 1, 1, c, part),
                                   Vertex(quad, 0, 1, c, part)};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
}

void QuadPainter::FillRounded(const WindowQuad& quad, float radius, Color color) {
    const float width = quad.across.Length();
    const float height = quad.down.Length();
    const int r = static_cast<int>(std::floor(std::min({radius, width / 2.0f, height / 2.0f})));
    if (r < 1) {
        Fill(quad, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_Texture* corners = Corners(r);
    if (!corners) {
        Fill(quad, color);
        return;
    }
    // Nine cells: the corners take the texture's rounded corners, the edges and the middle
    // stretch its two opaque centre lines, so no cell overlaps another and a translucent
    // colour stays even.
    const int size = 2 * r + 2;
    const int texels[] = {0, r, r + 2, size};
    SDL_SetTextureColorMod(corners, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(corners, c.a);
    if (IsUpright(quad)) {
        // Whole-pixel edges shared by neighbouring cells leave no seam between them.
        const SDL_FRect b = BoundsOf(quad);
        const int x0 = static_cast<int>(std::lround(b.x));
        const int y0 = static_cast<int>(std::lround(b.y));
        const int x3 = std::max(static_cast<int>(std::lround(b.x + b.w)), x0 + 2 * r);
        const int y3 = std::max(static_cast<int>(std::lround(b.y + b.h)), y0 + 2 * r);
        const int xs[] = {x0, x0 + r, x3 - r, x3};
        const int ys[] = {y0, y0 + r, y3 - r, y3};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const SDL_Rect source{texels[i], texels[j], texels[i + 1] - texels[i], texels[j + 1] - texels[j]};
                const SDL_Rect target{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                if (target.w > 0 && target.h > 0) SDL_RenderCopy(_renderer, corners, &source, &target);
            }
        }
        return;
    }
    const float us[] = {0.0f, r / width, 1.0f - r / width, 1.0f};
    const float vs[] = {0.0f, r / height, 1.0f - r / height, 1.0f};
    SDL_Vertex vertices[16];
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            vertices[j * 4 + i] = {ToSdl(quad.At(us[i], vs[j])), c,
                                   {static_cast<float>(texels[i]) / size, static_cast<float>(texels[j]) / size}};
        }
    }
    int indices[54];
    int n = 0;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const int a = j * 4 + i;
            for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) indices[n++] = k;
        }
    }
    SDL_RenderGeometry(_renderer, corners, vertices, 16, indices, 54);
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
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

SDL_Texture* QuadPainter::Corners(int radius) {
    if (auto it = _corners.find(radius); it != _corners.end()) return it->second;
    // A square of 2r + 2 pixels with corners rounded to r: its two centre lines are opaque.
    const int size = radius * 2 + 2;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    const float inner0 = static_cast<float>(radius);
    const float inner1 = static_cast<float>(radius + 2);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x) {
            // Coverage of the pixel from the distance of its centre to the inner square.
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            const float dx = std::max({inner0 - px, 0.0f, px - inner1});
            const float dy = std::max({inner0 - py, 0.0f, py - inner1});
            const float coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, static_cast<Uint8>(std::lround(coverage * 255.0f)));
        }
    }
    SDL_UnlockSurface(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _corners.emplace(radius, texture);
    return texture;
}

}  // namespace wp
