#pragma once
// Rendered texts kept as textures, so a text that did not change is never rendered again. A
// change of the text, size, face, wrap width, alignment or colour renders a new texture; a
// change of opacity (a fade) does not, it is applied when the texture is drawn. Texts are
// rendered in their own colour because a software renderer copies untinted textures several
// times faster. Each text is kept once: behind a software renderer as pixels copied straight into
// the target (a texture is made only for a text drawn turned), behind any other as a texture.
// Textures unused for a while are released.

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace wp {

class FontLibrary;

// How lines are placed against each other inside a wrapped text block.
enum class LineAlign { Left, Center, Right };

class TextCache {
public:
    // What decides a text's pixels.
    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;  // pixels; 0 = no wrapping
        LineAlign align = LineAlign::Left;
        std::uint32_t rgb = 0xFFFFFF;  // the colour as 0xRRGGBB
        friend bool operator==(const Key&, const Key&) = default;
    };
    // A rendered text: its pixels or texture and its size in pixels (0 x 0 for empty text).
    struct Entry {
        mutable SDL_Texture* texture = nullptr;  // made at once without pixels, else by TextureOf
        SDL_Surface* pixels = nullptr;   // ARGB8888, for direct copies; only behind a software renderer
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered text for `key`, rendering it on first use.
    const Entry& Get(const Key& key);
    // The texture of `entry` (one of this cache's), made from its pixels on first use; null for
    // empty text.
    SDL_Texture* TextureOf(const Entry& entry);
    // Ends one drawn frame: releases textures unused for `keepFrames` frames.
    void EndFrame(std::uint64_t keepFrames = 600);
    // How many texts were rendered so far (for benchmarks and tests of the cache).
    std::uint64_t RenderCount() const { return _renders; }
    // How many rendered texts are kept.
    std::size_t Size() const { return _entries.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    Entry Render(const Key& key);
    static void Release(Entry& entry);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    bool _software = false;  // the renderer draws into a surface, where pixels can be copied
    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::uint64_t _frame = 0;
    std::uint64_t _renders = 0;
};

}  // namespace wp
