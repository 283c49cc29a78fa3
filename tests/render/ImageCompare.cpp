/*
 * Compares pictures channel by channel in two ways. FirstDifference walks two surfaces as packed
 * 32-bit pixels and stops at the first mismatch, while CompareWithReference loads a picture from
 * disk, brings both to one byte order and gathers figures over the whole area. The surfaces passed
 * in stay the caller's to free; the converted copies are released before returning.
 */
#include "render/ImageCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wp::test {

std::string FirstDifference(const SDL_Surface* a, const SDL_Surface* b, int channelTolerance) {
    for (int y = 0; y < a->h; ++y) {
        // Rows are found through each surface's own pitch, since rows may be padded. The loop
        // bounds come from `a` alone, so `b` must be at least as large.
        const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            // The four shifts cover alpha too. With a tolerance of 2, 0x80 against 0x82 passes and
            // 0x80 against 0x83 is reported.
            for (int shift = 0; shift < 32; shift += 8) {
                const int ca = static_cast<int>((rowA[x] >> shift) & 0xFF);
                const int cb = static_cast<int>((rowB[x] >> shift) & 0xFF);
                if (std::abs(ca - cb) > channelTolerance) {
                    char text[96];
                    std::snprintf(text, sizeof text, "(%d, %d): %08X against %08X", x, y, rowA[x], rowB[x]);
                    return text;
                }
            }
        }
    }
    return "";
}

bool UpdatingReferences() {
    const char* value = std::getenv("WP_UPDATE_REFERENCE_IMAGES");
    return value && std::strcmp(value, "1") == 0;
}

ImageDifference CompareWithReference(SDL_Surface* actual, const std::filesystem::path& reference,
                                     int channelTolerance) {
    ImageDifference result;
    SDL_Surface* a = SDL_ConvertSurfaceFormat(actual, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_Surface* loaded = IMG_Load(reference.string().c_str());
    SDL_Surface* b = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    // The result keeps its defaults here (share 1.0, largest 255), so a caller looking only at the
    // numbers still sees a failure.
    if (!a || !b) {
        result.message = "cannot read " + reference.string() + " (set WP_UPDATE_REFERENCE_IMAGES=1 to write it)";
    } else if (a->w != b->w || a->h != b->h) {
        result.message = "size " + std::to_string(a->w) + "x" + std::to_string(a->h) + " differs from the reference's " +
                         std::to_string(b->w) + "x" + std::to_string(b->h);
    } else {
        result.sameSize = true;
        long differing = 0;
        int largest = 0;
        for (int y = 0; y < a->h; ++y) {
            const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            for (int x = 0; x < a->w; ++x) {
                int pixel = 0;
                // A pixel's difference is that of its worst channel, so it counts once however
                // many channels are off: 1, 0, 5 and 0 give 5.
                for (int c = 0; c < 4; ++c) pixel = std::max(pixel, std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]));
                largest = std::max(largest, pixel);
                if (pixel > channelTolerance) ++differing;
            }
        }
        result.largestChannelDifference = largest;
        result.differingShare = static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
        result.message = std::to_string(differing) + " pixels differ by more than " +
                         std::to_string(channelTolerance) + " (largest difference " + std::to_string(largest) + ")";
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return result;
}

}  // namespace wp::test
