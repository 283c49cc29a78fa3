#include "platform/render/Occlusion.h"

#include <algorithm>

namespace wp {
namespace {

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// The overlap of two rectangles; false when they do not overlap. (Inline: it runs for every
// item against every cover.)
inline bool Overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// `piece` minus `cover`, appended to `out` as up to four rectangles (above, below, left,
// right of the overlap); returns how many.
int Subtract(const SDL_Rect& piece, const SDL_Rect& cover, SDL_Rect* out) {
    SDL_Rect overlap;
    if (!Overlap(piece, cover, overlap)) {
        out[0] = piece;
        return 1;
    }
    int n = 0;
    const int bottom = piece.y + piece.h;
    const int overlapBottom = overlap.y + overlap.h;
    if (overlap.y > piece.y) out[n++] = {piece.x, piece.y, piece.w, overlap.y - piece.y};
    if (overlapBottom < bottom) out[n++] = {piece.x, overlapBottom, piece.w, bottom - overlapBottom};
    if (overlap.x > piece.x) out[n++] = {piece.x, overlap.y, overlap.x - piece.x, overlap.h};
    const int right = piece.x + piece.w;
    const int overlapRight = overlap.x + overlap.w;
    if (overlapRight < right) out[n++] = {overlapRight, overlap.y, right - overlapRight, overlap.h};
    return n;
}

}  // namespace

Occlusion::Visible Occlusion::Visibility(SDL_Rect area) const {
    Visible visible;
    if (area.w <= 0 || area.h <= 0) return visible;
    visible.pieces[0] = area;
    visible.count = 1;
    for (const SDL_Rect& cover : _covers) {
        SDL_Rect ignored;
        bool touches = false;
        for (int i = 0; i < visible.count && !touches; ++i) touches = Overlap(visible.pieces[i], cover, ignored);
        if (!touches) continue;
        // Each piece can become four; work on a copy and keep it only if it fits.
        SDL_Rect next[kMaxPieces * 4];
        int n = 0;
        for (int i = 0; i < visible.count; ++i) n += Subtract(visible.pieces[i], cover, next + n);
        if (n > kMaxPieces) continue;
        visible.count = n;
        std::copy(next, next + n, visible.pieces);
        if (n == 0) break;
    }
    return visible;
}

void Occlusion::AddCover(SDL_Rect rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    if (static_cast<int>(_covers.size()) < kMaxCovers) {
        _covers.push_back(rect);
        return;
    }
    const auto smallest = std::min_element(_covers.begin(), _covers.end(),
                                           [](const SDL_Rect& a, const SDL_Rect& b) { return Area(a) < Area(b); });
    if (Area(*smallest) < Area(rect)) *smallest = rect;
}

}  // namespace wp
