#include "platform/render/SpriteCache.h"

#include "core/Log.h"
#include "core/ResourceLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace wp {
namespace {

// Sizes are rounded up to a step so that a picture animated in scale reuses a few rasters.
int Bucket(int pixels) {
    const int step = pixels <= 256 ? 16 : 64;
    return std::clamp((pixels + step - 1) / step * step, step, 4096);
}

bool IsSvg(std::string_view path) { return path.size() > 4 && path.substr(path.size() - 4) == ".svg"; }

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const ResourceLoader& resources)
    : _renderer(renderer), _resources(resources) {}

SpriteCache::~SpriteCache() {
    for (auto& [key, entry] : _entries) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

const SpriteCache::Entry& SpriteCache::Get(std::string_view path, int width, int height) {
    const bool svg = IsSvg(path);
    const int w = svg ? Bucket(width) : 0;
    const int h = svg ? Bucket(height) : 0;
    std::string key(path);
    key += '@' + std::to_string(w) + 'x' + std::to_string(h);
    auto it = _entries.find(key);
    if (it == _entries.end()) it = _entries.emplace(key, Load(std::string(path), w, h)).first;
    it->second.lastUsed = _frame;
    return it->second;
}

void SpriteCache::EndFrame(std::uint64_t keepFrames) {
    ++_frame;
    if (_frame % 60 != 0) return;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_frame - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

SpriteCache::Entry SpriteCache::Load(const std::string& path, int width, int height) {
    Entry entry;
    const auto bytes = _resources.LoadText(path);
    if (!bytes) return entry;  // the loader logged why
    ++_loads;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!surface) {
        // The failed entry stays cached, so the error is logged once, not every frame.
        Log::Error("SPRITE__ cannot read " + path + ": " + IMG_GetError());
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

}  // namespace wp
