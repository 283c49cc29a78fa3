#pragma once
// Pictures (SVG or PNG files of the resources) turned into textures through SDL_image. An SVG is
// rasterised at about the size it is drawn; a raster a little larger than needed serves smaller
// sizes too, so a press or pop animation reuses the raster it started with. A PNG is read once
// at its own size. A picture that cannot be read is logged once and drawn as nothing. Textures
// unused for a while are released.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace wp {

class ResourceLoader;

class SpriteCache {
public:
    // A texture and its size in pixels; null texture when the picture cannot be read.
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int requestedWidth = 0;   // the size it was rasterised for (0 for a PNG)
        int requestedHeight = 0;
        std::uint64_t lastUsed = 0;
    };

    // Reads pictures through `resources` (which must outlive the cache).
    SpriteCache(SDL_Renderer* renderer, const ResourceLoader& resources);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The picture at `path` for drawing at `width` x `height` pixels.
    const Entry& Get(std::string_view path, int width, int height);
    // Ends one drawn frame: releases textures unused for `keepFrames` frames.
    void EndFrame(std::uint64_t keepFrames = 600);
    // How many pictures were decoded or rasterised so far.
    std::uint64_t LoadCount() const { return _loads; }

private:
    struct Picture {
        bool unreadable = false;
        std::vector<Entry> rasters;
    };
    Entry Load(const std::string& path, int width, int height, bool& unreadable);

    SDL_Renderer* _renderer;
    const ResourceLoader& _resources;
    std::unordered_map<std::string, Picture> _pictures;
    Entry _nothing;
    std::uint64_t _frame = 0;
    std::uint64_t _loads = 0;
};

}  // namespace wp
