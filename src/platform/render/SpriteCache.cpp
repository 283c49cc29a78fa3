/*
 * Keeps textures by path: one for an ordinary picture, and rasters of several sizes for an SVG.
 * Get returns the smallest fitting raster or has Load make one, and stamps it with the current
 * frame. EndFrame advances that frame count and drops what has gone unused. A path that failed
 * once is marked unreadable and is not tried again.
 */
#include "platform/render/SpriteCache.h"

#include "core/Log.h"
#include "core/ResourceLoader.h"
#include "platform/render/PictureLimits.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace wp {
namespace {

// Sizes are rounded up to a step, so that nearby sizes share one raster.
int Bucket(int pixels) {
    // 100 pixels become 112 in steps of 16, and 300 become 320 in steps of 64.
    const int step = pixels <= 256 ? 16 : 64;
    return std::clamp((pixels + step - 1) / step * step, step, 4096);
}

// Whether a raster made for `have` pixels serves `need` pixels without visible loss: it is at
// least as large and at most a third larger (and one step).
bool Serves(int have, int need) { return have >= need && have <= need + need / 3 + 16; }

bool IsSvg(std::string_view path) { return path.size() > 4 && path.substr(path.size() - 4) == ".svg"; }

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const ResourceLoader& resources)
    : _renderer(renderer), _resources(resources) {}

SpriteCache::~SpriteCache() {
    for (auto& [path, picture] : _pictures) {
        for (Entry& raster : picture.rasters) {
            if (raster.texture) SDL_DestroyTexture(raster.texture);
        }
    }
}

const SpriteCache::Entry& SpriteCache::Get(std::string_view path, int width, int height) {
    // Creates the record on first use, which gives the unreadable mark a place to stay.
    Picture& picture = _pictures[std::string(path)];
    if (picture.unreadable) return _nothing;
    const bool svg = IsSvg(path);
    width = std::max(width, 1);
    height = std::max(height, 1);
    Entry* best = nullptr;
    for (Entry& raster : picture.rasters) {
        // A picture that is not an SVG has one fixed raster, which serves every size.
        const bool serves = !svg || (Serves(raster.requestedWidth, width) && Serves(raster.requestedHeight, height));
        if (serves && (!best || raster.requestedWidth < best->requestedWidth)) best = &raster;
    }
    if (!best) {
        // Size 0 tells Load to keep the picture's own size. Load sets the unreadable mark through
        // the last argument.
        Entry loaded = Load(std::string(path), svg ? Bucket(width) : 0, svg ? Bucket(height) : 0, picture.unreadable);
        if (picture.unreadable) return _nothing;
        picture.rasters.push_back(loaded);
        best = &picture.rasters.back();
    }
    best->lastUsed = _frame;
    // The entry lasts only until EndFrame drops it, so the reference must not be kept across
    // frames.
    return *best;
}

void SpriteCache::EndFrame(std::uint64_t keepFrames) {
    ++_frame;
    // Sweeps once in 60 frames. With keepFrames 100, a raster last used in frame 10 survives frame
    // 60 (age 50) and goes in frame 120 (age 110).
    if (_frame % 60 != 0) return;
    for (auto& [path, picture] : _pictures) {
        std::erase_if(picture.rasters, [&](Entry& raster) {
            if (_frame - raster.lastUsed <= keepFrames) return false;
            // An Entry does not free its texture itself, so this must happen before it is erased.
            if (raster.texture) SDL_DestroyTexture(raster.texture);
            return true;
        });
    }
}

SpriteCache::Entry SpriteCache::Load(const std::string& path, int width, int height, bool& unreadable) {
    Entry entry;
    entry.requestedWidth = width;
    entry.requestedHeight = height;
    const auto bytes = _resources.LoadText(path);
    if (bytes) {
        // The check runs on the raw bytes, before SDL_image decodes them.
        if (const std::string refusal = PictureLimits::Check(*bytes); !refusal.empty()) {
            Log::Error("SPRITE__ refused " + path + ": " + refusal + "; nothing is drawn in its place");
            unreadable = true;
            return entry;
        }
    }
    SDL_Surface* surface = nullptr;
    if (bytes) {
        // SDL reads straight from `bytes` without a copy, so they must live until the close. The 0
        // given to IMG_Load_RW leaves that close to this code.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        surface = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (surface) entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    // Reached alike when the file is missing, decoding fails or the texture cannot be made.
    if (!entry.texture) {
        // Remembered, so the error is logged once and not every frame.
        Log::Error("SPRITE__ cannot read " + path + (bytes ? std::string(": ") + IMG_GetError() : std::string()));
        if (surface) SDL_FreeSurface(surface);
        unreadable = true;
        return entry;
    }
    ++_loads;
    // These are the decoded sizes; Get compares the requested ones.
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

}  // namespace wp
