#include "platform/render/SoftwareCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wp {
namespace {

// One channel blend for all four channels of a pixel at once, on the 0..256 alpha scale:
// out = (src * a + dst * (256 - a)) >> 8. The source's own alpha channel counts as 255, so the
// destination's alpha becomes a + dstA * (1 - a), as straight-alpha "over" wants.
inline std::uint32_t Blend(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
    src |= 0xFF000000;
    const std::uint32_t inv = 256 - a;
    const std::uint32_t rb = (((src & 0xFF00FF) * a + (dst & 0xFF00FF) * inv) >> 8) & 0xFF00FF;
    const std::uint32_t ag = (((src >> 8) & 0xFF00FF) * a + ((dst >> 8) & 0xFF00FF) * inv) & 0xFF00FF00;
    return rb | ag;
}

// 0..255 to the 0..256 scale of Blend, so that 255 is fully opaque.
inline std::uint32_t Scale(std::uint32_t alpha) { return alpha + (alpha >> 7); }

// Blends one colour over `count` pixels with alpha `a` (0..256).
void BlendUniform(std::uint32_t* dst, int count, std::uint32_t src, std::uint32_t a) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes; the same arithmetic as Blend.
    const __m128i zero = _mm_setzero_si128();
    const __m128i inv = _mm_set1_epi16(static_cast<short>(256 - a));
    const __m128i srcTimesA = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src | 0xFF000000)), zero),
                                              _mm_set1_epi16(static_cast<short>(a)));
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv), srcTimesA), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv), srcTimesA), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) dst[i] = Blend(src, dst[i], a);
}

// Blends `count` source pixels over `dst`, each with its own alpha times `scale` (0..256); with
// `tinted`, every source pixel takes the colour `tint` and only its alpha is used.
void BlendPixels(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t scale, bool tinted,
                 std::uint32_t tint) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000));
    const __m128i tintPixels = _mm_set1_epi32(static_cast<int>(tint | 0xFF000000));
    const __m128i scale32 = _mm_set1_epi32(static_cast<int>(scale));
    const __m128i full = _mm_set1_epi16(256);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // The alphas of the four pixels on the 0..256 scale, times the scale.
        __m128i a = _mm_srli_epi32(s, 24);
        a = _mm_add_epi32(a, _mm_srli_epi32(a, 7));
        a = _mm_srli_epi32(_mm_madd_epi16(a, scale32), 8);
        // Four clear pixels (most of a text's block) leave the target as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
        const __m128i a16 = _mm_packs_epi32(a, a);
        const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
        const __m128i aLo = _mm_unpacklo_epi32(pairs, pairs);
        const __m128i aHi = _mm_unpackhi_epi32(pairs, pairs);
        const __m128i colour = tinted ? tintPixels : _mm_or_si128(s, opaque);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(colour, zero), aLo),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLo))),
                                          8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(colour, zero), aHi),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHi))),
                                          8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) {
        const std::uint32_t a = (Scale(src[i] >> 24) * scale) >> 8;
        if (a != 0) dst[i] = Blend(tinted ? tint : src[i], dst[i], a);
    }
}

// Offsets are computed in ptrdiff_t: rows times pitch passes INT_MAX on a surface of 2 GB.
std::uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

const std::uint32_t* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(SDL_Surface* target) {
    if (!target || target->format->BytesPerPixel != 4 || target->format->Rmask != 0xFF0000 ||
        target->format->Gmask != 0x00FF00 || target->format->Bmask != 0x0000FF || SDL_MUSTLOCK(target)) {
        return;
    }
    _target = target;
    SetClip(nullptr);
}

void SoftwareCanvas::SetClip(const SDL_Rect* clip) {
    if (!_target) return;
    const SDL_Rect whole{0, 0, _target->w, _target->h};
    if (!clip || !SDL_IntersectRect(clip, &whole, &_clip)) _clip = clip ? SDL_Rect{0, 0, 0, 0} : whole;
}

bool SoftwareCanvas::Clipped(SDL_Rect& rect) const {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&rect, &_clip, &inside)) return false;
    rect = inside;
    return true;
}

void SoftwareCanvas::Clear(std::uint32_t rgb) {
    if (!_target) return;
    const std::uint32_t pixel = 0xFF000000 | (rgb & 0xFFFFFF);
    for (int y = 0; y < _target->h; ++y) std::fill_n(Row(_target, y), _target->w, pixel);
}

void SoftwareCanvas::Fill(SDL_Rect rect, std::uint32_t rgb, std::uint8_t alpha) {
    if (!_target || alpha == 0 || !Clipped(rect)) return;
    if (alpha == 255) {
        const std::uint32_t pixel = 0xFF000000 | (rgb & 0xFFFFFF);
        for (int y = rect.y; y < rect.y + rect.h; ++y) std::fill_n(Row(_target, y) + rect.x, rect.w, pixel);
        return;
    }
    for (int y = rect.y; y < rect.y + rect.h; ++y) BlendUniform(Row(_target, y) + rect.x, rect.w, rgb, Scale(alpha));
}

void SoftwareCanvas::Copy(const SDL_Surface& picture, SDL_Rect part, int x, int y, std::uint8_t alpha) {
    Blit(picture, part, x, y, alpha, false, 0);
}

bool SoftwareCanvas::CopyStretched(const SDL_Surface& picture, SDL_Rect to, std::uint8_t alpha) {
    if (!_target || to.w <= 0 || to.h <= 0 || picture.w <= 0 || picture.h <= 0) return false;
    SDL_Rect inside = to;
    if (!Clipped(inside) || !SDL_RectEquals(&inside, &to)) return false;
    if (alpha == 0) return true;
    // SDL's stretch: 16.16 fixed-point steps, each sample taken half a step in.
    const std::uint32_t stepX = (static_cast<std::uint32_t>(picture.w) << 16) / static_cast<std::uint32_t>(to.w);
    const std::uint32_t stepY = (static_cast<std::uint32_t>(picture.h) << 16) / static_cast<std::uint32_t>(to.h);
    // Each row is sampled into a buffer a chunk at a time, then blended as a plain copy.
    constexpr int kChunk = 256;
    std::uint32_t samples[kChunk];
    std::uint32_t posY = stepY / 2;
    for (int row = 0; row < to.h; ++row, posY += stepY) {
        const std::uint32_t* source = Row(picture, static_cast<int>(posY >> 16));
        std::uint32_t* target = Row(_target, to.y + row) + to.x;
        std::uint32_t posX = stepX / 2;
        for (int start = 0; start < to.w; start += kChunk) {
            const int count = std::min(kChunk, to.w - start);
            for (int i = 0; i < count; ++i, posX += stepX) samples[i] = source[posX >> 16];
            BlendPixels(target + start, samples, count, Scale(alpha), false, 0);
        }
    }
    return true;
}

void SoftwareCanvas::Paint(const SDL_Surface& mask, SDL_Rect part, int x, int y, std::uint32_t rgb, std::uint8_t alpha) {
    Blit(mask, part, x, y, alpha, true, rgb);
}

void SoftwareCanvas::Blit(const SDL_Surface& source, SDL_Rect part, int x, int y, std::uint8_t alpha, bool tinted,
                          std::uint32_t tint) {
    if (!_target || alpha == 0) return;
    SDL_Rect target{x, y, part.w, part.h};
    if (!Clipped(target)) return;
    const int sx = part.x + (target.x - x);
    const int sy = part.y + (target.y - y);
    for (int row = 0; row < target.h; ++row) {
        BlendPixels(Row(_target, target.y + row) + target.x, Row(source, sy + row) + sx, target.w, Scale(alpha), tinted,
                    tint & 0xFFFFFF);
    }
}

}  // namespace wp
